// Obstacles that come with refilling pillows, on scripted refills: the kinds due at each new
// pillow by their frequencies, where a second due kind goes, the matcher hand-over, the win
// show, climbing levels, and the endless frequency steps through moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/block.h"
#include "obstacle_fixture.h"
#include "obstacles/tower_obstacles.h"

namespace {

using board::Block;
using obstacle_tests::ObstacleTest;
using obstacle_tests::WC;

class RefillSpawningTest : public ObstacleTest {
protected:
    static constexpr int kSpare = 9;  // nine playable rows

    game::GameControll& startWith(const std::map<std::string, int>& meta, Rules rules = Rules::Defend) {
        LevelSetUp s;
        s.goal = 200;
        s.rules = rules;
        s.meta = meta;
        return startLevel(s);
    }
    // One new pillow drops into column c: the two bottom pillows leave it and the column
    // settles (the spare pillow falls in, one new pillow drops, another waits in the spare
    // row). Returns the pillow that dropped in, the one the refill counted.
    Block* refill(int c) {
        std::set<Block*> before;  // the new pillow comes from the stock
        for (int r = 0; r < tower().getRen(); ++r) {
            for (int cc = 0; cc < tower().getCol(); ++cc) before.insert(at(r, cc));
        }
        for (int r = 0; r < 2; ++r) {
            Block* b = at(r, c);
            tower().clearBlockPosition(r, c, b);
            b->SimulateDestroy(b->gameObject());
        }
        tower().detachColumn(0, c, 0);
        Block* dropped = nullptr;
        for (Block* b : tower().scenePillows()) {
            if (b->motion() == Block::Motion::Falling && before.count(b) == 0) dropped = b;
        }
        EXPECT_NE(dropped, nullptr);
        settle();
        return dropped;
    }
    Block* spare(int c) { return at(kSpare, c); }
    static int kindOn(const Block* b) { return b != nullptr ? b->conditionKind() : -1; }
};

TEST_F(RefillSpawningTest, FrequencyCountsEveryNewPillowOfTheLevel) {
    startWith({{"balls", 500}});  // frequency 5, no start count
    std::vector<int> withBall;
    for (int n = 1; n <= 12; ++n) {
        Block* b = refill(n % 6);
        EXPECT_EQ(tower().totalBlocksDestroyed, n);
        if (kindOn(b) == WC::ball) withBall.push_back(n);
    }
    EXPECT_EQ(withBall, (std::vector<int>{5, 10}));
    // Each ball landed with its pillow, which is hidden under it.
    Block* last = at(kSpare - 1, 10 % 6);
    EXPECT_EQ(last->conditionKind(), WC::ball);
    EXPECT_EQ(last->color, 98);
    EXPECT_EQ(obstacles::TowerObstacles::counterOf(tower(), "ballCounter"), -2) << "from a start count of 0";
}

// A column that refills several pillows at once counts each of them, and a frequency changed
// between two refills counts from the next one.
TEST_F(RefillSpawningTest, AFrequencyChangedBetweenTwoColumnRefillsCountsFromTheNextOne) {
    startWith({{"balls", 200}});  // frequency 2
    auto refillFive = [&](int c) {
        for (int r = 0; r < 5; ++r) {
            Block* b = at(r, c);
            tower().clearBlockPosition(r, c, b);
            b->SimulateDestroy(b->gameObject());
        }
        tower().detachColumn(0, c, 0);
        settle();
    };
    refillFive(4);
    ASSERT_EQ(tower().totalBlocksDestroyed, 4) << "five free cells: four pillows drop, one waits";
    EXPECT_EQ(obstacles::TowerObstacles::counterOf(tower(), "ballCounter"), -2) << "balls on the 2nd and 4th";
    db().setFrecuencyCondition("balls", 3);
    refillFive(7);
    ASSERT_EQ(tower().totalBlocksDestroyed, 8);
    EXPECT_EQ(obstacles::TowerObstacles::counterOf(tower(), "ballCounter"), -3) << "one more, on the 6th";
}

TEST_F(RefillSpawningTest, KindsDueTogetherShareTheCountAndTheSecondGoesBeside) {
    startWith({{"balls", 400}, {"prisoners", 600}});
    std::map<int, std::vector<int>> due;  // new pillow -> kinds on it or beside it
    for (int n = 1; n <= 12; ++n) {
        const int c = 10 + n % 3;
        Block* b = refill(c);
        if (kindOn(b) >= 0) due[n].push_back(kindOn(b));
        if (n == 12) {
            EXPECT_EQ(kindOn(b), WC::ball);
            EXPECT_EQ(kindOn(spare(c - 1)), WC::prisoner) << "on the left neighbour's spare pillow";
        }
    }
    EXPECT_EQ(due[4], std::vector<int>{WC::ball});
    EXPECT_EQ(due[6], std::vector<int>{WC::prisoner});
    EXPECT_EQ(due[8], std::vector<int>{WC::ball});
    EXPECT_EQ(due[12], std::vector<int>{WC::ball});
    EXPECT_EQ(due.size(), 4u);
}

TEST_F(RefillSpawningTest, SecondDueKindGoesLeftElseRightElseNowhere) {
    startWith({{"balls", 100}, {"prisoners", 100}});
    Block* b = refill(20);
    EXPECT_EQ(kindOn(b), WC::ball);
    EXPECT_EQ(kindOn(spare(19)), WC::prisoner);
    EXPECT_EQ(kindOn(spare(21)), -1);

    // The left spare pillow is taken now (its prisoner stays there): the prisoner goes right.
    b = refill(20);
    EXPECT_EQ(kindOn(b), WC::ball);
    EXPECT_EQ(kindOn(spare(21)), WC::prisoner);

    // Both taken: the second kind waits for its next count.
    const int prisoners = obstacles::TowerObstacles::counterOf(tower(), "prisonerCounter");
    b = refill(20);
    EXPECT_EQ(kindOn(b), WC::ball);
    EXPECT_EQ(obstacles::TowerObstacles::counterOf(tower(), "prisonerCounter"), prisoners);

    // A new pillow that already carries something brings nothing at all.
    const int balls = obstacles::TowerObstacles::counterOf(tower(), "ballCounter");
    obstaclesOf().spawnObstacleConditions(tower(), 19, 1);
    EXPECT_EQ(obstacles::TowerObstacles::counterOf(tower(), "ballCounter"), balls);
}

TEST_F(RefillSpawningTest, CompletedMatchBringsTwoMatchersInTurn) {
    startWith({{"matchers", 300}});
    tower().forceMatcher = true;  // as a completed match leaves it
    std::vector<int> withMatcher;
    std::vector<Block*> matchers;
    for (int n = 1; n <= 7; ++n) {
        Block* b = refill(3 + n);
        if (kindOn(b) == WC::matcher) {
            withMatcher.push_back(n);
            matchers.push_back(b);
        }
    }
    EXPECT_EQ(withMatcher, (std::vector<int>{3, 4, 6}));
    EXPECT_FALSE(tower().forceMatcher);
    EXPECT_FALSE(tower().forceMatcher2);
    // Refill matchers are listed as they land, not in the spare row they came through.
    for (Block* m : matchers) {
        EXPECT_NE(std::find(obstaclesOf().matcherList.begin(), obstaclesOf().matcherList.end(),
                            engine::Handle<Block>(m)),
                  obstaclesOf().matcherList.end());
        EXPECT_LT(m->ren, kSpare);
    }
}

TEST_F(RefillSpawningTest, WinShowKeepsThePowerUpGoalsBack) {
    game::GameControll& gc = startWith({{"balls", 100}, {"pup1", 100}});
    gc.winSecuenceFire = true;
    Block* b = refill(14);
    EXPECT_EQ(kindOn(b), WC::ball);
    EXPECT_EQ(spare(13)->powerUpType(), -1);
    EXPECT_EQ(spare(15)->powerUpType(), -1);
    gc.winSecuenceFire = false;
    b = refill(24);
    EXPECT_EQ(kindOn(b), WC::ball);
    EXPECT_NE(spare(23)->powerUpType(), -1) << "the arrow on the left spare pillow";
}

TEST_F(RefillSpawningTest, ClimbingLevelSpawnsNothing) {
    startWith({{"balls", 100}}, Rules::Conquer);
    db().setFrecuencyCondition("balls", 1);  // as a level played before it would leave it
    for (int n = 0; n < 3; ++n) EXPECT_EQ(kindOn(refill(6 + n)), -1);
    EXPECT_GE(tower().totalBlocksDestroyed, 3);
}

// --- Endless mode ---------------------------------------------------------------------------------

class EndlessFrequencyTest : public RefillSpawningTest {
protected:
    // An endless level whose balls come every 5 new pillows, stepping every `interval`.
    void startEndless(int interval) {
        LevelSetUp s;
        s.moves = 30;
        s.data = {{"arcade", 2}, {"balls", interval}};
        s.meta = {{"balls", 500}};
        start(s);
    }
    int frequency() { return db().frecuencyConditions.at("balls"); }
    // The last move has played out: the gate is open and every pillow rests in its cell.
    bool still() {
        if (!tower().touchCoolDown) return false;
        for (Block* b : tower().scenePillows()) {
            if (b->motion() != Block::Motion::None) return false;
        }
        for (int r = 0; r < tower().getRen() - 1; ++r) {
            for (int c = 0; c < tower().getCol(); ++c) {
                const Block* b = at(r, c);
                if (b == tower().placeholder() || b->isBussyFalling || b->open || b->isDetached) return false;
            }
        }
        return true;
    }
    // One move at the count the refills have reached by then.
    void moveAt(int count) {
        ASSERT_TRUE(runUntil([this] { return still(); }, 10.0));
        tower().totalBlocksDestroyed = count;
        paintCells({{0, 20}, {0, 21}, {0, 22}}, kA);
        const int moves = tower().movesFired;
        tapPillow(0, 21);
        EXPECT_EQ(tower().movesFired, moves + 1);
    }
};

TEST_F(EndlessFrequencyTest, PositiveIntervalBringsBallsMoreOftenDownToEveryPillow) {
    startEndless(50);
    std::vector<int> seen;
    for (int count : {50, 75, 100, 150, 200, 250}) {
        moveAt(count);
        seen.push_back(frequency());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 4, 3, 2, 1, 1}));
    EXPECT_TRUE(log_.contains("ballsFrecuency Increased to: 1"));
}

TEST_F(EndlessFrequencyTest, NegativeIntervalBringsThemLessOften) {
    startEndless(-50);
    std::vector<int> seen;
    for (int count : {50, 100, 120, 150}) {
        moveAt(count);
        seen.push_back(frequency());
    }
    EXPECT_EQ(seen, (std::vector<int>{6, 7, 7, 8}));
}

}  // namespace
