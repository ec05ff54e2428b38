/*
 * Starts a level with chosen stocks and free times, runs frames and reads the text under the
 * booster buttons. The text is written per frame, so a change of stock or clock is followed by at
 * least one step before it is read. Two clocks are at work: frames drive the intro and the
 * presentation, while clockForward moves the time that the free countdown shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "booster_fixture.h"
#include "rewards/unlimited_power_up_controller.h"

// The read-outs under the five booster buttons, as the camera rig writes them every frame.
namespace {

using hud_tests::BoosterHudTest;

class BoosterReadouts : public BoosterHudTest {
protected:
    bool presenting() { return shown(huds().infinitePowerUps); }
};

TEST_F(BoosterReadouts, StockOrPlusAndAFreeBoosterCountsItsFreeUseOnceThePresentationEnds) {
    play(boosters().withStock({{1, 0}, {4, 3}}).freeFor({4}));
    step(2);
    EXPECT_EQ(readOut(1), "+");
    EXPECT_EQ(readOut(4), "3");
    // The free texts and timers are indexed from 0 and the boosters from 1, so booster 4 is entry
    // 3 and booster 1 is entry 0.
    EXPECT_EQ(text(huds().freeText[3]), hud::inGameText("freePow"));
    EXPECT_EQ(text(huds().freeTimer[3]), "09:59") << "ten minutes, one second gone";
    EXPECT_EQ(text(huds().freeText[0]), "");
    ASSERT_TRUE(runUntil([this] { return presenting(); }, 6.0)) << "the presentation starts after the intro";
    EXPECT_EQ(readOut(4), "3") << "the free use counts once the icons have gone";
    ASSERT_TRUE(runUntil([this] { return !presenting(); }, 3.0));
    step(1);
    EXPECT_EQ(readOut(4), "4");
    EXPECT_EQ(text(huds().freeText[3]), hud::inGameText("freePow"));
    clockForward(60);
    step(1);
    // The earlier 09:59 less the 60 s moved forward; the game time run in between is not expected
    // to show.
    EXPECT_EQ(text(huds().freeTimer[3]), "08:59");
}

TEST_F(BoosterReadouts, AFreeTimeThatRunsOutDuringTheLevelDropsTheFreeTextClockAndCount) {
    play(boosters().withStock({{4, 3}}).freeFor({4}));
    ASSERT_TRUE(runUntil([this] { return presenting(); }, 6.0));
    ASSERT_TRUE(runUntil([this] { return !presenting(); }, 3.0));
    step(1);
    // 3 in stock plus the free use; the same booster must fall back to 3 below.
    ASSERT_EQ(readOut(4), "4");
    clockForward(600);  // one second would be left at best: less than a whole one
    step(1);
    EXPECT_EQ(readOut(4), "3");
    EXPECT_EQ(text(huds().freeText[3]), "");
    EXPECT_EQ(text(huds().freeTimer[3]), "");
    EXPECT_TRUE(controller().InfiniteTNTOnLevel) << "still free for its next use in this level";
}

TEST_F(BoosterReadouts, TheRowBoosterReadsInfinityOnItsIntroductionLevelYetItsTapOpensTheOffer) {
    play(boosters().at(10, 13).withStock({{2, 0}}));
    step(2);
    EXPECT_EQ(readOut(2), "\xE2\x88\x9E");
    EXPECT_EQ(readOut(1), "+");
    tapBooster(2);
    // The infinity sign is display only: with a stock of 0 the tap arms nothing, and the offer
    // follows once frames have run.
    EXPECT_FALSE(armed(2));
    runFor(0.5);
    EXPECT_TRUE(offerOpen());
    EXPECT_EQ(huds().idPUPBuy, 2);
}

TEST_F(BoosterReadouts, ABoughtStockShowsOnTheNextFrame) {
    play(boosters().withStock({{3, 1}}));
    step(1);
    ASSERT_EQ(readOut(3), "1");
    // 1 in stock and 3 added give the 4 read one frame later.
    huds().addThreePowerUps(3, 3);
    step(1);
    EXPECT_EQ(readOut(3), "4");
}

}  // namespace
