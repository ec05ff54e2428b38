/*
 * Hands pillows straight to the tower's gathering calls, without a tap, and checks what joins the
 * selection and what is counted. The first group adds pillows one at a time and tells a firing in
 * one go from one split between gathering and opening. The second group gathers a whole colour and
 * follows the cool-down that keeps it out of new pillows. Both start from a level in play, and the
 * selection builds up across calls within a test.
 */
#include <gtest/gtest.h>

#include "power_up_fixture.h"
#include "powerups/power_up_codes.h"

namespace power_up_tests {
namespace {

using powerups::Area;

// Starts the goal at 5 and watches the challenge before any pillow is added, so a firing that
// counts reads 4 and one that has yet to count still reads 5.
class CollectorTest : public PowerUpTest {
protected:
    void SetUp() override {
        play();
        db().setWinCondition("pup1", 5);
        watchChallenge(WC::pup1);
    }
};

// Reached while nothing is selected yet, a power-up fires at once and in full: its goal,
// its challenge, its area.
TEST_F(CollectorTest, APowerUpReachedFirstFiresInFull) {
    Block* arrow = powerUpAt(4, 22, Kind::VerticalArrow, kA);
    tower().addBlockPowerUp(arrow);
    EXPECT_EQ(arrow->powerUp(), nullptr);
    EXPECT_EQ(arrow->stagedPowerUpType(), -1);
    EXPECT_EQ(arrow->color, kA);
    EXPECT_EQ(selection(), pillowsOf(Area::Column, 4, 22));
    EXPECT_EQ(goal("pup1"), 4);
    EXPECT_EQ(challenges(), 1);
    EXPECT_EQ(effects("updateConditionParticle"), 1);
}

// Reached once the selection holds pillows, it fires in two stages: the first gives the
// pillow its colour back and gathers its area, counting nothing; the second, when the
// pillow opens with the rest, lowers its goal but counts no challenge.
TEST_F(CollectorTest, APowerUpReachedLaterFiresInTwoStages) {
    // A plain pillow outside column 22 makes the selection non-empty, which alone switches the
    // arrow to two stages.
    tower().addBlockPowerUp(at(0, 5));
    Block* arrow = powerUpAt(4, 22, Kind::VerticalArrow, kA);
    tower().addBlockPowerUp(arrow);
    EXPECT_EQ(arrow->powerUp(), nullptr);
    EXPECT_EQ(arrow->stagedPowerUpType(), powerups::code::VerticalArrow) << "kept, still shown, until it opens";
    EXPECT_EQ(arrow->color, kA);
    // Order matters in this comparison: the earlier pillow stays in front and the column follows
    // it.
    std::vector<Block*> expected{at(0, 5)};
    for (Block* b : pillowsOf(Area::Column, 4, 22)) expected.push_back(b);
    EXPECT_EQ(selection(), expected);
    EXPECT_EQ(goal("pup1"), 5);
    EXPECT_EQ(challenges(), 0);
    EXPECT_EQ(clips("oilLampPU"), 0);

    // Opening the selection runs the second stage: the goal goes from 5 to 4 and the clip plays
    // only now.
    tower().fireActualChain();
    EXPECT_EQ(arrow->stagedPowerUpType(), -1);
    EXPECT_TRUE(arrow->open);
    EXPECT_EQ(goal("pup1"), 4);
    EXPECT_EQ(challenges(), 0);
    EXPECT_EQ(clips("oilLampPU"), 1);
    EXPECT_EQ(limit("moves"), 19);
}

TEST_F(CollectorTest, StaticPowerUpsAreTakenNotFiredAndFallingPillowsNeverJoin) {
    Block* fixed = powerUpAt(4, 22, Kind::HorizontalArrow, kA);
    fixed->staticBlock = true;
    tower().addBlockPowerUp(fixed);
    EXPECT_EQ(selection(), (std::vector<Block*>{fixed}));
    EXPECT_NE(fixed->powerUp(), nullptr) << "its power-up does not fire";
    EXPECT_EQ(goal("pup1"), 5);

    // Falling pillows are refused but still marked visited, so the selection keeps its one static
    // pillow.
    Block* fallingPowerUp = powerUpAt(6, 3, Kind::Bomb, kA);
    fallingPowerUp->isBussyFalling = true;
    Block* fallingPillow = at(6, 8);
    fallingPillow->isBussyFalling = true;
    tower().addBlockPowerUp(fallingPowerUp);
    tower().addBlockPowerUp(fallingPillow);
    EXPECT_EQ(selection().size(), 1u);
    EXPECT_NE(fallingPowerUp->powerUp(), nullptr);
    EXPECT_TRUE(fallingPowerUp->visited);
    EXPECT_TRUE(fallingPillow->visited);
}

// Each refusal is tested alone: clearing the mark on the first pillow leaves only its place in the
// selection to stop it, while the second is stopped by its mark only.
TEST_F(CollectorTest, AMarkedPillowOrOneAlreadySelectedIsNotTakenAgain) {
    Block* b = at(3, 3);
    tower().addBlockPowerUp(b);
    b->visited = false;
    tower().addBlockPowerUp(b);
    Block* marked = at(3, 4);
    marked->visited = true;
    tower().addBlockPowerUp(marked);
    EXPECT_EQ(selection(), (std::vector<Block*>{b}));
}

// --- The colour area -------------------------------------------------------------------------

class ColourAreaTest : public PowerUpTest {
protected:
    void SetUp() override { play(); }
    // Counts by original colour, because the current one can hold a code such as 98 or 99 instead.
    int inSpareRow(int colour) {
        int n = 0;
        for (int c = 0; c < tower().col; ++c) n += at(tower().ren - 1, c)->originalColor == colour ? 1 : 0;
        return n;
    }
};

TEST_F(ColourAreaTest, PowerUpObstacleStaticAndFallingPillowsNeverJoin) {
    // Eight pillows get the colour and four are then ruled out, leaving (0,1), (2,9), (5,14) and
    // (8,0).
    paintCells({{0, 1}, {0, 2}, {2, 9}, {5, 14}, {5, 15}, {5, 16}, {7, 28}, {8, 0}}, kA);
    powerUpAt(0, 2, Kind::HorizontalArrow, kA);       // carries a power-up (99)
    putObstacle(5, 15, WC::ice).hits = 1;              // under an obstacle (98)
    at(5, 15)->originalColor = kA;
    at(5, 16)->staticBlock = true;
    at(7, 28)->isBussyFalling = true;
    tower().selectColorBlockPowerUp(3, 3, kA, false);
    EXPECT_EQ(selectedSet(), (std::set<Block*>{at(0, 1), at(2, 9), at(5, 14), at(8, 0)}));
    EXPECT_EQ(selection().front(), at(0, 1)) << "row by row from the bottom";
    EXPECT_EQ(selection().back(), at(8, 0));
    EXPECT_EQ(tower().colorCoolDown, -1) << "no cool-down asked";
}

TEST_F(ColourAreaTest, APowerUpInTheCentreAimsTheAreaAtItsOwnColour) {
    paintCells({{1, 1}, {1, 2}}, kB);
    // This pillow has the colour passed in the call, so it would be selected if the centre's own
    // colour did not win.
    paintCells({{6, 6}}, kA);
    powerUpAt(4, 22, Kind::ColourPowerUp, kB);
    tower().selectColorBlockPowerUp(4, 22, kA, false);
    EXPECT_EQ(selectedSet(), (std::set<Block*>{at(1, 1), at(1, 2)}));
}

// The colour stays out of the pillows that come in for 3 s, and no pillow of it waits in
// the spawning row right after the blast.
TEST_F(ColourAreaTest, TheColourStaysOutOfNewPillowsForThreeSeconds) {
    const int spare = tower().ren - 1;
    // Every third column of 30 gives columns 0 to 27, hence at least 10 pillows.
    for (int c = 0; c < tower().col; c += 3) paint(spare, c, kA);
    ASSERT_GE(inSpareRow(kA), 10);
    Block* waiting = at(spare, 0);
    paintCells({{2, 2}, {2, 3}}, kA);
    tower().selectColorBlockPowerUp(2, 2, kA, true);
    EXPECT_EQ(tower().colorCoolDown, kA);
    EXPECT_EQ(inSpareRow(kA), 0);
    EXPECT_NE(at(spare, 0), waiting) << "a new pillow waits there";
    EXPECT_FALSE(at(spare, 0)->gameObject().activeSelf()) << "waiting pillows stay hidden";
    // Forty spawns go once round the 30 columns and on to column 9; a single pillow of another
    // colour would prove little.
    for (int i = 0; i < 40; ++i) {
        Block* fresh = tower().spawnBlock(spare, i % tower().col);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh->color, kA);
        fresh->gameObject().setActive(false);
    }
    // Brackets the 3 s: still on at 2.9 s, over by 3.1 s.
    runFor(2.9);
    EXPECT_EQ(tower().colorCoolDown, kA);
    runFor(0.2);
    EXPECT_EQ(tower().colorCoolDown, -1);
}

}  // namespace
}  // namespace power_up_tests
