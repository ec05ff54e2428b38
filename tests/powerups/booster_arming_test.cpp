/*
 * Boosters are pressed, used up and reset inside a playing level, and the tests compare the armed
 * flags, stocks, reports and achievement progress that result. Boosters go by their index from 0
 * to 4 into a table of member pointers, which lets one loop cover all five through the same game
 * controller. A use ends with the tower's finishPowerUp, which settles the stock and the reports.
 * Cases within a loop share one running level, so flags, counters and the stored stock are set
 * again before each of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/mascot_watch.h"
#include "characters/tiger_control.h"
#include "engine/core/wall_clock.h"
#include "booster_panel_fixture.h"
#include "playing_level_fixture.h"
#include "powerups/in_level_boosters.h"
#include "powerups/items_by_time.h"
#include "text/achievement_table.h"

namespace {
namespace mascot = game_tests::mascot;

using powerups::InLevelBooster;
using powerups::ItemsByTime;

class BoosterArming : public booster_tests::PlayingLevelTest {
protected:
    // The entry holds pointers to members, not values, so it says where a booster's state lives in
    // the controller. The index is not checked and must be from 0 to 4.
    static const powerups::InLevelBoosterInfo& info(int b) { return powerups::inLevelBoosters()[b]; }
    void arm(int b) { booster_tests::armBooster(rig(), b); }
    // The postfix part binds tighter than .*, so info(b).armed is fetched first and then applied
    // to the controller.
    bool armed(int b) { return gc().*info(b).armed; }
};

// Being unlimited replaces a count, while a free level does not: with a count of 0 the first arms
// and the second stays unarmed. A stopped or ending level refuses even a count of 3.
TEST_F(BoosterArming, ArmingNeedsARunningLevelAndACountOrAnUnlimitedBooster) {
    struct Case {
        const char* name;
        int count;
        bool unlimited;
        bool freeLevel;
        bool stopped;
        bool ending;
        bool armed;
    };
    const Case cases[] = {
        {"a count of 1", 1, false, false, false, false, true},
        {"no count", 0, false, false, false, false, false},
        {"no count, unlimited in this level", 0, true, false, false, false, true},
        {"no count on its free level", 0, false, true, false, false, false},
        {"a count on its free level", 1, false, true, false, false, true},
        {"the level is stopped", 3, false, false, true, false, false},
        {"the level is ending", 3, true, false, false, true, false},
    };
    for (int b = 0; b < 5; ++b) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(info(b).analyticsName) + ": " + c.name);
            // The first case leaves its booster armed, and the next expects it unarmed, so the
            // flag has to be cleared before every press.
            rig().resetPU();
            gc().*info(b).counter = c.count;
            gc().*info(b).unlimited = c.unlimited;
            // Level 7 stands for a level that is not the booster's free one.
            gc().maxLevel = c.freeLevel ? gc().*info(b).freeLevel : 7;
            gc().stop = c.stopped;
            tower().endSecuence = c.ending;
            arm(b);
            EXPECT_EQ(armed(b), c.armed);
            for (int other = 0; other < 5; ++other) {
                if (other != b) {
                    EXPECT_FALSE(armed(other)) << "only the one pressed";
                }
            }
        }
    }
    // The last case leaves endSecuence true, which would refuse the two presses below.
    gc().stop = false;
    tower().endSecuence = false;
    gc().rowPUCounter = gc().colPUCounter = 1;
    arm(1);
    arm(2);
    EXPECT_TRUE(armed(1) && armed(2)) << "arming does not disarm the others";
    rig().resetPU();
    for (int b = 0; b < 5; ++b) EXPECT_FALSE(armed(b));
}

// Booster 0 has a count of 2, so its refusal comes from the use in progress and not from an empty
// stock. Once boosterInUse is cleared, the same reset that was ignored before disarms booster 2.
TEST_F(BoosterArming, WhileABoosterWorksArmingAndResetChangeNothing) {
    gc().colPUCounter = 2;
    gc().blockPUCounter = 2;
    arm(2);
    tower().boosterInUse = true;
    EXPECT_TRUE(rig().boosterWorking());
    rig().resetPU();
    EXPECT_TRUE(armed(2));
    arm(0);
    EXPECT_FALSE(armed(0));
    EXPECT_TRUE(log_.contains("a booster is being used, AIRDRIER is not armed"));
    EXPECT_TRUE(log_.contains("a booster is being used, the boosters stay as they are"));
    tower().boosterInUse = false;
    EXPECT_FALSE(rig().boosterWorking());
    rig().resetPU();
    EXPECT_FALSE(armed(2));
}

// The end of a use: what is spent, what is reported and counted.
TEST_F(BoosterArming, FinishingAUseSpendsOneUnitOrTheFreeTime) {
    struct Case {
        const char* name;
        int booster;
        int stock;
        bool unlimited;
        bool onFreeLevel;
        int uses;
        int stockAfter;
        std::vector<std::string> names;
    };
    // In the third row the first use is free: it reports PLANE_UNLIMITED, clears the unlimited
    // flag and leaves the stock at 2. The second is then an ordinary one, reports PLANE and takes
    // the stock to 1.
    const std::vector<Case> cases = {
        {"a plane from the stock", 1, 3, false, false, 1, 2, {"PLANE"}},
        {"the plane on its free level", 1, 3, false, true, 1, 3, {"PLANE_UNLIMITED"}},
        {"unlimited with a stock of 2, used twice", 1, 2, true, false, 2, 1, {"PLANE_UNLIMITED", "PLANE"}},
        {"the air drier from the stock", 0, 1, false, false, 1, 0, {"AIRDRIER"}},
        {"the hammer on its free level", 2, 0, false, true, 1, 0, {"HAMMER_UNLIMITED"}},
        {"the TNT unlimited", 3, 0, true, false, 1, 0, {"TNT_UNLIMITED"}},
        {"the megaphone from the stock", 4, 5, false, false, 1, 4, {"MEGAPHONE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& b = info(c.booster);
        engine::prefs().setInt(b.stockKey, c.stock);
        gc().*b.counter = c.stock;
        gc().*b.unlimited = c.unlimited;
        gc().maxLevel = c.onFreeLevel ? gc().*b.freeLevel : 7;
        // Every case begins with a timed item registered, so its presence at the end shows whether
        // a free use ended it.
        ItemsByTime::registerTimeForItem(b.stockKey, 600);
        booster_tests::clockForward(1);
        // Reports and the level's use count carry over from the previous case unless they are
        // cleared here.
        gc().powerUpsUsedReported.clear();
        tower().achivementPUCounter = 0;
        for (int use = 0; use < c.uses; ++use) {
            // The flag is set directly because a press would not do for every row: the hammer on
            // its free level has a count of 0, which does not arm.
            gc().*b.armed = true;
            huds().setBoosterArmedLook(c.booster, true);
            mascot::endTutorial(huds());
            if (huds().tigerControl->motionInProgress) runFor(1.6);  // the greeting's lock ends
            mascot::mark(huds());
            tower().finishPowerUp(c.booster);
            EXPECT_FALSE(gc().*b.armed);
            EXPECT_FALSE(huds().boosterOutlineOn(c.booster));
            EXPECT_FALSE(huds().boosterMarkerShown(c.booster));
            EXPECT_TRUE(mascot::idles(huds())) << mascot::plays(huds());
        }
        // The default of -1 keeps a missing key from passing as a stock of 0.
        EXPECT_EQ(engine::prefs().getInt(b.stockKey, -1), c.stockAfter);
        EXPECT_EQ(reported(), c.names);
        EXPECT_FALSE(gc().*b.unlimited);
        // One free use is enough: the third row counts as free although its second use was paid
        // from the stock.
        const bool free = c.unlimited || c.onFreeLevel;
        EXPECT_EQ(ItemsByTime::isItemAvailable(b.stockKey), !free) << "a free use ends the timed item";
    }
}

TEST_F(BoosterArming, TheFourthUseInALevelCountsItsAchievementAndEachBoosterItsOwn) {
    gc().maxLevel = 7;
    for (int b = 0; b < 5; ++b) gc().*info(b).counter = 10;
    // Progress is loaded again on every call, so each check sees what the latest use has stored.
    auto progress = [] { return text::loadAchievementArray(text::kAchievementProgressKey); };
    // The announcements follow this order. The fourth use, booster 3, brings 11 ahead of its own
    // 33, and the repeated booster 4 adds nothing new.
    const int order[] = {0, 1, 2, 3, 4, 4};
    int uses = 0;
    for (int b : order) {
        gc().*info(b).armed = true;
        tower().finishPowerUp(b);
        ++uses;
        // Achievement 12: four boosters in one level, reached at once at the fourth.
        EXPECT_EQ(progress()[11], uses > 3 ? 4 : 0) << "use " << uses;
    }
    const std::vector<int> p = progress();
    EXPECT_EQ(p[10], 1) << "air drier uses (of 15)";
    EXPECT_EQ(p[9], 1) << "hammer uses (of 10)";
    EXPECT_EQ(p[8], 1) << "plane uses (of 5)";
    for (int firstUse : {30, 31, 32, 33, 34}) EXPECT_EQ(p[firstUse], 1) << firstUse;
    // Announced once each, as each reached its mark: the first uses, then the four boosters.
    EXPECT_EQ(db().announcedAchievements, (std::vector<int>{30, 34, 31, 11, 33, 32}));
}

// Seven uses against a mark of 5: the sixth and seventh neither raise the count nor announce index
// 8 again. The counter of 10 covers them all.
TEST_F(BoosterArming, BoosterAchievementsStopAtTheirMark) {
    gc().maxLevel = 7;
    gc().rowPUCounter = 10;
    for (int use = 0; use < 7; ++use) {
        gc().executeRowPU = true;
        tower().finishPowerUp(1);
    }
    const std::vector<int> p = text::loadAchievementArray(text::kAchievementProgressKey);
    EXPECT_EQ(p[8], 5) << "the plane's count stops at its 5";
    EXPECT_EQ(std::count(db().announcedAchievements.begin(), db().announcedAchievements.end(), 8), 1);
}

// The counter and the stored stock are separate values, and a paid use at 0 must leave both there.
TEST_F(BoosterArming, ACountBelowOneNeverTakesTheStockBelowZero) {
    gc().maxLevel = 7;
    gc().blockPUCounter = 0;
    engine::prefs().setInt("BlockPowerUp", 0);
    tower().finishPowerUp(0);
    EXPECT_EQ(engine::prefs().getInt("BlockPowerUp", -1), 0);
    EXPECT_EQ(gc().blockPUCounter, 0);
}

TEST_F(BoosterArming, ABoosterLeftArmedIsDisarmedWhenTheNextLevelLoadsAndItsStockKept) {
    gc().colPUCounter = 1;
    engine::prefs().setInt("ColPowerUp", 1);
    rig().onColPU();
    // Without this, the unarmed state after loading would prove nothing.
    ASSERT_TRUE(gc().executeColPU);
    gc().loadLevel(7, "Defend");
    step(1);
    settle();
    EXPECT_FALSE(gc().executeColPU);
    EXPECT_FALSE(gc().powerUps());
    // Arming alone costs nothing, so the stored unit and the level's counter both stay at 1.
    EXPECT_EQ(engine::prefs().getInt("ColPowerUp", -1), 1);
    EXPECT_EQ(gc().colPUCounter, 1);
}

TEST_F(BoosterArming, DamagedStocksReadAsZeroAtTheLevelStart) {
    // The value is written before the load because the level start is when stocks are read into
    // the counters.
    engine::prefs().setInt("AreaPowerUp", -3);
    load("Conquer1");
    settle();
    EXPECT_EQ(gc().areaPUCounter, 0);
    EXPECT_TRUE(log_.contains("\"AreaPowerUp\" reads -3, counted as 0"));
}

}  // namespace
