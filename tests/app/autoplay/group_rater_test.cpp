#include <gtest/gtest.h>

#include "app/autoplay/group_rater.h"
#include "board/moves_fixture.h"
#include "characters/npc.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"

namespace {

using board::Block;

class GroupRaterTest : public moves_tests::MovesTest {
protected:
    void SetUp() override { start(); }
    std::vector<app::RatedGroup> rate(const game::CounterTable* goals = nullptr) {
        return app::GroupRater(tower(), goals).rate();
    }
    static bool holds(const app::RatedGroup& g, int r, int c) {
        for (const auto& cell : g.cells) {
            if (cell.row == r && cell.column == c) return true;
        }
        return false;
    }
};

TEST_F(GroupRaterTest, TheLargestGroupComesFirstAndGroupsBelowTheMinimumAreNoMove) {
    tower().minimunNumBlockSelection = 3;
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    paintCells({{2, 10}, {2, 11}, {3, 11}, {4, 11}}, kB);
    paintCells({{6, 20}, {6, 21}}, kA);  // two alike: below the minimum
    const auto groups = rate();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].cells.size(), 4u);
    EXPECT_EQ(groups[0].colour, kB);
    EXPECT_TRUE(holds(groups[0], 4, 11));
    EXPECT_EQ(groups[1].cells.size(), 3u);
    EXPECT_DOUBLE_EQ(groups[1].rating, 3.0);
}

TEST_F(GroupRaterTest, AGroupWrapsRoundTheSeamOfTheTower) {
    tower().minimunNumBlockSelection = 3;
    paintCells({{1, 29}, {1, 0}, {1, 1}}, kA);
    const auto groups = rate();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(holds(groups[0], 1, 29));
    EXPECT_TRUE(holds(groups[0], 1, 1));
}

TEST_F(GroupRaterTest, PillowsTowardAnOpenColourGoalCountDouble) {
    tower().minimunNumBlockSelection = 3;
    paintCells({{0, 3}, {0, 4}, {0, 5}, {0, 6}}, kA);
    paintCells({{3, 15}, {3, 16}, {3, 17}}, kB);
    game::CounterTable goals{{"color" + std::to_string(kB + 1), 2}};
    const auto groups = rate(&goals);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].colour, kB);  // 3 pillows + 2 still wanted
    EXPECT_DOUBLE_EQ(groups[0].rating, 5.0);
    goals.begin()->second = 0;  // the goal is done: size alone again
    EXPECT_EQ(rate(&goals)[0].colour, kA);
}

TEST_F(GroupRaterTest, PillowsStillMovingAreLeftOut) {
    tower().minimunNumBlockSelection = 3;
    paintCells({{0, 3}, {0, 4}, {0, 5}, {0, 6}}, kA);
    at(0, 4)->isBussyFalling = true;
    EXPECT_TRUE(rate().empty());  // 3 and 5-6 no longer touch, and neither is three
    at(0, 4)->isBussyFalling = false;
    at(0, 6)->open = true;
    ASSERT_EQ(rate().size(), 1u);
    EXPECT_EQ(rate()[0].cells.size(), 3u);
}

}  // namespace

