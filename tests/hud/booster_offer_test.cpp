/*
 * Opens the booster offer with none of one booster left, presses its buttons by widget name and
 * checks what a purchase, a refusal or a close leaves behind: coins, stored stock, counter,
 * analytics report and clips. openOffer does the set-up for the tests, and its order matters: the
 * coins are stored before the tap, since the open offer displays them. After each press the tests
 * compare that state with the starting amounts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booster_fixture.h"

// The booster offer, opened by a tap on a booster with none left and answered by finger.
namespace {

using hud_tests::BoosterHudTest;

class BoosterOffer : public BoosterHudTest {
protected:
    // The level with no stock of booster `id`, `coins` coins, and its offer open.
    void openOffer(int id, int coins) {
        play(boosters().withStock({{id, 0}}));
        letTitlePass();  // its sounds are the level's, not the offer's
        engine::prefs().setInt("coins", coins);
        tapBooster(id);
        runFor(0.5);
        // A failed ASSERT leaves only this helper, so the calling test would still run on without
        // an offer.
        ASSERT_TRUE(offerOpen());
    }
    int coins() { return pref("coins"); }
    const std::vector<game::GameControll::UseReport>& reports() { return controller().extraPowerUpsReported; }
};

TEST_F(BoosterOffer, ThreeAreaBoostersFor130CoinsLeaveNoneAndAreReported) {
    openOffer(4, 130);
    EXPECT_EQ(text(huds().actualCoinsPULabel), "130");
    EXPECT_EQ(text(huds().newPUCost), "130");
    EXPECT_EQ(text(huds().buyLabel), hud::guiText("comprar") + " 3");
    // Marked once the offer is open, so the clips compared below are those of the purchase alone.
    const std::size_t mark = sounds().playedClips.size();
    tapWidget("BuyThreeButton");
    runFor(0.5);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(pref("AreaPowerUp"), 3);
    EXPECT_EQ(counter(4), 3);
    EXPECT_FALSE(offerOpen());
    EXPECT_FALSE(armed(4)) << "a purchase arms nothing";
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].name, "TNT_X3");
    EXPECT_EQ(reports()[0].cost, 130);
    EXPECT_EQ(reports()[0].count, 3);
    EXPECT_EQ(clipsSince(mark), std::vector<std::string>{"buyPowerUp"});
    EXPECT_EQ(readOut(4), "3");
}

TEST_F(BoosterOffer, WithSixtyCoinsThreeOpenTheShopOverTheOfferAndOneIsBought) {
    // Three of this booster cost 130 and one costs 60, so 60 coins are short for the first button
    // and exactly enough for the second.
    openOffer(4, 60);
    tapWidget("BuyThreeButton");
    runFor(0.5);
    EXPECT_TRUE(shown(huds().shopWindow)) << "coins short: the shop";
    EXPECT_TRUE(offerOpen()) << "the offer stays beneath it";
    EXPECT_EQ(coins(), 60);
    EXPECT_EQ(pref("AreaPowerUp"), 0);
    EXPECT_TRUE(reports().empty());
    tapWidget("ShopCloseButton");
    runFor(0.5);
    ASSERT_TRUE(offerOpen());
    tapWidget("BuyOneButton");
    runFor(0.5);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(pref("AreaPowerUp"), 1);
    EXPECT_EQ(counter(4), 1);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].name, "TNT_X1");
    EXPECT_EQ(reports()[0].cost, 60);
    EXPECT_EQ(reports()[0].count, 1) << "the number bought, not three";
}

TEST_F(BoosterOffer, EachBoosterHasItsPricesAndTheCloseButtonBuysNothing) {
    struct Case {
        int id;
        const char* one;
        const char* three;
    };
    // Booster 4 is left out because the tests above check its 130 and 60. 500 coins cover each
    // price here, so an unchanged balance is not due to a shortage.
    for (const Case& c : {Case{1, "40", "100"}, Case{2, "50", "110"}, Case{3, "50", "110"}, Case{5, "60", "130"}}) {
        SCOPED_TRACE(c.id);
        freshRun();
        useLanguage(0);
        openOffer(c.id, 500);
        EXPECT_EQ(text(huds().newPUCostOne), c.one);
        EXPECT_EQ(text(huds().newPUCost), c.three);
        const std::size_t mark = sounds().playedClips.size();
        tapWidget("ClosePUPButton");
        runFor(0.5);
        EXPECT_FALSE(offerOpen());
        EXPECT_EQ(coins(), 500);
        EXPECT_EQ(pref(key(c.id)), 0);
        EXPECT_EQ(clipsSince(mark), std::vector<std::string>{"closeWindow"});
    }
}

TEST_F(BoosterOffer, WithoutAnalyticsConsentAPurchaseIsNotReported) {
    openOffer(1, 100);
    // Withdrawn with the offer already open. The stock check below shows the purchase went
    // through, so the empty report list is not merely a failed tap.
    controller().setAllowAnalyticsCollection(false);
    tapWidget("BuyOneButton");
    EXPECT_EQ(pref("BlockPowerUp"), 1);
    EXPECT_TRUE(reports().empty());
}

}  // namespace
