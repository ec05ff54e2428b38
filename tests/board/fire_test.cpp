/*
 * Plays moves on a tower through simulated touches and checks what they leave behind: points,
 * moves, goals, combos, power-ups and the touch gate. A test starts a level with play, paints a
 * group of one colour, then taps it or holds a finger on it; pressing selects the group and
 * releasing fires it. Firing closes the gate, touchCoolDown, which is true while open and false
 * while closed. Tests that make a second move therefore run time until the gate is open again.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "hud/hud_texts.h"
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
    // The goal is the number of color1 pillows to open: after play(7, 10), a group of three leaves
    // 7. The level played is never below 2, while maxLevel is passed on unchanged, since it
    // decides which power-ups a group can leave.
    game::GameControll& play(int maxLevel = 7, int goal = 0, int moves = 20) {
        LevelSetUp s;
        s.level = std::max(2, maxLevel);
        s.maxLevel = maxLevel;
        s.goal = goal;
        s.moves = moves;
        return start(s);
    }
};

TEST_F(FireTest, TheComboLabelShowsOverTheLastPillowThenRisesAndFades) {
    play(7, 10);
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    // Read before the tap, because the tap opens the pillow and its face is then no longer at
    // rest.
    const engine::Vec3 lastFace = at(3, 23)->jumpPoint->transform().position();
    tapPillow(3, 22);
    EXPECT_EQ(label->shownText(), "X 3");
    const engine::Vec3 start = label->transform().position();
    EXPECT_NEAR(glm::length(start - lastFace), hud::VanishingLabel::TowardCamera, 0.02f) << "just in front of it";
    const engine::Vec3 camera = engine::Camera::main()->transform().position();
    EXPECT_LT(glm::length(camera - start), glm::length(camera - lastFace)) << "on the camera's side";
    const float textStart = label->textContainer->transform().position().y;
    // The extra 0.15 s carries the check past the end of the fade. From then on shownText is empty
    // while labelText still holds the last combo.
    runFor(hud::VanishingLabel::VanishSeconds + 0.15);
    EXPECT_EQ(label->shownText(), "") << "faded out";
    // The text has risen to the label's end place and grown by half.
    EXPECT_NEAR(label->textContainer->transform().position().y, label->finalPos->transform().position().y, 1e-3f);
    EXPECT_GT(label->textContainer->transform().position().y, textStart + 0.2f);
    EXPECT_NEAR(label->textContainer->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(label->labelText(), "X 3") << "the last combo is kept";
}

// Three pillows give 3 × 8.3 + 2 × 24 = 72.9, cut to 72. The score, the move and the goal are all
// settled at the release, before any time runs; only the gate needs time to reopen.
TEST_F(FireTest, TapOnAGroupOfThreeScoresSpendsOneMoveAndClosesTheGateForItsFall) {
    play(7, 10);
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    const int goal0 = db().winConditions.at("color1");
    tapPillow(3, 22);
    EXPECT_EQ(points(), 72);
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(db().winConditions.at("color1"), goal0 - 3);
    EXPECT_EQ(label->shownText(), "X 3");
    EXPECT_FALSE(huds().hitCoolDown) << "the moves counter's punch runs";
    EXPECT_EQ(hud::textOf(huds().actualPoints), "72");
    EXPECT_EQ(controller().numCombo, 1);
    EXPECT_EQ(controller().maxCombo, 3);
    EXPECT_TRUE(tower().selectedBlocks.empty());
    // (3 - 3 + 2) fall steps of 0.05 s from the release.
    EXPECT_FALSE(tower().touchCoolDown);
    // Two steps make 0.1 s, so the gate is looked at on both sides of it, at 0.07 s and at 0.12 s.
    runFor(0.07);
    EXPECT_FALSE(tower().touchCoolDown);
    runFor(0.05);
    EXPECT_TRUE(tower().touchCoolDown);
}

TEST_F(FireTest, GateOfATallGroupFollowsItsRows) {
    play(7, 10);
    paintCells({{3, 22}, {4, 22}, {5, 22}, {6, 22}}, kA);  // rows 3 to 6: (6 - 3 + 2) steps
    tapPillow(3, 22);
    EXPECT_EQ(limit("moves"), 19);
    // Five steps of 0.05 s make 0.25 s, so the gate is still closed at 0.22 s and open at 0.32 s.
    runFor(0.22);
    EXPECT_FALSE(tower().touchCoolDown);
    runFor(0.1);
    EXPECT_TRUE(tower().touchCoolDown);
}

TEST_F(FireTest, SameCellsTappedWhileTheMoveFallsOutSpendNothing) {
    play(7, 10);
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    Block* touched = at(3, 22);
    tapPillow(3, 22);
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 0.2));
    // The gate is open again (0.1 s after the release) and the three pillows are still
    // open in their cells until they fall out at 0.13 s.
    ASSERT_EQ(at(3, 22), touched);
    // Both conditions must hold here, otherwise the touches below would meet new pillows and prove
    // nothing about open ones.
    ASSERT_TRUE(touched->open);
    fingerDown(touched);
    EXPECT_TRUE(tower().selectedBlocks.empty());
    fingerUp();
    tapPillow(3, 21);
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(points(), 72);
    EXPECT_EQ(db().winConditions.at("color1"), 7);
}

// Two pillows are selected and marked, yet the release only removes the markers: no move is spent,
// nothing opens and the gate stays open.
TEST_F(FireTest, GroupBelowTheMinimumIsMarkedButDoesNothingOnRelease) {
    play();
    paintCells({{4, 21}, {4, 22}}, kA);
    fingerDown(at(4, 22));
    EXPECT_EQ(selection().size(), 2u);
    EXPECT_NE(at(4, 21)->selectionMarker.get(), nullptr);
    fingerUp();
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(tower().touchCoolDown);
    EXPECT_EQ(at(4, 21)->selectionMarker.get(), nullptr);
    EXPECT_FALSE(at(4, 21)->open);
    EXPECT_EQ(label->shownText(), "");
}

// With a minimum of 0 an empty selection would be large enough to fire. The release puts the
// minimum back to 1 and logs it, so touching nothing costs no move, while a single pillow now
// counts as a group worth 8 points.
TEST_F(FireTest, MinimumBelowOneCountsAsOne) {
    play(7, 10);
    tower().minimunNumBlockSelection = 0;
    // A finger on no pillow selects nothing, and its release plays nothing.
    engine::TouchInput::source().pointerDown(offTheTower());
    step(1);
    engine::TouchInput::source().pointerUp(offTheTower());
    step(1);
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_TRUE(log_.contains("below 1"));
    EXPECT_EQ(tower().minimunNumBlockSelection, 1);
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 0.5));
    tapPillow(4, 22);  // a lone pillow is a group now
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(points(), 8);
    EXPECT_EQ(label->labelText(), "X 1");
}

TEST_F(FireTest, TowerTurnedOffAndOnAgainTakesEachTouchOnce) {
    play(7, 10);
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
    // Taken while the tower is still on, so the same screen point can be pressed after it is
    // turned off.
    const engine::Vec2 onGroup = screenPointOf(at(4, 22));
    tower().gameObject().setActive(false);
    engine::TouchInput::source().pointerDown(onGroup);
    step(1);
    engine::TouchInput::source().pointerUp(onGroup);
    step(1);
    EXPECT_EQ(limit("moves"), 20) << "a tower turned off takes no touches";
    tower().gameObject().setActive(true);
    tapPillow(4, 22);
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(points(), 72);
    // One combo and one move spent show that turning the tower on again did not make it handle the
    // tap twice.
    EXPECT_EQ(controller().numCombo, 1);
}

struct PowerUpCase {
    const char* name;
    int maxLevel;
    std::vector<std::pair<int, int>> cells;  // the first is touched
    int kind;                                // -1: nothing left
};

class PowerUpLeft : public FireTest, public ::testing::WithParamInterface<PowerUpCase> {};

// Row 4 from column 18 on: 11 pillows reach column 28, so the row does not wrap past 29.
std::vector<std::pair<int, int>> rowOf(int n) {
    std::vector<std::pair<int, int>> v;
    for (int c = 0; c < n; ++c) v.push_back({4, 18 + c});
    return v;
}

const std::vector<std::pair<int, int>> kWide{{3, 20}, {3, 21}, {3, 22}, {3, 23}, {4, 23}};    // 2 rows, 4 columns
const std::vector<std::pair<int, int>> kStairs{{3, 20}, {4, 20}, {4, 21}, {5, 21}, {5, 22}};  // spans 2 and 2

// Both the group's size and maxLevel limit what is left. Eleven pillows earn the colour power-up
// at level 7, but only a bomb at 6 and an arrow at 4; four pillows earn nothing even at 7. The
// arrow is horizontal when the columns span more than the rows, and vertical on a tie.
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
    // Kept from before the tap, because a power-up arrives as a different pillow in the same cell,
    // and only comparing pointers shows the swap.
    Block* touched = at(r, col);
    tapPillow(r, col);
    EXPECT_EQ(limit("moves"), 19);
    Block* now = at(r, col);
    if (c.kind < 0) {
        EXPECT_EQ(now, touched);
        EXPECT_EQ(now->powerUpType(), -1);
        return;
    }
    ASSERT_NE(now, touched);
    EXPECT_EQ(now->powerUpType(), powerups::codeOfTemplate(c.kind));
    // The new pillow does not take the group's colour as its own: color is 99, and the group's
    // colour is kept as the target.
    EXPECT_EQ(now->color, 99);
    EXPECT_EQ(now->powerUpColorTarget(), kA);
    EXPECT_TRUE(touched->isDetachableDummy);
    // The power-up stays in its cell once the move has settled.
    runFor(1.0);
    EXPECT_GE(at(r, col)->powerUpType(), 0);
}

TEST_F(FireTest, SandClockNextToTheGroupAddsThreeMovesAndCountsItsGoal) {
    play(7, 10);
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    putObstacle(4, 22, WC::sandClock);
    // The goal of one clock falls to 0 because the clock opens along with its neighbours. It also
    // counts as a fourth pillow: 4 × 8.3 + 3 × 24 = 105.2, cut to 105.
    db().setWinCondition("sandClocks", 1);
    tapPillow(3, 22);
    EXPECT_EQ(limit("moves"), 20 + 3 - 1);  // three moves more, one spent
    EXPECT_EQ(db().winConditions.at("sandClocks"), 0);
    EXPECT_EQ(points(), 105);               // four pillows opened
}

TEST_F(FireTest, ObstacleWithHitsLeftDoesNotOpenButTakesItsSlot) {
    play(7, 10);
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    // Three hits to begin with, so a single neighbouring group leaves two. The obstacle stays
    // closed and its goal stays at 1, but the points are those of four pillows, not three.
    WC& bricks = putObstacle(4, 22, WC::lego, 3);
    db().setWinCondition("legos", 1);
    tapPillow(3, 22);
    EXPECT_EQ(bricks.hits, 2);
    EXPECT_FALSE(at(4, 22)->open);
    EXPECT_EQ(db().winConditions.at("legos"), 1);
    EXPECT_EQ(db().winConditions.at("color1"), 7);
    EXPECT_EQ(points(), 105);  // it still counts in the points
}

// An arrow tapped in the eight-ball's row hits the ball: the ball's chance is spent unless
// the ball was made safe first, as the power-ups do before their hits.
TEST_F(FireTest, EightBallHitByAnArrowSpendsItsChanceUnlessProtected) {
    for (const bool safe : {false, true}) {
        SCOPED_TRACE(safe ? "protected" : "unprotected");
        // The first pass has already spent a move and a chance, so the second needs a new run to
        // start from the same numbers.
        if (safe) freshRun();
        play();
        WC& ball = putObstacle(4, 26, WC::pool8, 2);
        db().setLooseCondition("pool8s", 2);
        if (safe) at(4, 26)->setSafeAction();
        EXPECT_EQ(ball.safeAction, safe);
        at(4, 22)->setPowerUp(powerups::blockPowerUp::HorizontalArrow, kA);
        tapPillow(4, 22);
        runFor(0.5);  // the arrow's chain fires after its delay
        EXPECT_EQ(limit("moves"), 19);
        EXPECT_EQ(limit("pool8s"), safe ? 2 : 1);
    }
}

// The letter names the side of the neighbour that faces the group: the pillow above gets 'd', the
// one below 'u', the left one 'r' and the right one 'l'. Diagonal neighbours are left out, which
// gives 3 + 3 + 1 + 1 = 8. Executing the hit resets the letter to 'n' and holds animateBlock false
// until the punch ends.
TEST_F(FireTest, CollateralMarksBySide) {
    play();
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
    fingerDown(at(4, 22));
    tower().findColateralVFXBlocks();
    EXPECT_EQ(at(5, 22)->colateralHit, 'd');
    EXPECT_EQ(at(3, 22)->colateralHit, 'u');
    EXPECT_EQ(at(4, 20)->colateralHit, 'r');
    EXPECT_EQ(at(4, 24)->colateralHit, 'l');
    EXPECT_EQ(tower().colateralVFXBlocks.size(), 8u);  // three above, three below, one each side
    tower().executeColateralHit();
    EXPECT_EQ(at(5, 22)->colateralHit, 'n');
    EXPECT_FALSE(at(5, 22)->animateBlock);
    runFor(0.3);
    EXPECT_TRUE(at(5, 22)->animateBlock);  // the punch has ended
}

// The table fits n × 8.3 + (n - 1) × 24 with the fraction cut off: one pillow gives 8.3, so 8, and
// five give 41.5 + 96 = 137.5, so 137.
TEST_F(FireTest, PointsOfAGroup) {
    play();
    const std::pair<int, int> table[] = {{1, 8}, {3, 72}, {5, 137}, {10, 299}};
    for (auto [blocks, expected] : table) {
        EXPECT_EQ(static_cast<int>(db().calcComboValue(blocks)), expected) << blocks;
    }
}

TEST_F(FireTest, PillowListedTwiceOpensOnce) {
    play();
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
    fingerDown(at(4, 22));
    tower().selectedBlocks.emplace_back(at(4, 21));  // a power-up area covering the group again
    Block* twice = at(4, 21);
    tower().fireActualChain();
    EXPECT_TRUE(twice->open);
    // The repeated entry is not scored either: four entries would have given 105.
    EXPECT_EQ(points(), 72);
}

// Firing with nothing selected must return without spending a move or counting a combo.
TEST_F(FireTest, EmptySelectionFiresNothing) {
    play();
    tower().resetSelection();
    tower().fireActualChain();
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_EQ(controller().numCombo, 0);
}

// A lone power-up tapped fires although it is below the minimum; the gate stays closed for
// the fall steps of its code.
TEST_F(FireTest, PowerUpTapClosesTheGateByItsKind) {
    // The second value is how long the gate stays closed, in seconds. It is checked 0.06 s before
    // that time, then given up to 0.5 s to open.
    const std::pair<int, double> table[] = {{powerups::blockPowerUp::HorizontalArrow, 0.85},
                                            {powerups::blockPowerUp::VerticalArrow, 1.1},
                                            {powerups::blockPowerUp::ColourPowerUp, 1.5}};
    bool first = true;
    for (auto [kind, seconds] : table) {
        SCOPED_TRACE(kind);
        if (!first) freshRun();
        first = false;
        play(7, 200);
        paint(4, 22, kA);  // a power-up's pillow is of the colour of the group that made it
        at(4, 22)->setPowerUp(kind, kA);
        tapPillow(4, 22);
        EXPECT_FALSE(tower().touchCoolDown);
        runFor(seconds - 0.06);
        EXPECT_FALSE(tower().touchCoolDown);
        ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 0.5));
        EXPECT_EQ(limit("moves"), 19);
    }
}

// Power-ups and boosters fire the selection after a delay by their code.
TEST_F(FireTest, DelayedFiringWaitsByTheCode) {
    // Codes 1 and 33 wait 0.31 s, codes 4, 7 and 8 a full second. The selection has to survive the
    // wait, since it is what gets fired at the end.
    const std::pair<int, double> table[] = {{1, 0.31}, {33, 0.31}, {4, 1.0}, {7, 1.0}, {8, 1.0}};
    bool first = true;
    for (auto [code, delay] : table) {
        SCOPED_TRACE(code);
        if (!first) freshRun();
        first = false;
        play(7, 10);
        paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
        // The finger stays down during the wait, because a release would fire the group at once.
        // When it is lifted at the end the selection is already empty, so no second move is spent.
        fingerDown(at(4, 22));
        ASSERT_EQ(selection().size(), 3u);
        tower().fireActualChainDelayed(code);
        runFor(delay - 0.05);
        EXPECT_EQ(limit("moves"), 20);
        EXPECT_EQ(selection().size(), 3u);
        runFor(0.1);
        EXPECT_EQ(limit("moves"), 19);
        EXPECT_EQ(points(), 72);
        EXPECT_TRUE(selection().empty());
        fingerUp();
        EXPECT_EQ(limit("moves"), 19);
    }
}

// --- A whole level ---------------------------------------------------------------------------

// Stars by the level's thresholds (1000, 2000, 3000 points).
int starsFor(int points) { return points >= 3000 ? 3 : points >= 2000 ? 2 : points >= 1000 ? 1 : 0; }

// 32 pillows: four rows of eight, the touched one in view.
std::vector<std::pair<int, int>> bigBlock() {
    std::vector<std::pair<int, int>> v;
    for (int r = 3; r <= 6; ++r) {
        for (int c = 18; c <= 25; ++c) v.push_back({r, c});
    }
    return v;
}

TEST_F(FireTest, LevelPlayedToAWin) {
    game::GameControll& gc = play(7, 35, 20);
    // The goal of 35 is exactly the two groups played below, 32 and 3 pillows, so the second tap
    // wins the level.
    paintCells(bigBlock(), kA);
    tapPillow(4, 21);
    ASSERT_EQ(points(), 1009);  // 32 × 8.3 + 31 × 24
    EXPECT_EQ(gc.stars, 1) << "the points of the move passed the first threshold";
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 2.0));
    // The tower has to come to rest before the next group is painted, since pillows that still
    // fall would carry the colour out of its cells.
    runFor(1.0);
    settle();
    paintCells({{4, 27}, {4, 28}, {4, 29}}, kA);
    tapPillow(4, 28);
    EXPECT_EQ(db().winConditions.at("color1"), 0);
    EXPECT_EQ(points(), 1009 + 72);
    EXPECT_EQ(limit("moves"), 18);
    ASSERT_TRUE(runUntil([&] { return gc.stop; }, 5.0));
    ASSERT_TRUE(runUntil([&] { return gc.winSecuenceFire; }, 4.0)) << "the win show begins";
    EXPECT_TRUE(tower().endSecuence);
    EXPECT_TRUE(db().winConditionsAchived());
    EXPECT_GT(gc.stars, 0);
    EXPECT_EQ(gc.stars, starsFor(points()));
    EXPECT_EQ(gc.numCombo, 2);
    EXPECT_EQ(gc.maxCombo, 32);
    // The total is 32 + 3 = 35, and the middle value is 35 / 2 moves with the fraction cut, 17.
    EXPECT_EQ(gc.totalCombo, 35);
    EXPECT_EQ(gc.midCombo, 17);
}

TEST_F(FireTest, LevelPlayedToALossByMoves) {
    game::GameControll& gc = play(7, 50, 2);
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    // Painted in advance in columns 26 to 28, which the first group in columns 21 to 23 does not
    // share.
    paintCells({{6, 26}, {6, 27}, {6, 28}}, kA);
    tapPillow(3, 22);
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
    runFor(0.5);
    tapPillow(6, 27);
    EXPECT_EQ(limit("moves"), 0);
    // Two groups of three leave 50 - 6 = 44 to go with no moves left, so the level must end as a
    // loss.
    EXPECT_EQ(db().winConditions.at("color1"), 44);
    // No third move: touches wait for a move left.
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
    settle();
    paintCells({{5, 20}, {5, 21}, {5, 22}}, kA);
    fingerDown(at(5, 21));
    EXPECT_TRUE(tower().selectedBlocks.empty());
    fingerUp();
    ASSERT_TRUE(runUntil([&] { return gc.stop; }, 6.0));
    EXPECT_FALSE(db().winConditionsAchived());
    EXPECT_TRUE(db().looseConditionsAchived());
    EXPECT_FALSE(gc.winSecuenceFire);
    // Two groups at 72 points make 144, far below the 1000 needed for the first star.
    EXPECT_EQ(points(), 144);
    EXPECT_EQ(db().winConditions.at("color1"), 44);
    EXPECT_EQ(gc.stars, 0);
    EXPECT_EQ(gc.stars, starsFor(points()));
}

}  // namespace
