// The gifts manager's grants: every kind to its store, saturating stocks, timed items, the
// video prize, the contest prizes and the claimed flags after the presentation closes.
#include <limits>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "powerups/items_by_time.h"
#include "engine/ui/text.h"
#include "rewards/gifts_fixture.h"
#include "rewards/prize_texts.h"
#include "rewards/unlimited_power_up_animation.h"
#include "store/take_time.h"
#include "store/wallet.h"

namespace rewards_tests {
namespace {

using rewards::TypeOfPresent;

// Gives one present of each listed kind and then compares every store in the list, not just the
// expected one, so a grant that also reached a wrong store would fail.
TEST_F(GiftsTest, EachKindGoesToItsOwnStoreAndIsReported) {
    struct Case {
        TypeOfPresent kind;
        int amount;
        std::map<std::string, int> after;  // preferences raised from 0 (coins from 10)
    };
    // Coins add to the 10 already there, so 50 gives 60. For unlimited lives the amount is a time
    // in seconds, and the store is only a flag that becomes 1. A combo puts its full amount into
    // each of its two stocks.
    const Case cases[] = {
        {TypeOfPresent::Monedas, 50, {{"coins", 60}}},
        {TypeOfPresent::Varita, 2, {{"BlockPowerUp", 2}}},
        {TypeOfPresent::Avion, 1, {{"RowPowerUp", 1}}},
        {TypeOfPresent::Taladro, 1, {{"ColPowerUp", 1}}},
        {TypeOfPresent::TNT, 3, {{"AreaPowerUp", 3}}},
        {TypeOfPresent::Unicornio, 1, {{"ColorPowerUp", 1}}},
        {TypeOfPresent::FlechasBombas, 1, {{"NumberArrowPowers", 1}}},
        {TypeOfPresent::CincoMovimientos, 1, {{"NumberBombsPowers", 1}}},
        {TypeOfPresent::Escudo, 4, {{"NumberBoxesPowers", 4}}},
        {TypeOfPresent::VidasInfinitas, 1800, {{"Unlimited", 1}}},
        {TypeOfPresent::RuComboOne, 1, {{"BlockPowerUp", 1}, {"RowPowerUp", 1}}},
        {TypeOfPresent::RuComboEigth, 2, {{"ColorPowerUp", 2}, {"BlockPowerUp", 2}}},
        {TypeOfPresent::none, 1, {}},
    };
    const std::vector<std::string> stores = {"coins",      "BlockPowerUp",      "RowPowerUp",        "ColPowerUp",
                                             "AreaPowerUp", "ColorPowerUp",     "NumberArrowPowers", "NumberBombsPowers",
                                             "NumberBoxesPowers", "Unlimited"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rewards::nameOf(c.kind)));
        for (const std::string& key : stores) engine::prefs().setInt(key, key == "coins" ? 10 : 0);
        // Clearing the reports lets the size check below prove one report per grant. A combo is
        // reported once under its own name, not once for each stock it fills.
        controller().giftsGrantedReported.clear();
        gifts().GivePresent(c.kind, c.amount);
        for (const std::string& key : stores) {
            const auto want = c.after.find(key);
            // A store the row does not name must keep its starting value.
            const int expected = want != c.after.end() ? want->second : (key == "coins" ? 10 : 0);
            EXPECT_EQ(pref(key), expected) << key;
        }
        // The kind none changes no store and leaves no report, although its amount is 1.
        if (c.kind == TypeOfPresent::none) {
            EXPECT_TRUE(controller().giftsGrantedReported.empty());
        } else {
            ASSERT_EQ(controller().giftsGrantedReported.size(), 1u);
            EXPECT_EQ(controller().giftsGrantedReported[0].kind, rewards::nameOf(c.kind));
            EXPECT_EQ(controller().giftsGrantedReported[0].amount, c.amount);
        }
    }
}

