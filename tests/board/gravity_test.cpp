/*
 * Checks how one tower column closes up after pillows leave it: what falls, what holds, what rises
 * and what is refilled from above. A typical test takes a snapshot of the column's block pointers,
 * makes a hole, lets simulated time run and compares the new column with the snapshot by pointer,
 * so it sees which pillow moved and not just its colour. A hole comes either from opening pillows,
 * which then leave by themselves, or from removeCell followed by detachColumn on the lowest gap,
 * which starts the motion directly. The random test opens cells all over the board instead and
 * relies on expectInvariants.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/block.h"
#include "board_fixture.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "obstacles/win_condition.h"

namespace {

using board::Block;
using board_tests::BoardTest;

// Works in a single column. The pillow in the spare row is hidden and becomes visible when it
// moves down into row 8.
class GravityTest : public BoardTest {
protected:
    static constexpr int kCol = 5;
    void SetUp() override { makeTower(9); }  // rows 0 to 8, spare row 9

    // The obstacle goes onto the pillow already standing in row r, so the tower must exist first.
    // gravityOff is set after attaching and so overrides whatever value the attach step left.
    obstacles::WinCondition& putObstacle(int r, obstacles::WinCondition::conditionType kind, bool gravityOff) {
        obstacles::WinCondition& w = board_tests::attachObstacle(*tower->blockAt(r, kCol), kind);
        w.gravityOff = gravityOff;
        return w;
    }
    // Compares addresses: "new" means absent from this column when the snapshot was taken, not
    // newly created.
    bool isNew(const Block* b, const std::vector<Block*>& before) const {
        return std::find(before.begin(), before.end(), b) == before.end();
    }
};

TEST_F(GravityTest, OnePillowOpenedAtTheBottom) {
    const std::vector<Block*> before = column(kCol);
    openCell(0, kCol);
    ASSERT_TRUE(settle());
    const std::vector<Block*> after = column(kCol);
    // One hole shifts the column by one: before[1] ends in row 0 and the old spare before[9] in
    // row 8.
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(after[r], before[r + 1]) << r;
    EXPECT_TRUE(after[8]->gameObject().activeSelf());  // the spare pillow became visible
    EXPECT_TRUE(isNew(after[9], before));
    EXPECT_FALSE(after[9]->gameObject().activeSelf());
    EXPECT_EQ(tower->totalBlocksDestroyed, 0);  // nothing dropped in from above
    expectInvariants();
}

TEST_F(GravityTest, ThreePillowsOpenedTogether) {
    const std::vector<Block*> before = column(kCol);
    for (int r = 0; r < 3; ++r) tower->blockAt(r, kCol)->OpenCloseDelayed(r, 3);
    ASSERT_TRUE(settle());
    const std::vector<Block*> after = column(kCol);
    // Three holes shift the column by three, so the old spare before[9] ends in row 6 and rows 7,
    // 8 and 9 need refilling.
    for (int r = 0; r <= 6; ++r) EXPECT_EQ(after[r], before[r + 3]) << r;
    EXPECT_TRUE(isNew(after[7], before));
    EXPECT_TRUE(isNew(after[8], before));
    EXPECT_TRUE(isNew(after[9], before));
    EXPECT_FALSE(after[9]->gameObject().activeSelf());
    // Of the three refills, two drop into visible rows and are counted; the third waits hidden in
    // the spare row and is not.
    EXPECT_EQ(tower->totalBlocksDestroyed, 2);
    expectInvariants();
}

TEST_F(GravityTest, StaticPillowIsPassedThrough) {
    Block* fixed = tower->blockAt(3, kCol);
    fixed->setStatic(false, false, true);
    const std::vector<Block*> before = column(kCol);
    removeCell(2, kCol);
    tower->detachColumn(2, kCol, 0);
    EXPECT_GE(tower->emptyBlocksCoolDownCounter, 1);  // one more fall step for the gate
    ASSERT_TRUE(settle());
    const std::vector<Block*> after = column(kCol);
    EXPECT_EQ(after[3], fixed);
    EXPECT_EQ(after[2], before[4]);  // two rows, past the static pillow
    // Row 3 keeps its pillow, so above it the shift is by one again: before[5] comes to row 4 and
    // before[9] to row 8.
    for (int r = 4; r <= 8; ++r) EXPECT_EQ(after[r], before[r + 1]) << r;
    EXPECT_TRUE(isNew(after[9], before));
    expectInvariants();
}

TEST_F(GravityTest, IceWithGravityOffHoldsWhatLiesAbove) {
    // With gravityOff set the ice acts as a barrier. The hole in row 1 pulls down row 2 but
    // nothing from row 3 up, so the gap moves to row 2 and no refill comes.
    putObstacle(3, obstacles::WinCondition::ice, true);
    const std::vector<Block*> before = column(kCol);
    removeCell(1, kCol);
    tower->detachColumn(1, kCol, 0);
    ASSERT_TRUE(settle());
    const std::vector<Block*> after = column(kCol);
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(after[2], tower->placeholder());  // stays free until the ice goes
    for (int r = 3; r <= 9; ++r) EXPECT_EQ(after[r], before[r]) << r;
    EXPECT_EQ(tower->totalBlocksDestroyed, 0);
}

TEST_F(GravityTest, BalloonRisesIntoTheCellAbove) {
    // The balloon climbs from row 1 into the gap in row 2 before the column above can come down,
    // so the gap ends up below it.
    putObstacle(1, obstacles::WinCondition::ballon, false);
    const std::vector<Block*> before = column(kCol);
    removeCell(2, kCol);
    tower->detachColumn(2, kCol, 0);
    ASSERT_TRUE(settle());
    const std::vector<Block*> after = column(kCol);
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(after[1], tower->placeholder());
    for (int r = 3; r <= 9; ++r) EXPECT_EQ(after[r], before[r]) << r;
}

TEST_F(GravityTest, BalloonCarriesThePillowOnIt) {
    putObstacle(1, obstacles::WinCondition::ballon, false);
    const std::vector<Block*> before = column(kCol);
    removeCell(3, kCol);
    // The gap is two rows above the balloon. The balloon goes from row 1 to 2 and the pillow on it
    // from 2 to 3, while the rows from 4 up stay put.
    tower->detachColumn(3, kCol, 0);
    ASSERT_TRUE(settle());
    const std::vector<Block*> after = column(kCol);
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(after[3], before[2]);
    EXPECT_EQ(after[1], tower->placeholder());
    for (int r = 4; r <= 9; ++r) EXPECT_EQ(after[r], before[r]) << r;
}

TEST_F(GravityTest, RefillDropsPastAStaticPillowAndHidesOneInTheSpareRow) {
    Block* fixed = tower->blockAt(8, kCol);
    fixed->setStatic(false, false, true);
    const std::vector<Block*> before = column(kCol);
    // Rows 7 and 9 are empty and the static pillow in row 8 does not move, so both gaps have to be
    // filled from outside the column.
    removeCell(7, kCol);
    removeCell(9, kCol);
    tower->detachColumn(7, kCol, 0);
    // k = 2: one pillow dropped from one row above the spare row, three rows down.
    EXPECT_EQ(tower->totalBlocksDestroyed, 1);
    Block* dropped = nullptr;
    // Found by its motion. No time has passed since detachColumn, so the drop is still at its
    // starting row.
    for (Block* b : tower->scenePillows()) {
        if (b->motion() == Block::Motion::Falling) dropped = b;
    }
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->ren, 10);
    // From row 10 to row 7 is three steps, counting the one through the static pillow in row 8.
    EXPECT_EQ(dropped->rowsToGetDown, 3);
    ASSERT_TRUE(settle());
    const std::vector<Block*> after = column(kCol);
    EXPECT_EQ(after[7], dropped);
    EXPECT_EQ(after[8], fixed);
    EXPECT_EQ(after[6], before[6]);
    EXPECT_TRUE(isNew(after[9], before));
    EXPECT_FALSE(after[9]->gameObject().activeSelf());
    expectInvariants();
}

TEST_F(GravityTest, TheLastToArriveKeepsTheCell) {
    Block* first = tower->blockAt(2, kCol);
    Block* second = tower->blockAt(3, kCol);
    // No fall is simulated: the second pillow gives up row 3 and claims row 2 while the first is
    // still registered there.
    tower->clearBlockPosition(3, kCol, second);
    tower->updateBlockPosition(2, kCol, second);
    second->ren = 2;
    EXPECT_EQ(tower->blockAt(2, kCol), second);
    runFor(0.12);  // the first goes back to its stock 0.1 s later
    EXPECT_TRUE(std::find(tower->initialBlockList.begin(), tower->initialBlockList.end(),
                          engine::Handle<Block>(first)) != tower->initialBlockList.end() ||
                std::find(tower->remanentBlockList.begin(), tower->remanentBlockList.end(),
                          engine::Handle<Block>(first)) != tower->remanentBlockList.end());
    // Outside the grid nothing changes.
    tower->updateBlockPosition(-1, kCol, first);
    // Columns run from 0 to 29, so 30 is just outside although row 2 exists.
    tower->updateBlockPosition(2, 30, first);
    tower->clearBlockPosition(99, kCol, second);
    EXPECT_EQ(tower->blockAt(2, kCol), second);
    // A cell no longer holding the pillow is not cleared.
    tower->clearBlockPosition(2, kCol, first);
    EXPECT_EQ(tower->blockAt(2, kCol), second);
}

class RandomRemovalTest : public BoardTest {
protected:
    // A small scene (four colours of 100 pillows) keeps the long run quick.
    void SetUp() override { makeTower(9, 4, 100, true, 4); }
};

TEST_F(RandomRemovalTest, RandomRemovalsKeepTheBoardWhole) {
    // A fixed seed makes a failing round repeatable.
    engine::Random::seed(2024);
    int removed = 0;
    int rounds = 0;
    // Counts opened cells, so the last group may carry the total past 200.
    while (removed < 200) {
        const int group = engine::Random::range(2, 7);
        std::set<std::pair<int, int>> cells;
        // The set drops repeated draws, so a group may open fewer cells than were drawn, and it
        // sorts by row and then column, so the delay index rises from the lowest row up.
        for (int i = 0; i < group; ++i) cells.insert({engine::Random::range(0, 9), engine::Random::range(0, 30)});
        int delay = 0;
        for (const auto& [r, c] : cells) {
            tower->blockAt(r, c)->OpenCloseDelayed(delay++, static_cast<int>(cells.size()));
            ++removed;
        }
        ASSERT_TRUE(settle()) << "round " << rounds;
        expectInvariants();
        // A failed EXPECT does not end the test. Stopping here keeps further rounds from running
        // on a board that is already broken.
        if (HasFailure()) break;
        ++rounds;
    }
    EXPECT_GE(tower->totalBlocksDestroyed, 1);
}

TEST_F(GravityTest, BalloonReachingTheTopRowIsReleased) {
    // Row 7 is one below the top playable row, so a single rise takes the balloon to row 8, where
    // the obstacle goes and the pillow stays.
    putObstacle(7, obstacles::WinCondition::ballon, false);
    Block* balloon = tower->blockAt(7, kCol);
    removeCell(8, kCol);
    tower->detachColumn(8, kCol, 0);
    runFor(0.3);
    EXPECT_EQ(tower->blockAt(8, kCol), balloon);
    EXPECT_EQ(balloon->winConditionInstance.get(), nullptr);  // freed on arrival
    EXPECT_EQ(balloon->color, balloon->originalColor);
}

TEST_F(GravityTest, PrisonerLandingOnRowZeroIsReleased) {
    auto& prisoner = putObstacle(1, obstacles::WinCondition::prisoner, false);
    int starts = 0;
    int landings = 0;
    // The counters are captured by reference and must outlive the time run below.
    prisoner.OnStartFalling.add([&starts] { ++starts; });
    prisoner.OnEndFalling.add([&landings] { ++landings; });
    Block* carrier = tower->blockAt(1, kCol);
    removeCell(0, kCol);
    tower->detachColumn(0, kCol, 0);
    EXPECT_EQ(starts, 1);  // the fall will end on row 0
    runFor(0.2);
    EXPECT_EQ(tower->blockAt(0, kCol), carrier);
    EXPECT_EQ(landings, 0) << "freed on arrival, not landed";
    EXPECT_TRUE(carrier->prisonerReleased);
    EXPECT_EQ(carrier->winConditionInstance.get(), nullptr);
}

TEST_F(GravityTest, ColumnTests) {
    EXPECT_FALSE(tower->isDetachOnThisColumn(kCol));
    EXPECT_FALSE(tower->isPlayOnThisColumn(0, kCol));
    // The flags are set directly, so no motion starts. The play test looks from the given row
    // upward: the open pillow in row 4 is found from row 3 but not from row 5.
    tower->blockAt(4, kCol)->open = true;
    EXPECT_TRUE(tower->isPlayOnThisColumn(3, kCol));
    EXPECT_FALSE(tower->isPlayOnThisColumn(5, kCol));
    tower->blockAt(6, kCol)->isDetached = true;
    EXPECT_TRUE(tower->isDetachOnThisColumn(kCol));
}

}  // namespace