namespace {

class PowerUpRaterTest : public moves_tests::MovesTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(PowerUpRaterTest, APowerUpPillowIsAMoveOfItsOwnWorthThePillowsItsBlastReaches) {
    tower().minimunNumBlockSelection = 3;
    paintCells({{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}, kA);
    Block* lone = at(4, 12);  // alone in its colour: no group, but a tap fires it
    lone->setPowerUp(0, lone->color);
    ASSERT_EQ(lone->powerUpType(), powerups::code::HorizontalArrow);
    const auto groups = app::GroupRater(tower(), nullptr).rate();
    ASSERT_GE(groups.size(), 2u);
    EXPECT_TRUE(groups[0].powerUp);  // a whole row of 30 beats a group of five
    ASSERT_EQ(groups[0].cells.size(), 1u);
    EXPECT_EQ(groups[0].cells[0].row, 4);
    EXPECT_EQ(groups[0].cells[0].column, 12);
    EXPECT_DOUBLE_EQ(groups[0].rating, tower().col);
    EXPECT_FALSE(groups[1].powerUp);
    EXPECT_EQ(groups[1].cells.size(), 5u);
}

}  // namespace

namespace {

class PowerUpReachTest : public moves_tests::MovesTest {
protected:
    void SetUp() override { start(); }
    // The rating of the tap on the power-up at (r, c).
    double ratingOf(int r, int c) {
        for (const auto& g : app::GroupRater(tower(), nullptr).rate()) {
            if (g.powerUp && g.cells.front().row == r && g.cells.front().column == c) return g.rating;
        }
        ADD_FAILURE() << "no power-up tap rated at " << r << "," << c;
        return -1.0;
    }
};

// A bomb reaches its diamond of 13; touching an arrow it fires the arrow-and-bomb
// combination's three rows (90 cells on 30 columns) from whichever is tapped.
TEST_F(PowerUpReachTest, ABombIsWorthItsDiamondAndACombinationItsCombinedArea) {
    at(4, 12)->setPowerUp(powerups::blockPowerUp::Bomb, kA);
    EXPECT_DOUBLE_EQ(ratingOf(4, 12), 13.0);
    at(4, 13)->setPowerUp(powerups::blockPowerUp::HorizontalArrow, kA);
    EXPECT_DOUBLE_EQ(ratingOf(4, 12), 90.0);
    EXPECT_DOUBLE_EQ(ratingOf(4, 13), 90.0);
}

// A colour power-up is worth the pillows of its colour a colour area takes.
TEST_F(PowerUpReachTest, AColourPowerUpIsWorthThePillowsOfItsColour) {
    paintCells({{0, 1}, {2, 7}, {6, 20}}, kB);
    at(6, 20)->staticBlock = true;  // a colour area never takes a static pillow
    at(4, 12)->setPowerUp(powerups::blockPowerUp::ColourPowerUp, kB);
    EXPECT_DOUBLE_EQ(ratingOf(4, 12), 2.0);
}

}  // namespace

namespace {

using obstacles::WinCondition;

// The goal progress a move makes on top of its size: obstacles it hits, an invader it
// drops pillows on, a power-up goal it fires toward, a bomb about to go off.
class GoalProgressRaterTest : public moves_tests::MovesTest {
protected:
    void SetUp() override {
        start();
        tower().minimunNumBlockSelection = 2;
    }
    std::vector<app::RatedGroup> rate(const game::CounterTable& goals) { return app::GroupRater(tower(), &goals).rate(); }
    static bool holds(const app::RatedGroup& g, int r, int c) {
        for (const auto& cell : g.cells) {
            if (cell.row == r && cell.column == c) return true;
        }
        return false;
    }
    void plainGroupOf(int size, int row) {
        for (int c = 0; c < size; ++c) paint(row, 14 + c, kB);
    }
};

TEST_F(GoalProgressRaterTest, ABombAboutToGoOffBesideAGroupOfTwoBeatsAPlainGroupOfSix) {
    paintCells({{1, 3}, {1, 4}}, kA);
    WinCondition& bomb = putObstacle(1, 5, WinCondition::bbomb);
    plainGroupOf(6, 5);
    bomb.timerCounter = 2;
    auto groups = rate({});
    ASSERT_FALSE(groups.empty());
    EXPECT_TRUE(holds(groups[0], 1, 3));
    bomb.timerCounter = 9;  // far from going off: size decides again
    groups = rate({});
    EXPECT_TRUE(holds(groups[0], 5, 14));
}

TEST_F(GoalProgressRaterTest, WithBallsOpenAGroupOfThreeBesideABallBeatsAPlainGroupOfFour) {
    paintCells({{2, 5}, {2, 6}, {2, 7}}, kA);
    putObstacle(2, 8, WinCondition::ball);
    plainGroupOf(4, 6);
    EXPECT_TRUE(holds(rate({{"balls", 3}})[0], 2, 5));
    EXPECT_TRUE(holds(rate({{"balls", 0}})[0], 6, 14));  // the goal is met: no pull
}

TEST_F(GoalProgressRaterTest, WithTheArrowGoalOpenAVisibleArrowIsTappedFirst) {
    Block* arrow = at(4, 20);
    arrow->setPowerUp(powerups::blockPowerUp::VerticalArrow, arrow->color);
    auto groups = rate({});
    ASSERT_FALSE(groups.empty());
    ASSERT_TRUE(groups[0].powerUp);
    // A plain group one pillow larger than the arrow's blast.
    const int larger = static_cast<int>(groups[0].rating) + 1;
    ASSERT_LE(larger, tower().col);
    for (int c = 0; c < larger; ++c) paint(1, c, kB);
    groups = rate({});
    EXPECT_FALSE(groups[0].powerUp);
    groups = rate({{"pup1", 1}});
    EXPECT_TRUE(groups[0].powerUp);
    EXPECT_TRUE(holds(groups[0], 4, 20));
    EXPECT_FALSE(rate({{"pup2", 1}})[0].powerUp);  // another power-up's goal: no pull
}

TEST_F(GoalProgressRaterTest, AnInvaderNearTheTopDrawsAGroupBelowItInItsColumn) {
    const int column = 9;
    paintCells({{0, column}, {1, column}}, kA);
    plainGroupOf(6, 2);
    auto& object = engine::GameObject::create("invader");
    auto& npc = object.addComponent<characters::NPC>();
    npc.ren = tower().ren - 4;
    npc.col = column;
    tower().NpcChars.emplace_back(&object);
    EXPECT_TRUE(holds(rate({})[0], 0, column));
    npc.ren = 3;  // far below the top: no hurry
    EXPECT_TRUE(holds(rate({})[0], 2, 14));
    engine::GameObject::destroy(&object);
}

}  // namespace