// Additions are held at the largest integer instead of wrapping to a negative stock, for single
// kinds, combos and coins alike.
TEST_F(GiftsTest, StocksStopAtTheIntegerLimitAndAmountsBelowOneGrantNothing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    keys::AreaPowerUp.set(kMax - 1);
    gifts().GivePresent(TypeOfPresent::TNT, 5);
    EXPECT_EQ(keys::AreaPowerUp.get(), kMax);
    keys::BlockPowerUp.set(3);
    // The block stock would be 3 above the limit and is held there, while the row stock is
    // expected at the limit as well.
    gifts().GivePresent(TypeOfPresent::RuComboOne, kMax);  // a combo of huge count
    EXPECT_EQ(keys::BlockPowerUp.get(), kMax);
    EXPECT_EQ(keys::RowPowerUp.get(), kMax);
    keys::coins.set(kMax - 3);
    gifts().GivePresent(TypeOfPresent::Monedas, 100);
    EXPECT_EQ(store::Wallet::balance(), kMax);

    controller().giftsGrantedReported.clear();
    keys::BlockPowerUp.set(4);
    // Zero and negative amounts are both refused: the stock stays at 4, so -3 does not take
    // anything away.
    gifts().GivePresent(TypeOfPresent::Varita, 0);
    gifts().GivePresent(TypeOfPresent::Varita, -3);
    EXPECT_EQ(keys::BlockPowerUp.get(), 4);
    EXPECT_TRUE(controller().giftsGrantedReported.empty());
    EXPECT_TRUE(log_.contains("refused, an amount below 1 grants nothing"));
}

// Withheld consent stops the report only; the player still gets the coins.
TEST_F(GiftsTest, WithoutAnalyticsConsentGrantsAreNotReported) {
    keys::allowAnalyticsCollection.set(0);
    gifts().GivePresent(TypeOfPresent::Monedas, 5);
    EXPECT_EQ(keys::coins.get(), 5);
    EXPECT_TRUE(controller().giftsGrantedReported.empty());
}

