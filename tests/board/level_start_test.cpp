/*
 * Checks the state of a level just after it starts: limits, goals, tower size, boosters and time
 * scale. A test first sets preferences and a LevelSetUp, because they are read while the level
 * loads, then calls start() and inspects the limit table, the HUD, the tower and the returned
 * GameControll. In the limit table -1 means that the level has no such limit, while 0 means one
 * that is used up.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "hud/hud_texts.h"
#include "moves_fixture.h"
#include "powerups/power_up_codes.h"
#include "save/developer_build.h"

namespace {

using moves_tests::MovesTest;

class LevelStartTest : public MovesTest {};

TEST_F(LevelStartTest, BombBoosterGivesFiveMovesMoreThanTheFile) {
    engine::prefs().setInt("BombPowerActive", 1);
    LevelSetUp s;
    s.moves = 20;
    game::GameControll& gc = start(s);
    EXPECT_EQ(limit("moves"), 25);
    // The file's own count is kept beside the raised limit: 20 + 5 = 25.
    EXPECT_EQ(huds().baseMoves, 20);
    EXPECT_TRUE(gc.initialBooster2);
    EXPECT_EQ(gc.initialPU2, 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::prefs().getInt("BombPowerActive", -1), 0);  // used once
    EXPECT_EQ(tower().boostersUsed, (std::vector<std::string>{"BOMB"}));
}

TEST_F(LevelStartTest, FirstLevelOfTheMainMapHasNoMoveLimit) {
    LevelSetUp s;
    s.level = 1;
    s.maxLevel = 1;
    start(s);
    // This is 100 below the largest 32-bit int, so adding a few moves, such as a booster's five,
    // does not overflow.
    EXPECT_EQ(limit("moves"), 2147483547);
    EXPECT_FALSE(hud::isShown(huds().timeText));
    EXPECT_TRUE(hud::isShown(huds().infinite));
}

TEST_F(LevelStartTest, ParametersCountersAndTheTowerComeFromTheFile) {
    LevelSetUp s;
    s.rows = 7;
    s.goal = 12;
    game::GameControll& gc = start(s);
    EXPECT_EQ(tower().ren, 8);  // 7 playable rows and the spare row
    EXPECT_EQ(tower().avalibleMaterials, 4);
    EXPECT_EQ(tower().minimunNumBlockSelection, 3);
    EXPECT_EQ(db().winConditions.at("color1"), 12);
    EXPECT_EQ(limit("voodieBallons"), 1);
    EXPECT_EQ(limit("bbombs"), 1);
    EXPECT_EQ(limit("pool8s"), 1);
    EXPECT_EQ(gc.actualPoints, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Row 6 is the top playable row and column 29 the last, so this is the far corner of the
    // tower.
    EXPECT_NE(tower().blockAt(6, 29), nullptr);
    EXPECT_NE(tower().layout(), nullptr) << "the tower is built from the level file";
    EXPECT_FALSE(log_.contains("no level layout"));
    EXPECT_FALSE(tower().introDone);
    runFor(4.5);
    EXPECT_TRUE(tower().introDone);
}

// A climbing level counts no moves and has no limits of its own: what the level before it
// left in the limit table (exhausted after a loss) does not end it.
TEST_F(LevelStartTest, ClimbingLevelStartsWithNoLimitsWhateverTheLastLevelLeft) {
    LevelSetUp s;
    s.rules = Rules::Conquer;
    game::GameControll& gc = start(s);
    EXPECT_EQ(limit("moves"), -1);
    // Written after the first start and before the reload, so the -1 values checked below must
    // come from the second load.
    for (const char* key : {"moves", "bbombs", "pool8s", "voodieBallons"}) db().setLooseCondition(key, 0);
    load("Conquer1");
    settle();
    paintBackground();
    for (const char* key : {"moves", "bbombs", "pool8s", "voodieBallons"}) EXPECT_EQ(limit(key), -1) << key;
    EXPECT_FALSE(db().looseConditionsAchived());
    runFor(5.0);  // past the intro and the goal checks
    EXPECT_FALSE(gc.stop);
    // Three neighbours of one colour are swiped to show that the level still takes input and
    // scores.
    paintCells({{4, 20}, {4, 21}, {4, 22}}, kA);
    swipeCells({{4, 20}, {4, 21}, {4, 22}});
    EXPECT_EQ(points(), 72);
}

TEST_F(LevelStartTest, SlowMotionPreferenceSetsTheTimeScale) {
    if (!save::kDeveloperBuild) GTEST_SKIP() << "the developer switch \"slow\" is read in developer builds only";
    engine::prefs().setInt("slow", 1);
    // Used as it is, a stored 0 would stop the clock; the level runs at 0.5 instead.
    engine::prefs().setFloat("slowValue", 0.0f);
    start();
    EXPECT_FLOAT_EQ(tower().baseTimeValue, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(LevelStartTest, AReleaseBuildPlaysAtFullSpeedWhateverSlowHolds) {
    // The two skip conditions are opposites, so a given build runs exactly one of the two
    // slow-motion tests.
    if (save::kDeveloperBuild) GTEST_SKIP() << "a developer build reads the developer switches";
    engine::prefs().setInt("slow", 1);
    // 0.25 differs from both full speed and the 0.5 above, so a preference that is still read
    // would show.
    engine::prefs().setFloat("slowValue", 0.25f);
    start();
    EXPECT_FLOAT_EQ(tower().baseTimeValue, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelStartTest, BoxBoosterShowsTheShield) {
    engine::prefs().setInt("BoxPowerActive", 1);
    game::GameControll& gc = start();
    EXPECT_TRUE(hud::isShown(huds().shield));
    EXPECT_TRUE(gc.initialBooster3);
    // The level has no "pup3" objects: the shield brings one, placed at random as the tower is built.
    EXPECT_EQ(tower().pup3Counter, 0);
    EXPECT_EQ(powerUpsOnTower(powerups::code::Colour), 1);
}

}  // namespace
