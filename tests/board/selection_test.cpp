/*
 * Plays moves on a painted tower through the input layer and checks what gets selected, when the
 * move fires and what it costs and scores. Three ways of playing are covered: tapping a colour
 * group, swiping a path pillow by pillow, and swapping two neighbours. A finger-down builds or
 * extends the selection, and lifting the finger fires or drops it; a swipe can also end early by
 * leaving the tower or making a wrong step. A fired move closes the touch gate, touchCoolDown, so
 * tests that play a second move wait for it to turn true again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "effects/gem.h"
#include "moves_fixture.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"
#include "shell/sound_control.h"

namespace {

using board::Block;
using moves_tests::MovesTest;
using WC = obstacles::WinCondition;
using Cells = std::vector<std::pair<int, int>>;

// Levels with a goal the moves do not reach, so that they go on after each move.
class LongLevelTest : public MovesTest {
protected:
    // A goal of 50 is far above the few pillows a test removes, so the level does not end between
    // moves.
    static LevelSetUp longLevel() {
        LevelSetUp s;
        s.goal = 50;
        return s;
    }
};

class SelectionTest : public LongLevelTest {
protected:
    void SetUp() override { start(longLevel()); }
};

// From (4, 22) the fill goes left to (4, 21), then right to (4, 23). That pillow's up step finds
// (5, 23), whose left step finds (5, 22), so (5, 22) comes before (3, 22) and after (5, 23),
// although it touches the start.
TEST_F(SelectionTest, TapFillsDepthFirstLeftRightUpDown) {
    // A plus shape around (4, 22) and one more pillow above its right arm.
    paintCells({{4, 22}, {4, 21}, {4, 23}, {5, 22}, {3, 22}, {5, 23}}, kA);
    fingerDown(at(4, 22));
    const std::vector<Block*> expected{at(4, 22), at(4, 21), at(4, 23), at(5, 23), at(5, 22), at(3, 22)};
    EXPECT_EQ(selection(), expected);
    // The sizes are spans, not counts: columns 21 to 23 give 2 and rows 3 to 5 give 2, while the
    // minimum and maximum are the rows themselves.
    EXPECT_EQ(tower().hSelectSize, 2);
    EXPECT_EQ(tower().vSelectSize, 2);
    EXPECT_EQ(tower().minSelectSize, 3);
    EXPECT_EQ(tower().maxSelectSize, 5);
    for (Block* b : expected) {
        EXPECT_TRUE(b->visited);
        EXPECT_NE(b->selectionMarker.get(), nullptr);
    }
    EXPECT_EQ(tower().lastSelectedBlock.get(), at(4, 22));
    // The move opens them in that order, 0.01 s apart.
    fingerUp();
    for (std::size_t i = 1; i < expected.size(); ++i) {
        EXPECT_LT(expected[i - 1]->actualDelayToOpen, expected[i]->actualDelayToOpen) << i;
    }
}

TEST_F(SelectionTest, GroupAcrossTheSeamIsOneGroupWithItsTrueWidth) {
    // Columns 29 and 0 are neighbours on the 30-column ring, so the width is 1 and not 29.
    paintCells({{4, 29}, {4, 0}}, kA);
    fingerDown(at(4, 29));
    EXPECT_EQ(selection().size(), 2u);
    EXPECT_EQ(tower().hSelectSize, 1);
    fingerUp();  // two are too few: nothing happens
    EXPECT_EQ(limit("moves"), 20);
    // With these the group covers columns 28, 29, 0 and 1, a width of 3, and rows 4 and 5, a
    // height of 1. Five pillows score 137.
    paintCells({{4, 28}, {4, 1}, {5, 0}}, kA);
    fingerDown(at(4, 0));
    EXPECT_EQ(selection().size(), 5u);
    EXPECT_EQ(tower().hSelectSize, 3);
    EXPECT_EQ(tower().vSelectSize, 1);
    // The pointer is kept before the release, because the cell holds a different pillow
    // afterwards.
    Block* touched = at(4, 0);
    fingerUp();
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(points(), 137);
    // Wider than tall: the group leaves a horizontal arrow where it was touched.
    ASSERT_NE(at(4, 0), touched);
    EXPECT_EQ(at(4, 0)->powerUpType(), powerups::code::HorizontalArrow);
}

TEST_F(SelectionTest, ObstaclesNextToTheGroupAreGatheredNotSelected) {
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
    putObstacle(5, 22, WC::ice);              // above: accepts any colour
    putObstacle(4, 24, WC::ballon);           // beside: balloons never take a group's hit
    putObstacle(4, 20, WC::bbomb);            // a count-down bomb keeps its pillow playable
    // The background gives this cell colour 2, so it has to be recoloured to join the three
    // painted pillows and make four.
    at(4, 20)->color = kA;
    fingerDown(at(4, 22));
    EXPECT_EQ(selection().size(), 4u);  // the bomb's pillow is part of the group
    ASSERT_EQ(tower().conditionList.size(), 1u);
    EXPECT_EQ(tower().conditionList[0].get(), at(5, 22));
    EXPECT_TRUE(tower().isPlayableBlock(4, 20));
    EXPECT_FALSE(tower().isPlayableBlock(5, 22));
}

// Two pillows are marked for the player, but the ice above them stays out of conditionList because
// a group this small cannot fire.
TEST_F(SelectionTest, GroupBelowTheMinimumIsMarkedButGathersNoObstacles) {
    paintCells({{4, 21}, {4, 22}}, kA);
    putObstacle(5, 22, WC::ice);
    fingerDown(at(4, 22));
    EXPECT_EQ(selection().size(), 2u);
    EXPECT_NE(at(4, 21)->selectionMarker.get(), nullptr);
    EXPECT_TRUE(tower().conditionList.empty());
}

TEST_F(SelectionTest, SecondTouchOnTheSamePillowChangesNothingAnotherReplaces) {
    paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
    paintCells({{6, 20}, {6, 21}, {6, 22}, {6, 23}}, kB);
    fingerDown(at(3, 22));
    // Each held frame sends another touch-down for the same pillow. If that restarted the fill or
    // toggled the pillow, the count would not stay at 3.
    holdOn(at(3, 22), 3);  // the held finger keeps touching the same pillow
    EXPECT_EQ(selection().size(), 3u);
    fingerMoveTo(at(6, 21));  // the finger slid away before the camera took it as a drag
    EXPECT_EQ(selection().size(), 4u) << "touch-down on another pillow replaces the group";
    EXPECT_EQ(at(3, 21)->selectionMarker.get(), nullptr);  // the old group lost its markers
    EXPECT_FALSE(at(3, 21)->visited);
}

// Four touches in turn: a static pillow, an open one, a neighbour of the open one, and a pillow
// while the gate is closed. None of them may use up a move, hence the full 20 at the end.
TEST_F(SelectionTest, StaticFallingOpenAndClosedGateStartNothing) {
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
    at(4, 22)->staticBlock = true;
    fingerDown(at(4, 22));
    EXPECT_TRUE(selection().empty());
    fingerUp();
    at(4, 22)->staticBlock = false;
    at(4, 22)->open = true;  // a pillow of the move still playing out
    fingerDown(at(4, 22));
    EXPECT_TRUE(selection().empty());
    fingerUp();
    // The fill cannot pass the open pillow at column 22, so column 23 is never reached and one
    // pillow is selected, too few to fire.
    fingerDown(at(4, 21));  // and it stops the fill
    EXPECT_EQ(selection().size(), 1u);
    fingerUp();
    at(4, 22)->open = false;
    tower().touchCoolDown = false;
    fingerDown(at(4, 23));
    EXPECT_TRUE(selection().empty());
    fingerUp();
    EXPECT_EQ(limit("moves"), 20);
}

TEST_F(SelectionTest, NoTouchesBeforeTheStartAfterTheEndOrWithoutMoves) {
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
    struct Case {
        const char* name;
        bool started;
        int moves;
        bool pickAutomatically;
        bool stopped;
    };
    // Each row breaks exactly one condition and leaves the other three fit for play, so a
    // selection that appears points to the one check that failed.
    const Case cases[] = {{"before the start", false, 5, false, false},
                          {"no move left", true, 0, false, false},
                          {"picking by itself", true, 5, true, false},
                          {"after the end", true, 5, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller().gameStarted = c.started;
        db().looseConditions["moves"] = c.moves;
        tower().pickAutomatically = c.pickAutomatically;
        controller().stop = c.stopped;
        fingerDown(at(4, 22));
        EXPECT_TRUE(selection().empty());
        fingerUp();
    }
    // With all four conditions put back the same tap works, which shows that the empty selections
    // came from the conditions and not from the pillows. The move takes the count from 5 to 4.
    controller().gameStarted = true;
    db().looseConditions["moves"] = 5;
    tower().pickAutomatically = false;
    controller().stop = false;
    fingerDown(at(4, 22));
    EXPECT_EQ(selection().size(), 3u);
    fingerUp();
    EXPECT_EQ(limit("moves"), 4);
}

// Five clips make a cycle of eight notes, since n4 and n0 each sound once per cycle; a ninth call
// would give n0 again.
TEST_F(SelectionTest, SoundScaleRunsUpAndDownWithoutRepeatingEnds) {
    tower().resetSelection();
    std::vector<std::string> notes;
    for (int i = 0; i < 8; ++i) notes.push_back(tower().nextScaleClip());
    EXPECT_EQ(notes, (std::vector<std::string>{"n0", "n1", "n2", "n3", "n4", "n3", "n2", "n1"}));
    // Each pillow a fill adds plays one note; the end of the selection starts over.
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kA);
    // Three pillows play n0, n1 and n2, leaving the index at 3. The release puts both the index
    // and its direction back to the start, so the next selection begins at n0 going up.
    fingerDown(at(4, 22));
    EXPECT_EQ(tower().audioScaleIndex, 3);
    fingerUp();
    EXPECT_EQ(tower().audioScaleIndex, 0);
    EXPECT_EQ(tower().audioScaleIncrement, 1);
}

TEST_F(SelectionTest, ResetVisitsClearsTheRowsAsked) {
    paintCells({{0, 3}, {1, 3}, {2, 3}}, kA);
    fingerDown(at(0, 3));
    // The argument is the first row left alone: 2 clears rows 0 and 1, and 0 clears nothing.
    tower().resetVisits(2);
    EXPECT_FALSE(at(0, 3)->visited);
    EXPECT_FALSE(at(1, 3)->visited);
    EXPECT_TRUE(at(2, 3)->visited);
    tower().resetVisits(0);
    EXPECT_TRUE(at(2, 3)->visited);
}

TEST_F(SelectionTest, FingerPicksThePillowUnderItWhereverTheViewTurned) {
    // Columns on the far side: the view turns to them as a player's drag would.
    for (const int c : {7, 22}) {
        SCOPED_TRACE(c);
        paintCells({{5, c - 1}, {5, c}, {5, c + 1}}, kA);
        Block* target = at(5, c);
        fingerDown(target);
        EXPECT_EQ(tower().lastSelectedBlock.get(), target);
        EXPECT_EQ(selection().size(), 3u);
        fingerUp();
        // The second move would be ignored while the gate is closed, and settling lets the first
        // one finish before the next column is painted.
        ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
        settle();
    }
    // Two groups of three score 72 each.
    EXPECT_EQ(points(), 144);
}

// The pillows in the arrow's column get markers but stay out of the selection, so the list holds
// only the arrow itself. The release clears those markers at once and closes the gate, while the
// arrow's own effect comes later.
TEST_F(SelectionTest, TapOnAPowerUpPreviewsItsAreaAndKeepsOnlyThePowerUpsSelected) {
    at(4, 22)->setPowerUp(powerups::blockPowerUp::VerticalArrow, kA);
    fingerDown(at(4, 22));
    EXPECT_EQ(selection(), (std::vector<Block*>{at(4, 22)}));
    EXPECT_NE(at(2, 22)->selectionMarker.get(), nullptr) << "the column the arrow hits is marked";
    EXPECT_EQ(at(4, 21)->selectionMarker.get(), nullptr);
    fingerUp();
    EXPECT_FALSE(tower().touchCoolDown);
    EXPECT_EQ(at(2, 22)->selectionMarker.get(), nullptr);
    runFor(0.5);  // the arrow's chain fires after its delay
    EXPECT_EQ(limit("moves"), 19);
}

// --- Swipe paths ---------------------------------------------------------------------------

class SwipeTest : public MovesTest {
protected:
    // The path is an L of five pillows: four along row 4, then one step up at column 23. The cell
    // to the right of the corner gets the second colour, so a test can run straight on into a
    // colour change.
    void SetUp() override {
        LevelSetUp s;
        s.rules = Rules::Conquer;
        start(s);
        paintCells(path(), kA);
        paint(4, 24, kB);
    }
    static Cells path() { return {{4, 20}, {4, 21}, {4, 22}, {4, 23}, {5, 23}}; }
};

// The move limit reads -1 before and after the swipe, so this level has no count to run down. A
// path of five scores the same 137 as a tapped group of five.
TEST_F(SwipeTest, ClimbingLevelCountsNoMovesAndTakesPaths) {
    EXPECT_EQ(limit("moves"), -1);
    swipeCells(path());
    EXPECT_EQ(points(), 137);
    EXPECT_EQ(controller().numCombo, 1);
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(limit("moves"), -1);
    EXPECT_FALSE(tower().touchCoolDown);  // the release closes the gate for the path's rows
    EXPECT_FALSE(controller().stop);
}

TEST_F(SwipeTest, ClimbingLevelCountsItsColourGoalsByPath) {
    LevelSetUp s;
    s.rules = Rules::Conquer;
    s.goal = 10;
    // SetUp has already started a level without this goal, so the run is made fresh before
    // starting again with it.
    freshRun();
    start(s);
    EXPECT_EQ(db().winConditions.at("color1"), 10);
    paintCells(path(), kA);
    swipeCells(path());
    // Five painted pillows take the goal from 10 to 5, so the level is not yet won.
    EXPECT_EQ(db().winConditions.at("color1"), 5);
    EXPECT_EQ(points(), 137);
    EXPECT_FALSE(db().winConditionsAchived());
}

TEST_F(SwipeTest, StraightStepsBuildThePathAndLeavingTheTowerFiresIt) {
    slideThrough(path());
    std::vector<Block*> expected;
    for (auto [r, c] : path()) expected.push_back(at(r, c));
    EXPECT_EQ(selection(), expected);
    fingerMoveOff();
    EXPECT_EQ(points(), 137);
    EXPECT_TRUE(selection().empty());
    // The path already fired when the finger left the tower; lifting it afterwards must not score
    // a second time, so the points stay at 137.
    fingerUp();
    EXPECT_EQ(points(), 137);
}

// Two pillows are below the minimum, so leaving the tower clears them without points or a combo.
TEST_F(SwipeTest, ShortPathIsDiscardedWhenTheFingerLeaves) {
    slideThrough({{4, 20}, {4, 21}});
    fingerMoveOff();
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(selection().empty());
    fingerUp();
    EXPECT_EQ(controller().numCombo, 0);
}

TEST_F(SwipeTest, DiagonalOrDistantStepEndsThePath) {
    // From (4, 21) to (5, 22) both the row and the column change, so the step is not straight and
    // the path ends.
    slideThrough({{4, 20}, {4, 21}, {5, 22}});  // diagonal: a path of 2 is too short, nothing fires
    EXPECT_TRUE(selection().empty());
    fingerUp();
    EXPECT_EQ(points(), 0);
    // The first path did not fire, so the gate is still open and the same pillows can be used
    // again at once. Column 26 is four away from column 22, which ends the path of three for 72
    // points.
    slideThrough({{4, 20}, {4, 21}, {4, 22}, {4, 26}});  // a jump: the path of 3 fires
    EXPECT_EQ(points(), 72);
    fingerUp();
}

TEST_F(SwipeTest, ColourChangeNeedsTheChainPowerUpAndSteppingBackGivesItBack) {
    // Column 24 has the other colour. It is not added; the three pillows before it fire instead.
    slideThrough({{4, 21}, {4, 22}, {4, 23}, {4, 24}});  // another colour without the chain power-up
    EXPECT_EQ(points(), 72);
    EXPECT_TRUE(selection().empty());
    fingerUp();
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
    settle();

    // The second half uses row 6 because row 4 has just been played. Stepping onto the other
    // colour at (6, 23) spends one of the 4 chain uses; sliding back removes that pillow and
    // returns the use, so the counter goes 4, 3, 4.
    controller().actualChainCounter = 4;
    paintCells({{6, 20}, {6, 21}, {6, 22}}, kA);
    paint(6, 23, kB);
    slideThrough({{6, 20}, {6, 21}, {6, 22}, {6, 23}});
    EXPECT_EQ(selection().size(), 4u);
    EXPECT_EQ(controller().actualChainCounter, 3);
    fingerMoveTo(at(6, 22));  // back over the change
    EXPECT_EQ(selection().size(), 3u);
    EXPECT_EQ(controller().actualChainCounter, 4);
    EXPECT_EQ(tower().lastSelectedBlock.get(), at(6, 22));
    EXPECT_FALSE(at(6, 23)->alreadySelected);
    fingerUp();
}

// The path runs 28, 29, 0, a width of 2 across the seam. Columns 29 and 0 count as adjacent, while
// 27 and 29 have a column between them.
TEST_F(SwipeTest, PathWrapsAcrossTheSeam) {
    paintCells({{5, 28}, {5, 29}, {5, 0}}, kA);
    slideThrough({{5, 28}, {5, 29}, {5, 0}});
    EXPECT_EQ(selection().size(), 3u);
    EXPECT_EQ(tower().hSelectSize, 2);
    EXPECT_TRUE(tower().isAdjacent(at(5, 29), at(5, 0)));
    EXPECT_FALSE(tower().isAdjacent(at(5, 27), at(5, 29)));
    fingerUp();
    EXPECT_EQ(points(), 72);
}

TEST_F(SwipeTest, EachStepPlaysTheNextNoteOfTheScale) {
    Cells eight;
    for (int c = 18; c <= 25; ++c) eight.push_back({3, c});
    paintCells(eight, kA);
    shell::SoundControl* sound = controller().soundControll.get();
    ASSERT_NE(sound, nullptr);
    // Clips played before the swipe would otherwise be counted among its notes.
    sound->playedClips.clear();
    // Eight frames on each pillow last about 0.13 s, longer than the 0.1 s gap between notes. With
    // fewer, some steps would be silent and the list would come up short.
    slideThrough(eight, 8);  // a note may sound every 0.1 s
    std::vector<std::string> notes;
    for (const std::string& clip : sound->playedClips) {
        // Only the two-letter clips that the fixture put in the scale are kept; other sounds of
        // the move are skipped.
        if (clip.size() == 2 && clip[0] == 'n') notes.push_back(clip);
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"n0", "n1", "n2", "n3", "n4", "n3", "n2", "n1"}));
    fingerUp();
}

// Gems of a climbing move: the highest pillow of each column of the path keeps its value (its
// row above the path's lowest, from 1), those under it lose theirs; the label shows the
// highest.
struct GemCase {
    const char* name;
    Cells path;
    // Entries match the path by index, so both lists need the same length.
    std::vector<int> gems;  // per pillow of the path, 0 for none
    int label;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of raw
// bytes.
void PrintTo(const GemCase& c, std::ostream* os) { *os << c.name; }

class GemRule : public SwipeTest, public ::testing::WithParamInterface<GemCase> {};

// A value is the pillow's row minus the path's lowest row, plus 1. Going up from row 3, the pillow
// in row 5 gets 5 - 3 + 1 = 3; going down from row 6 to 4, the first gets 3 and the last still
// shows 1. On a flat path each pillow is alone in its column and gets 1.
INSTANTIATE_TEST_SUITE_P(
    ByPathShape, GemRule,
    ::testing::Values(GemCase{"Up", {{3, 22}, {4, 22}, {5, 22}}, {0, 0, 3}, 3},
                      GemCase{"Down", {{6, 22}, {5, 22}, {4, 22}}, {3, 0, 1}, 3},
                      GemCase{"Flat", {{6, 20}, {6, 21}, {6, 22}}, {1, 1, 1}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(GemRule, HighestPillowOfEachColumnKeepsItsValue) {
    const GemCase& c = GetParam();
    paintCells(c.path, kA);
    // The pillows are remembered before the swipe, since a cell may hold another pillow once the
    // move has fired.
    std::vector<Block*> pillows;
    for (auto [r, col] : c.path) pillows.push_back(at(r, col));
    swipeCells(c.path);
    EXPECT_EQ(label->labelText(), "X " + std::to_string(c.label));
    runFor(0.3);  // the gems come out once the pillows have opened
    for (std::size_t i = 0; i < pillows.size(); ++i) {
        engine::GameObject* gem = pillows[i]->gemInstance.get();
        if (c.gems[i] == 0) {
            EXPECT_EQ(gem, nullptr) << i;
            continue;
        }
        ASSERT_NE(gem, nullptr) << i;
        EXPECT_EQ(gem->getComponent<effects::Gem>()->value, c.gems[i]) << i;
    }
}

// --- Match swaps ---------------------------------------------------------------------------

class MatchTest : public LongLevelTest {
protected:
    void SetUp() override {
        start(longLevel());
        // The override comes after start because the tower belongs to the level that start builds.
        tower().gameplayOverride = board::TowerControll::Match;
    }
};

// Columns 20 to 25 read B B A B A A before the swap and B B B A A A after it, so both swapped
// pillows complete a group of three.
TEST_F(MatchTest, SwapThatCompletesBothSidesSelectsBothGroupsAndFires) {
    paint(4, 22, kA);                          // first touched
    paint(4, 23, kB);                          // its neighbour
    paintCells({{4, 24}, {4, 25}}, kA);        // A completes on the right after the swap
    paintCells({{4, 21}, {4, 20}}, kB);        // B completes on the left
    Block* first = at(4, 22);
    Block* second = at(4, 23);
    tapPillow(4, 22);
    EXPECT_EQ(tower().firstMatch.get(), first);
    EXPECT_NE(second->selectionMarker.get(), nullptr);  // its swap options are marked
    fingerDown(second);
    EXPECT_EQ(at(4, 23), first);
    EXPECT_EQ(at(4, 22), second);
    EXPECT_EQ(tower().matchState, 1);
    EXPECT_EQ(selection().size(), 6u);
    fingerUp();
    // Both groups count as one move and one combo of six, not as two combos of three.
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(points(), static_cast<int>(db().calcComboValue(6)));
    EXPECT_EQ(tower().firstMatch.get(), nullptr);
    EXPECT_FALSE(tower().touchCoolDown);  // closed for 2 s
    // Checking at 1.9 s and again at 2.1 s pins the closing time down from both sides.
    runFor(1.9);
    EXPECT_FALSE(tower().touchCoolDown);
    runFor(0.2);
    EXPECT_TRUE(tower().touchCoolDown);
}

// After the swap, colour A fills columns 23 to 25. The B pillow in column 22 has only background
// colours beside it, so it is left out and three pillows score 72.
TEST_F(MatchTest, OneSidedSwapSelectsOnlyThatSide) {
    paint(4, 22, kA);
    paint(4, 23, kB);
    paintCells({{4, 24}, {4, 25}}, kA);
    tapPillow(4, 22);
    fingerDown(at(4, 23));
    EXPECT_EQ(tower().matchState, 1);
    EXPECT_EQ(selection().size(), 3u);
    for (Block* b : selection()) EXPECT_EQ(b->color, kA);
    fingerUp();
    EXPECT_EQ(points(), 72);
}

// A matchState of 2 marks a swap that completes nothing, where 1 marks one that does. The pillows
// stay exchanged until the finger lifts, then both the cells and the pillows' own column numbers
// go back, and no move is spent.
TEST_F(MatchTest, SwapWithoutAGroupIsSwappedBack) {
    paint(4, 22, kA);
    paint(4, 23, kB);
    Block* first = at(4, 22);
    Block* second = at(4, 23);
    tapPillow(4, 22);
    fingerDown(second);
    EXPECT_EQ(tower().matchState, 2);
    EXPECT_EQ(at(4, 23), first);  // swapped while the finger is down
    fingerUp();
    EXPECT_EQ(at(4, 22), first);
    EXPECT_EQ(at(4, 23), second);
    EXPECT_EQ(first->col, 22);
    EXPECT_EQ(second->col, 23);
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_EQ(tower().firstMatch.get(), nullptr);
    runFor(0.4);  // both are back in their places
    EXPECT_NEAR(first->transform().eulerAngles().y, at(4, 22)->transform().eulerAngles().y, 0.01f);
}

// The pillow at (6, 26) is two rows and four columns away, so no swap is tried and the first
// pillow loses both its role and its marker.
TEST_F(MatchTest, PillowThatIsNoNeighbourCancelsTheFirstTouch) {
    tapPillow(4, 22);
    fingerDown(at(6, 26));
    EXPECT_EQ(tower().firstMatch.get(), nullptr);
    EXPECT_EQ(tower().matchState, 0);
    EXPECT_EQ(at(4, 22)->selectionMarker.get(), nullptr);
    fingerUp();
}

}  // namespace
