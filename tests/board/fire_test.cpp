#include <gtest/gtest.h>

#include "moves_fixture.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"

namespace {

using board::Block;
using moves_tests::MovesTest;
using Kind = powerups::blockPowerUp::Kind;
using WC = obstacles::WinCondition;

class FireTest : public MovesTest {
protected:
    game::GameControll& play(int maxLevel = 7, int goal = 0, int moves = 20) {
        LevelSetUp s;
        s.level = std::max(2, maxLevel);
        s.maxLevel = maxLevel;
        s.goal = goal;
        s.moves = moves;
        return start(s);
    }
    WC& putObstacle(int r, int c, WC::conditionType kind, int hits = 1) {
        Block* b = at(r, c);
        auto& object = engine::GameObject::create("obstacle", &b->gameObject());
        auto& w = object.addComponent<WC>();
        w.typeCondition = kind;
        w.hits = hits;
        b->winConditionInstance = &object;
        b->color = 98;
        return w;
    }
};

TEST_F(FireTest, TapOnAGroupOfThreeScoresSpendsOneMoveAndClosesTheGateForItsFall) {
    play(7, 10);
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    const int goal0 = db().winConditions.at("color1");
    tap(0, 4);
    EXPECT_EQ(points(), 72);
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(db().winConditions.at("color1"), goal0 - 3);
    EXPECT_EQ(label->text, "X 3");
    EXPECT_EQ(huds().movesPunches, 1);
    EXPECT_EQ(huds().actualPoints, "72");
    EXPECT_EQ(controller().numCombo, 1);
    EXPECT_EQ(controller().maxCombo, 3);
    EXPECT_TRUE(tower().selectedBlocks.empty());
    // (0 - 0 + 2) fall steps of 0.05 s.
    EXPECT_FALSE(tower().touchCoolDown);
    runFor(0.085);
    EXPECT_FALSE(tower().touchCoolDown);
    runFor(0.03);
    EXPECT_TRUE(tower().touchCoolDown);
    EXPECT_EQ(obstaclesOf().middleTurns, 1);
}

TEST_F(FireTest, SameCellsTappedWhileTheMoveFallsOutSpendNothing) {
    play(7, 10);
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    tap(0, 4);
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 0.2));
    // The gate is open again and the three pillows are still open in their cells.
    ASSERT_TRUE(at(0, 4)->open || at(0, 4)->isDetached);
    tap(0, 4);
    tap(0, 3);
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(points(), 72);
}

TEST_F(FireTest, GroupBelowTheMinimumIsDiscardedOnRelease) {
    play();
    paintCells({{0, 3}, {0, 4}}, kA);
    touchDown(at(0, 4));
    EXPECT_NE(at(0, 3)->selectionMarker.get(), nullptr);
    touchUp(at(0, 4));
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(tower().touchCoolDown);
    EXPECT_EQ(at(0, 3)->selectionMarker.get(), nullptr);
    EXPECT_FALSE(at(0, 3)->open);
}

struct PowerUpCase {
    const char* name;
    int maxLevel;
    std::vector<std::pair<int, int>> cells;  // the first is touched
    int kind;                                // -1: nothing left
};

class PowerUpLeft : public FireTest, public ::testing::WithParamInterface<PowerUpCase> {};

std::vector<std::pair<int, int>> rowOf(int n) {
    std::vector<std::pair<int, int>> v;
    for (int c = 0; c < n; ++c) v.push_back({2, 5 + c});
    return v;
}

const std::vector<std::pair<int, int>> kWide{{0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 7}};        // 2 rows, 4 columns
const std::vector<std::pair<int, int>> kStairs{{0, 4}, {1, 4}, {1, 5}, {2, 5}, {2, 6}};      // spans 2 and 2