// The second argument changes its meaning with the kind: seconds for power-ups and lives, a plain
// number of coins for Monedas.
TEST_F(GiftsTest, UnlimitedPowerTimesTheItemOrGivesCoinsOrLives) {
    struct Case {
        TypeOfPresent kind;
        std::vector<std::string> timed;
    };
    const Case cases[] = {
        {TypeOfPresent::Varita, {"BlockPowerUp"}},        {TypeOfPresent::Avion, {"RowPowerUp"}},
        {TypeOfPresent::Taladro, {"ColPowerUp"}},         {TypeOfPresent::TNT, {"AreaPowerUp"}},
        {TypeOfPresent::Unicornio, {"ColorPowerUp"}},     {TypeOfPresent::FlechasBombas, {"NumberArrowPowers"}},
        {TypeOfPresent::CincoMovimientos, {"NumberBombsPowers"}}, {TypeOfPresent::Escudo, {"NumberBoxesPowers"}},
        {TypeOfPresent::RuComboThree, {"RowPowerUp", "AreaPowerUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rewards::nameOf(c.kind)));
        gifts().GiveUnlimitedPower(c.kind, 3600);
        // No time is run between the grant and this reading, so the full 3600 seconds remain. A
        // combo times both of its items.
        for (const std::string& item : c.timed) EXPECT_EQ(powerups::ItemsByTime::getRamainingTimeForItem(item), 3600) << item;
        // The stock itself is untouched: the item is free for a time instead.
        for (const std::string& item : c.timed) EXPECT_EQ(pref(item), 0) << item;
        // Registering zero seconds ends the free period. The combo row uses two items that earlier
        // rows have timed, and without this its check could pass on their time.
        for (const std::string& item : c.timed) powerups::ItemsByTime::registerTimeForItem(item, 0);
    }
    gifts().GiveUnlimitedPower(TypeOfPresent::Monedas, 30);
    EXPECT_EQ(keys::coins.get(), 30);
    gifts().GiveUnlimitedPower(TypeOfPresent::VidasInfinitas, 900);
    EXPECT_EQ(keys::Unlimited.get(), 1);
}

// The shorter grant comes second and must not replace the longer one. The bound of 3000 leaves
// room for seconds that have passed and still rules out the 600.
TEST_F(GiftsTest, UnlimitedLivesKeepALongerPeriodRunning) {
    gifts().GiveInfiniteLives(3600);
    step(2);
    gifts().GiveInfiniteLives(600);
    step(2);
    // The clock keeps counting down the hour.
    EXPECT_GT(store::TakeTime::instance()->getActualSeconds(), 3000);
}

TEST_F(GiftsTest, TheVideoPrizeIsAKindNotYetOfferedForEightHoursElseHalfAnHourOfLives) {
    // These seven kinds are the pool the prize is drawn from. The last one matters: the case "all
    // but one" leaves it out, so the draw can only give that kind.
    const std::vector<TypeOfPresent> all = {TypeOfPresent::Varita, TypeOfPresent::FlechasBombas, TypeOfPresent::Taladro,
                                            TypeOfPresent::Avion,  TypeOfPresent::TNT,           TypeOfPresent::Escudo,
                                            TypeOfPresent::Unicornio};
    struct Case {
        const char* name;
        std::vector<TypeOfPresent> offered;
    };
    const Case cases[] = {{"none", {}},
                          {"some", {TypeOfPresent::Varita, TypeOfPresent::TNT, TypeOfPresent::Escudo}},
                          {"all but one", {all.begin(), all.end() - 1}},
                          {"all", all}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed seed repeats the same draw on each run. The checks accept any kind of the pool
        // that was not offered, so they do not depend on which one comes up.
        engine::Random::seed(7);
        const rewards::RewardEntry prize = gifts().GiveVideoPrize(c.offered);
        // Comparing sizes is enough to recognise the full list, because each case holds kinds from
        // the pool without duplicates.
        if (c.offered.size() == all.size()) {
            EXPECT_EQ(prize.kind, TypeOfPresent::VidasInfinitas);
            EXPECT_EQ(prize.amount, 1800);
            EXPECT_EQ(keys::Unlimited.get(), 1);
            // The window shows the time in a larger unit than the grant uses: 1800 seconds become
            // x30 minutes, and 28800 seconds below become x8 hours.
            EXPECT_EQ(presentation().prizeTexts(), std::vector<std::string>{"x30 " + rewards::inGameText("Time_Minutes")});
        } else {
            EXPECT_EQ(std::find(c.offered.begin(), c.offered.end(), prize.kind), c.offered.end());
            EXPECT_NE(std::find(all.begin(), all.end(), prize.kind), all.end());
            EXPECT_EQ(prize.amount, 8 * 3600);
            // The timed item is registered under the name of the stock it stands in for.
            const std::string item(rewards::stockOf(prize.kind));
            EXPECT_EQ(powerups::ItemsByTime::getRamainingTimeForItem(item), 8 * 3600);
            EXPECT_EQ(presentation().prizeTexts(), std::vector<std::string>{"x8 " + rewards::inGameText("Time_Hours")});
            // Ends the free period, so the next case reads its own registration if the same kind
            // is drawn again.
            powerups::ItemsByTime::registerTimeForItem(item, 0);
        }
        if (c.offered.size() == all.size() - 1) {
            EXPECT_EQ(prize.kind, all.back());
        }
        claimAfterOpening();
        // The claimed flag is set only some time after the window has closed, so time must run
        // before it is read.
        runFor(2.0);
        EXPECT_TRUE(gifts().DidUserAlreadyClaimedVideo);
    }
}

// Places count from 0. Places 0, 1 and 2 each have their own prizes, 3 to 9 share one tier and 10
// to 19 another. The values 20 and -1, just outside the range, get nothing and open no window.
TEST_F(GiftsTest, ContestPlacesGetTheirTiersPrizes) {
    struct Case {
        int place;
        std::size_t entries;
        int coins;
    };
    for (const Case c : {Case{0, 5, 100}, Case{1, 4, 75}, Case{2, 4, 60}, Case{3, 3, 40}, Case{9, 3, 40},
                         Case{10, 3, 25}, Case{19, 3, 25}, Case{20, 0, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.place);
        // Only the coins are reset for each place. The booster stocks add up over the loop and are
        // checked as totals after it.
        keys::coins.set(0);
        const std::vector<rewards::RewardEntry> granted = gifts().GiveContestGifts(c.place);
        EXPECT_EQ(granted.size(), c.entries);
        EXPECT_EQ(keys::coins.get(), c.coins);
        if (c.entries > 0) {
            EXPECT_TRUE(presentation().isShowing());
            EXPECT_EQ(presentation().prizeTexts().size(), c.entries);
            claimAfterOpening();
        } else {
            EXPECT_FALSE(presentation().isShowing());
        }
    }
    // The place numbers in these two remarks count from 1, unlike the argument: places 4 and 10
    // are the arguments 3 and 9.
    EXPECT_EQ(keys::AreaPowerUp.get(), 2);   // places 1 and 2
    EXPECT_EQ(keys::BlockPowerUp.get(), 2);  // places 4 and 10
}

TEST_F(GiftsTest, TheContestIsMarkedClaimedOneAndAHalfSecondsAfterTheClose) {
    gifts().GiveContestGifts(0);
    runFor(5.0);
    EXPECT_FALSE(gifts().DidUserAlreadyClaimedContest);  // still shown
    presentation().Claim();
    // The readings at 1.4 and 1.6 seconds enclose the delay. Five seconds with the window open did
    // not start it, so it runs from the claim.
    runFor(1.4);
    EXPECT_FALSE(gifts().DidUserAlreadyClaimedContest);
    runFor(0.2);
    EXPECT_TRUE(gifts().DidUserAlreadyClaimedContest);
    // A contest prize sets the general flag for presents as well as its own.
    EXPECT_TRUE(gifts().DidUserAlreadyClaimedPresent);
}

TEST_F(GiftsTest, ThePresentationShowsTheGrantedPrizesUntilClaimed) {
    bool claimed = false;
    gifts().GiveAll({{TypeOfPresent::Monedas, 50}, {TypeOfPresent::Varita, 1}, {TypeOfPresent::VidasInfinitas, 1800}});
    // The grant and the window are separate steps here: GiveAll fills the stores, and Present gets
    // the same list to show and a callback for when the window is done.
    gifts().Present({{TypeOfPresent::Monedas, 50}, {TypeOfPresent::Varita, 1}, {TypeOfPresent::VidasInfinitas, 1800}},
                    [&claimed] { claimed = true; });
    EXPECT_EQ(presentation().prizeTexts(), (std::vector<std::string>{"x50", "x1", "x30 " + rewards::inGameText("Time_Minutes")}));
    EXPECT_EQ(presentation().title->text(), rewards::inGameText("prizeUnlocked"));
    EXPECT_EQ(presentation().claimLabel->text(), rewards::interfaceText("recalamarReg"));
    // The wand's subtitle.
    EXPECT_EQ(presentation().subtitle->subtitle->text(), rewards::inGameText("pu6"));
    // The subtitle check would prove little if the two power-ups shared one text.
    EXPECT_NE(rewards::inGameText("pu6"), rewards::inGameText("pu2"));
    presentation().Claim();  // still opening: nothing
    EXPECT_FALSE(claimed);
    claimAfterOpening();
    // Closing has three stages: isShowing turns false at the claim, the callback follows within a
    // second, and the object is inactive by the last check.
    EXPECT_FALSE(presentation().isShowing());
    EXPECT_FALSE(claimed);  // the hand-on waits for the icons to reach their counters
    runFor(1.0);
    EXPECT_TRUE(claimed);
    presentation().Claim();  // claimed once only
    runFor(1.0);
    EXPECT_FALSE(presentation().gameObject().activeSelf());
}

}  // namespace
}  // namespace rewards_tests
