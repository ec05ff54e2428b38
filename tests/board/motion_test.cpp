/*
 * Checks how a single pillow moves over time: falling out, stepping down rows, being interrupted,
 * punching and returning to stock. Time is measured in frames of 1/60 s through until(), which
 * steps the simulation until a condition holds, so 0.1 s is 6 frames. An opened pillow goes
 * through FallingOut and Destroying and ends in a stock list, while one that has lost its support
 * goes through Falling and ends in a lower cell. Frame counts are allowed to be off by one, since
 * waits end on whole frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/block.h"
#include "board_fixture.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace {

using board::Block;
using board_tests::BoardTest;
using board_tests::inStock;

class MotionTest : public BoardTest {
protected:
    // Returns the frames stepped until done() held, 0 if it already did, or -1 if it still fails
    // after `limit` frames. Counting starts anew with each call, so consecutive calls measure
    // consecutive phases. The default of 240 frames is 4 s.
    template <class F>
    int until(F done, int limit = 240) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            step(1);
        }
        // The loop tests before it steps, so the state after the last step needs one more test.
        return done() ? limit : -1;
    }
};

TEST_F(MotionTest, FallOutOfRowTenTakesHalfASecond) {
    makeTower(11);  // rows 0 to 10 playable
    Block* b = tower->blockAt(10, 4);
    b->OpenClose();
    EXPECT_TRUE(b->open);
    // Swell, then the count-down of timeToDetach (0.1 s) before it drops.
    const int countDown = until([&] { return b->motion() == Block::Motion::FallingOut; });
    EXPECT_NEAR(countDown, 6, 1);  // 0.1 s
    EXPECT_TRUE(b->colliderIsTrigger());
    const int drop = until([&] { return b->motion() == Block::Motion::Destroying; });
    EXPECT_NEAR(drop, 30, 1);  // 0.05 s x 10 rows
    // The fall ends at the height of row 0; after the short wait that follows, the pillow is
    // parked far below the tower.
    EXPECT_NEAR(b->transform().position().y, 0.0f, 1e-4f);
    const int back = until([&] { return inStock(*tower, b); });
    EXPECT_NEAR(back, 3, 1);  // 0.05 s
    EXPECT_NEAR(b->transform().position().y, -100.0f, 1e-4f);
}

TEST_F(MotionTest, RowZeroReachesTheFloorAtOnce) {
    makeTower(9);
    Block* b = tower->blockAt(0, 4);
    b->OpenClose();
    // Stops at the first motion of whatever kind. With no rows to fall the drop takes 0 s, so
    // FallingOut is not seen.
    until([&] { return b->motion() != Block::Motion::None; });
    EXPECT_EQ(b->motion(), Block::Motion::Destroying);
    EXPECT_NEAR(until([&] { return inStock(*tower, b); }), 3, 1);
}

TEST_F(MotionTest, EachRowStepIsATweenAndAWait) {
    makeTower(9);
    Block* above = tower->blockAt(2, 4);
    // Read before the detach, while the pillow is at rest. Rows are 0.21 apart, so row 2 lies at
    // 0.42.
    const float startY = above->transform().position().y;
    removeCell(0, 4);
    removeCell(1, 4);
    tower->detachColumn(0, 4, 0);
    ASSERT_EQ(above->motion(), Block::Motion::Falling);
    EXPECT_EQ(above->rowsToGetDown, 2);
    // The tween brings it one row down in 0.05 s, the row is counted after 0.06 s.
    const int tweenDone =
        until([&] { return std::fabs(above->transform().position().y - (startY - 0.21f)) < 1e-4f; });
    EXPECT_NEAR(tweenDone, 3, 1);
    // The position runs ahead of the row number: the pillow is already one row lower while ren
    // still reads 2.
    EXPECT_EQ(above->ren, 2);
    // 0.06 s is 3.6 frames from the start of the fall. This count starts at the end of the tween,
    // so the two are added below.
    const int rowDone = until([&] { return above->ren == 1; });
    EXPECT_NEAR(tweenDone + rowDone, 4, 1);  // 0.06 s rounds up to the next frame
    const int secondRow = until([&] { return above->ren == 0; });
    EXPECT_NEAR(secondRow, 4, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(tower->blockAt(0, 4), above);
    EXPECT_NEAR(above->transform().position().y, 0.0f, 1e-5f);
}

TEST_F(MotionTest, PillowStoppedMidFallOutStaysWhereTheRefillPutsIt) {
    makeTower(9);
    Block* b = tower->blockAt(8, 4);
    b->OpenClose();
    until([&] { return b->motion() == Block::Motion::FallingOut; });
    runFor(0.2);  // half way down (0.4 s in all)
    auto& ornament = engine::GameObject::create("ornament");
    ornament.setTag("Ornament");
    // Touching an object tagged Ornament cuts the fall short and sends the pillow to stock early.
    b->triggerEntered(ornament);
    until([&] { return inStock(*tower, b); });
    ASSERT_TRUE(inStock(*tower, b));
    ASSERT_TRUE(settle());

    // Leave it alone in its stock, so the next refill takes it.
    auto& stock = b->originalColor < tower->avalibleMaterials ? tower->initialBlockList : tower->remanentBlockList;
    // Entry 0 of a stock is skipped here and in the erasures below, so it stays in place. The
    // other pillows are set aside and put back once b has been taken.
    std::vector<engine::Handle<Block>> others;
    for (std::size_t i = 1; i < stock.size(); ++i) {
        if (stock[i].get() != b) others.push_back(stock[i]);
    }
    stock.erase(std::remove_if(stock.begin() + 1, stock.end(), [&](const auto& h) { return h.get() != b; }),
                stock.end());
    tower->colorCoolDown = -1;
    removeCell(0, 9);
    // Trimmed again after removeCell, so that a pillow that reached this list in the meantime
    // cannot be taken in place of b.
    tower->initialBlockList.erase(
        std::remove_if(tower->initialBlockList.begin() + 1, tower->initialBlockList.end(),
                       [&](const auto& h) { return h.get() != b; }),
        tower->initialBlockList.end());
    tower->detachColumn(0, 9, 0);
    ASSERT_EQ(tower->blockAt(9, 9), b);  // refilled into the hidden spare row
    for (const auto& h : others) stock.push_back(h);
    runFor(1.0);  // well past the end of the old fall-out
    EXPECT_EQ(tower->blockAt(9, 9), b);
    EXPECT_EQ(b->ren, 9);
    EXPECT_EQ(b->col, 9);
    // 9 x 0.21 = 1.89. A leftover fall-out would have pulled the pillow towards 0 and sent it back
    // to stock.
    EXPECT_NEAR(b->transform().position().y, 9 * 0.21f, 1e-4f);
    EXPECT_FALSE(inStock(*tower, b));
    EXPECT_FALSE(engine::Tween::isTweening(b->gameObject()));
}

// A pillow opened while it falls, whose detach comes due before it lands, leaves the tower
// from the cell it lands in, rather than sitting there open for good.
TEST_F(MotionTest, APillowOpenedWhileItFallsStillFallsOut) {
    makeTower(9);
    Block* b = tower->blockAt(3, 4);
    removeCell(0, 4);
    removeCell(1, 4);
    // Two rows at 0.06 s each take 0.12 s, longer than the 0.1 s count-down, so the detach comes
    // due in mid-fall.
    tower->detachColumn(0, 4, 0);
    ASSERT_EQ(b->motion(), Block::Motion::Falling);
    b->OpenClose();  // hit while it falls: its detach comes due before it lands
    ASSERT_TRUE(b->open);
    // Waits up to 600 frames, or 10 s; until() gives -1 if the pillow never reaches a stock.
    ASSERT_GE(until([&] { return inStock(*tower, b); }, 600), 0) << "open " << b->open << ", detached " << b->isDetached;
    ASSERT_TRUE(settle());
    // The spare row at the top is left out.
    for (int r = 0; r < tower->getRen() - 1; ++r) {
        const Block* p = tower->blockAt(r, 4);
        ASSERT_NE(p, nullptr) << r;
        EXPECT_FALSE(p->open || p->isDetached) << "row " << r;
        EXPECT_EQ(p->motion(), Block::Motion::None) << "row " << r;
    }
}

TEST_F(MotionTest, OpenCloseDelayedSwellsInTurnAndFallsTogether) {
    makeTower(9);
    Block* third = tower->blockAt(5, 1);
    Block* fifth = tower->blockAt(5, 2);
    third->OpenCloseDelayed(3, 5);
    fifth->OpenCloseDelayed(5, 5);
    EXPECT_TRUE(third->open);  // reads open from the call on
    const int a = until([&] { return third->motion() == Block::Motion::FallingOut; });
    // No frame passes between the two checks, so both pillows have to start falling in the same
    // frame.
    EXPECT_EQ(fifth->motion(), Block::Motion::FallingOut);  // the same moment, 0.15 s after the call
    EXPECT_NEAR(a, 9, 1);
}

TEST_F(MotionTest, PunchesRunOneAtATime) {
    makeTower(9);
    Block* b = tower->blockAt(3, 3);
    b->punchBlockScale();
    EXPECT_FALSE(b->animateBlock);
    // animateBlock stays false while a punch runs. A dropped call starts no tween, so the count
    // must not grow.
    const int before = engine::Tween::tweeningCount(b->gameObject());
    b->punchBlockScale();  // dropped
    EXPECT_EQ(engine::Tween::tweeningCount(b->gameObject()), before);
    runFor(0.6);
    EXPECT_TRUE(b->animateBlock);
    EXPECT_NEAR(b->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(MotionTest, ReturnToStockResetsThePillow) {
    makeTower(9);
    Block* b = tower->blockAt(4, 4);
    // The fields are given values unlike those of a pillow at rest, so that the reset can be seen.
    b->setTimeToOpen(0.1f, 0.1f, 0.06f);
    b->open = true;
    b->staticBlock = true;
    b->gemValue = 3;
    const int life = b->life();
    // The cell is released first; otherwise the grid would still point at a pillow that is in
    // stock.
    tower->clearBlockPosition(4, 4, b);
    b->SimulateDestroy(b->gameObject());
    EXPECT_EQ(b->life(), life + 1);
    EXPECT_FLOAT_EQ(b->baseDelayToOpen, 0.01f);
    EXPECT_FALSE(b->open);
    EXPECT_FALSE(b->staticBlock);
    EXPECT_EQ(b->gemValue, 0);
    EXPECT_TRUE(b->isBussyFalling);
    EXPECT_FALSE(b->colliderEnabled());  // waiting below the tower, out of reach
    EXPECT_FALSE(b->colliderIsTrigger());
    EXPECT_EQ(b->ren, 0);
    EXPECT_TRUE(inStock(*tower, b));
    // Both lists are added up, so the check holds whichever stock took the pillow.
    const std::size_t count = tower->initialBlockList.size() + tower->remanentBlockList.size();
    b->SimulateDestroy(b->gameObject());  // a second return adds it once only
    EXPECT_EQ(tower->initialBlockList.size() + tower->remanentBlockList.size(), count);
    EXPECT_NE(tower->initialBlockList.front().get(), b);
}

TEST_F(MotionTest, RecolouringNeedsTwoPlayableColours) {
    // A single colour leaves nothing to change to, so both calls keep the colour and log a
    // message.
    makeTower(9, 1);
    Block* b = tower->blockAt(2, 2);
    const int colour = b->color;
    b->changeMaterial();
    b->swapMaterial();
    EXPECT_EQ(b->color, colour);
    EXPECT_TRUE(log_.contains("fewer than two playable colours"));
    tower->avalibleMaterials = 4;
    // Repeated because one change could differ by luck. If a change could land on the old colour
    // one time in four, twenty passes would miss it with a chance of about 0.3%.
    for (int i = 0; i < 20; ++i) {
        const int old = b->color;
        b->changeMaterial();
        EXPECT_NE(b->color, old);
        EXPECT_GE(b->color, 0);
        EXPECT_LT(b->color, 4);
    }
}

TEST_F(MotionTest, StaticWithoutEmptyBlockTemplateSkipsOnlyTheCopy) {
    makeTower(9);
    tower->emptyBlocks.clear();
    Block* b = tower->blockAt(3, 3);
    // Opened first, so that the closing done by setStatic can be seen. The flag, the colour and
    // the hidden mesh must also change although there is no template to copy.
    b->open = true;
    b->setStatic(false, false, true);
    EXPECT_TRUE(b->staticBlock);
    EXPECT_EQ(b->color, -1);
    EXPECT_FALSE(b->blockMesh->activeSelf());
    EXPECT_FALSE(b->open);
    EXPECT_TRUE(log_.contains("no empty-block template"));
}

}  // namespace