INSTANTIATE_TEST_SUITE_P(
    BySizeSpansAndHighestLevel, PowerUpLeft,
    ::testing::Values(PowerUpCase{"WideFiveAtThree", 3, kWide, Kind::HorizontalArrow},
                      PowerUpCase{"WideFiveAtTwo", 2, kWide, -1},
                      PowerUpCase{"TieOfSpans", 3, kStairs, Kind::VerticalArrow},
                      PowerUpCase{"ElevenAtFour", 4, rowOf(11), Kind::HorizontalArrow},
                      PowerUpCase{"ElevenAtSix", 6, rowOf(11), Kind::Bomb},
                      PowerUpCase{"ElevenAtSeven", 7, rowOf(11), Kind::ColourPowerUp},
                      PowerUpCase{"FourAtSeven", 7, rowOf(4), -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PowerUpLeft, InTheTouchedCell) {
    const PowerUpCase& c = GetParam();
    play(c.maxLevel);
    ASSERT_EQ(controller().maxLevel, c.maxLevel);
    paintCells(c.cells, kA);
    const auto [r, col] = c.cells.front();
    Block* touched = at(r, col);
    tap(r, col);
    EXPECT_EQ(limit("moves"), 19);
    Block* now = at(r, col);
    if (c.kind < 0) {
        EXPECT_EQ(now, touched);
        EXPECT_EQ(now->powerUpType(), -1);
        return;
    }
    ASSERT_NE(now, touched);
    EXPECT_EQ(now->powerUpType(), c.kind);
    EXPECT_EQ(now->color, 99);
    EXPECT_EQ(now->powerUpColorTarget(), kA);
    EXPECT_TRUE(touched->isDetachableDummy);
    // The power-up stays in its cell once the move has settled.
    runFor(1.0);
    EXPECT_GE(at(r, col)->powerUpType(), 0);
}

TEST_F(FireTest, ObstacleNextToTheGroupTakesTheHitAndCountsItsGoal) {
    play(7, 10);
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    putObstacle(1, 4, WC::sandClock);
    db().setWinCondition("sandClocks", 1);
    tap(0, 4);
    EXPECT_EQ(limit("moves"), 20 + 3 - 1);  // three moves more, one spent
    EXPECT_EQ(db().winConditions.at("sandClocks"), 0);
    EXPECT_EQ(points(), 105);               // four pillows opened
}

TEST_F(FireTest, ObstacleWithHitsLeftDoesNotOpenButTakesItsSlot) {
    play(7, 10);
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    WC& bricks = putObstacle(1, 4, WC::lego, 3);
    db().setWinCondition("legos", 1);
    tap(0, 4);
    EXPECT_EQ(bricks.hits, 2);
    EXPECT_FALSE(at(1, 4)->open);
    EXPECT_EQ(db().winConditions.at("legos"), 1);
    EXPECT_EQ(db().winConditions.at("color1"), 7);
}

TEST_F(FireTest, EightBallSpendsItsChanceUnlessProtected) {
    play();
    WC& ball = putObstacle(3, 3, WC::pool8, 2);
    db().setLooseCondition("pool8s", 2);
    at(3, 3)->setSafeAction();
    EXPECT_TRUE(ball.safeAction);
    EXPECT_EQ(at(3, 3)->updateConditionHits(0), 1);
    EXPECT_EQ(limit("pool8s"), 2);
    ball.safeAction = false;
    at(3, 3)->updateConditionHits(0);
    EXPECT_EQ(limit("pool8s"), 1);
}

TEST_F(FireTest, CollateralMarksBySide) {
    play();
    paintCells({{2, 4}, {2, 5}, {2, 6}}, kA);
    touchDown(at(2, 5));
    tower().findColateralVFXBlocks();
    EXPECT_EQ(at(3, 5)->colateralHit, 'd');
    EXPECT_EQ(at(1, 5)->colateralHit, 'u');
    EXPECT_EQ(at(2, 3)->colateralHit, 'r');
    EXPECT_EQ(at(2, 7)->colateralHit, 'l');
    EXPECT_EQ(tower().colateralVFXBlocks.size(), 8u);  // three above, three below, one each side
    tower().executeColateralHit();
    EXPECT_EQ(at(3, 5)->colateralHit, 'n');
    EXPECT_FALSE(at(3, 5)->animateBlock);
    runFor(0.3);
    EXPECT_TRUE(at(3, 5)->animateBlock);  // the punch has ended
}

TEST_F(FireTest, PointsOfAGroup) {
    play();
    const std::pair<int, int> table[] = {{1, 8}, {3, 72}, {5, 137}, {10, 299}};
    for (auto [blocks, expected] : table) {
        EXPECT_EQ(static_cast<int>(db().calcComboValue(blocks)), expected) << blocks;
    }
}

TEST_F(FireTest, PillowListedTwiceOpensOnce) {
    play();
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    touchDown(at(0, 4));
    tower().selectedBlocks.emplace_back(at(0, 3));  // a power-up area covering the group again
    Block* twice = at(0, 3);
    tower().fireActualChain();
    EXPECT_TRUE(twice->open);
    EXPECT_EQ(points(), 72);
}

TEST_F(FireTest, EmptySelectionFiresNothing) {
    play();
    tower().resetSelection();
    tower().fireActualChain();
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_EQ(controller().numCombo, 0);
}

// --- A whole level ---------------------------------------------------------------------------

TEST_F(FireTest, LevelPlayedToAWin) {
    game::GameControll& gc = play(7, 6, 20);
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    paintCells({{4, 13}, {4, 14}, {4, 15}}, kA);
    tap(0, 4);
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
    runFor(0.5);
    tap(4, 14);
    EXPECT_EQ(db().winConditions.at("color1"), 0);
    EXPECT_EQ(points(), 144);
    EXPECT_EQ(limit("moves"), 18);
    ASSERT_TRUE(runUntil([&] { return gc.stop; }, 5.0));
    ASSERT_TRUE(runUntil([&] { return tower().endSecuence; }, 2.0));
    EXPECT_TRUE(db().winConditionsAchived());
    // Stars follow the level's thresholds (1000, 2000, 3000) from the points of the moves.
    EXPECT_EQ(gc.stars, 0);
    EXPECT_EQ(gc.numCombo, 2);
    EXPECT_EQ(gc.totalCombo, 6);
    EXPECT_EQ(gc.midCombo, 3);
}

TEST_F(FireTest, LevelPlayedToALossByMoves) {
    game::GameControll& gc = play(7, 50, 2);
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    paintCells({{4, 13}, {4, 14}, {4, 15}}, kA);
    tap(0, 4);
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
    runFor(0.5);
    tap(4, 14);
    EXPECT_EQ(limit("moves"), 0);
    EXPECT_EQ(db().winConditions.at("color1"), 44);
    // No third move: touches wait for a move left.
    paintCells({{6, 20}, {6, 21}, {6, 22}}, kA);
    touchDown(at(6, 21));
    EXPECT_TRUE(tower().selectedBlocks.empty());
    ASSERT_TRUE(runUntil([&] { return gc.stop; }, 6.0));
    EXPECT_FALSE(db().winConditionsAchived());
    EXPECT_FALSE(gc.winSecuenceFire);
    EXPECT_EQ(points(), 144);
    EXPECT_EQ(gc.stars, 0);
}

}  // namespace
