#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "engine/core/transform.h"
#include "engine/input/touch_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "moves_fixture.h"
#include "obstacles/win_condition.h"

namespace {

using board::Block;
using moves_tests::MovesTest;
using WC = obstacles::WinCondition;

class SelectionTest : public MovesTest {
protected:
    void SetUp() override { start(); }
    obstacles::WinCondition& putObstacle(int r, int c, WC::conditionType kind, int hits = 1) {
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

TEST_F(SelectionTest, TapFillsDepthFirstLeftRightUpDown) {
    // A plus shape around (2, 5) and one more pillow above its right arm.
    paintCells({{2, 5}, {2, 4}, {2, 6}, {3, 5}, {1, 5}, {3, 6}}, kA);
    touchDown(at(2, 5));
    const std::vector<Block*> expected{at(2, 5), at(2, 4), at(2, 6), at(3, 6), at(3, 5), at(1, 5)};
    EXPECT_EQ(selection(), expected);
    EXPECT_EQ(tower().hSelectSize, 2);
    EXPECT_EQ(tower().vSelectSize, 2);
    EXPECT_EQ(tower().minSelectSize, 1);
    EXPECT_EQ(tower().maxSelectSize, 3);
    for (Block* b : expected) {
        EXPECT_TRUE(b->visited);
        EXPECT_NE(b->selectionMarker.get(), nullptr);
    }
    EXPECT_EQ(tower().lastSelectedBlock.get(), at(2, 5));
}

TEST_F(SelectionTest, GroupAcrossTheSeamIsOneGroupWithItsTrueWidth) {
    paintCells({{0, 29}, {0, 0}}, kA);
    touchDown(at(0, 29));
    EXPECT_EQ(selection().size(), 2u);
    EXPECT_EQ(tower().hSelectSize, 1);
    paintCells({{0, 28}, {0, 1}, {1, 0}}, kA);
    touchDown(at(0, 0));  // another pillow: a fresh selection
    EXPECT_EQ(selection().size(), 5u);
    EXPECT_EQ(tower().hSelectSize, 3);
    EXPECT_EQ(tower().vSelectSize, 1);
}

TEST_F(SelectionTest, ObstaclesNextToTheGroupAreGatheredNotSelected) {
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    putObstacle(1, 4, WC::ice);          // above: accepts any colour
    putObstacle(0, 6, WC::ballon);       // beside: balloons never take a group's hit
    WC& bomb = putObstacle(0, 2, WC::bbomb);  // a count-down bomb keeps its pillow playable
    at(0, 2)->color = kA;
    (void)bomb;
    touchDown(at(0, 4));
    EXPECT_EQ(selection().size(), 4u);  // the bomb's pillow is part of the group
    ASSERT_EQ(tower().conditionList.size(), 1u);
    EXPECT_EQ(tower().conditionList[0].get(), at(1, 4));
    EXPECT_TRUE(tower().isPlayableBlock(0, 2));
    EXPECT_FALSE(tower().isPlayableBlock(1, 4));
}

TEST_F(SelectionTest, GroupBelowTheMinimumIsMarkedButGathersNoObstacles) {
    paintCells({{0, 3}, {0, 4}}, kA);
    putObstacle(1, 4, WC::ice);
    touchDown(at(0, 4));
    EXPECT_EQ(selection().size(), 2u);
    EXPECT_NE(at(0, 3)->selectionMarker.get(), nullptr);
    EXPECT_TRUE(tower().conditionList.empty());
}

TEST_F(SelectionTest, SecondTouchOnTheSamePillowChangesNothingAnotherReplaces) {
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    paintCells({{4, 10}, {4, 11}, {4, 12}, {4, 13}}, kB);
    touchDown(at(0, 4));
    touchDown(at(0, 4));
    EXPECT_EQ(selection().size(), 3u);
    touchDown(at(4, 10));
    EXPECT_EQ(selection().size(), 4u);
    EXPECT_EQ(at(0, 3)->selectionMarker.get(), nullptr);  // the old group lost its markers
    EXPECT_FALSE(at(0, 3)->visited);
}

TEST_F(SelectionTest, StaticFallingOpenAndClosedGateStartNothing) {
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    at(0, 4)->staticBlock = true;
    touchDown(at(0, 4));
    EXPECT_TRUE(selection().empty());
    at(0, 4)->staticBlock = false;
    at(0, 4)->open = true;  // a pillow of the move still playing out
    touchDown(at(0, 4));
    EXPECT_TRUE(selection().empty());
    touchDown(at(0, 3));  // and it stops the fill
    EXPECT_EQ(selection().size(), 1u);
    at(0, 4)->open = false;
    tower().touchCoolDown = false;
    touchDown(at(0, 5));
    EXPECT_EQ(tower().lastSelectedBlock.get(), at(0, 3));
}

TEST_F(SelectionTest, NoTouchesBeforeTheStartAfterTheEndOrWithoutMoves) {
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    controller().gameStarted = false;
    touchDown(at(0, 4));
    EXPECT_TRUE(selection().empty());
    controller().gameStarted = true;
    db().looseConditions["moves"] = 0;
    touchDown(at(0, 4));
    EXPECT_TRUE(selection().empty());
    db().looseConditions["moves"] = 5;
    tower().pickAutomatically = true;
    touchDown(at(0, 4));
    EXPECT_TRUE(selection().empty());
    tower().pickAutomatically = false;
    touchDown(at(0, 4));
    EXPECT_EQ(selection().size(), 3u);
}

TEST_F(SelectionTest, SoundScaleRunsUpAndDownWithoutRepeatingEnds) {
    tower().resetSelection();
    std::vector<std::string> notes;
    for (int i = 0; i < 8; ++i) notes.push_back(tower().nextScaleClip());
    EXPECT_EQ(notes, (std::vector<std::string>{"n0", "n1", "n2", "n3", "n4", "n3", "n2", "n1"}));
    // Each pillow a fill adds plays one note; the end of the selection starts over.
    paintCells({{0, 3}, {0, 4}, {0, 5}}, kA);
    touchDown(at(0, 4));
    EXPECT_EQ(tower().audioScaleIndex, 3);
    tower().resetSelection();
    EXPECT_EQ(tower().audioScaleIndex, 0);
    EXPECT_EQ(tower().audioScaleIncrement, 1);
}

TEST_F(SelectionTest, ResetVisitsClearsTheRowsAsked) {
    paintCells({{0, 3}, {1, 3}, {2, 3}}, kA);
    touchDown(at(0, 3));
    tower().resetVisits(2);
    EXPECT_FALSE(at(0, 3)->visited);
    EXPECT_FALSE(at(1, 3)->visited);
    EXPECT_TRUE(at(2, 3)->visited);
    tower().resetVisits(0);
    EXPECT_TRUE(at(2, 3)->visited);
}

TEST_F(SelectionTest, FingerThroughTheInputLayerPicksThePillowUnderIt) {
    paintCells({{0, 22}, {0, 23}, {0, 24}}, kA);
    Block* target = at(0, 23);
    engine::GameObject* face = target->jumpPoint.get();
    ASSERT_NE(face, nullptr);
    face->addComponent<engine::BoxCollider>(engine::Vec3(0.05f, 0.05f, 0.05f));
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vec3 screen = cam->worldToScreenPoint(face->transform().position());
    engine::TouchInput::source().pointerDown(engine::Vec2(screen.x, screen.y));
    step(2);
    EXPECT_EQ(selection().size(), 3u);
    EXPECT_EQ(tower().lastSelectedBlock.get(), target);
    engine::TouchInput::source().pointerUp(engine::Vec2(screen.x, screen.y));
    step(1);
    EXPECT_EQ(points(), 72);
}

// --- Swipe paths ---------------------------------------------------------------------------

class SwipeTest : public MovesTest {
protected:
    void SetUp() override {
        LevelSetUp s;
        s.rules = Rules::Conquer;
        start(s);
        tower().gameplayOverride = board::TowerControll::Conquer;
        db().setLooseCondition("moves", 20);  // climbing levels count no moves of their own
        paintCells({{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}}, kA);
        paint(1, 7, kB);
        moves0 = limit("moves");
    }
    int moves0 = 0;
};

TEST_F(SwipeTest, StraightStepsBuildThePathAndLeavingTheTowerFiresIt) {
    for (int c = 3; c <= 6; ++c) touchDown(at(1, c));
    touchDown(at(2, 6));
    EXPECT_EQ(selection(), (std::vector<Block*>{at(1, 3), at(1, 4), at(1, 5), at(1, 6), at(2, 6)}));
    touchDown(nullptr);
    EXPECT_EQ(limit("moves"), moves0 - 1);
    EXPECT_TRUE(selection().empty());
}

TEST_F(SwipeTest, ShortPathIsDiscardedWhenTheFingerLeaves) {
    touchDown(at(1, 3));
    touchDown(at(1, 4));
    touchDown(nullptr);
    EXPECT_EQ(limit("moves"), moves0);
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(selection().empty());
}

TEST_F(SwipeTest, DiagonalOrDistantStepEndsThePath) {
    touchDown(at(1, 3));
    touchDown(at(1, 4));
    touchDown(at(2, 5));  // diagonal: a path of 2 is too short, nothing fires
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(limit("moves"), moves0);
    for (int c = 3; c <= 5; ++c) touchDown(at(1, c));
    touchDown(at(1, 8 + 2));  // a jump: the path of 3 fires
    EXPECT_EQ(limit("moves"), moves0 - 1);
}

TEST_F(SwipeTest, ColourChangeNeedsTheChainPowerUpAndSteppingBackGivesItBack) {
    for (int c = 4; c <= 6; ++c) touchDown(at(1, c));
    touchDown(at(1, 7));  // another colour without the chain power-up: the path fires
    EXPECT_EQ(limit("moves"), moves0 - 1);
    EXPECT_TRUE(selection().empty());

    controller().actualChainCounter = 4;
    paintCells({{3, 3}, {3, 4}, {3, 5}}, kA);
    paint(3, 6, kB);
    for (int c = 3; c <= 6; ++c) touchDown(at(3, c));
    EXPECT_EQ(selection().size(), 4u);
    EXPECT_EQ(controller().actualChainCounter, 3);
    touchDown(at(3, 5));  // back over the change
    EXPECT_EQ(selection().size(), 3u);
    EXPECT_EQ(controller().actualChainCounter, 4);
    EXPECT_EQ(tower().lastSelectedBlock.get(), at(3, 5));
    EXPECT_FALSE(at(3, 6)->alreadySelected);
}

TEST_F(SwipeTest, PathWrapsAcrossTheSeam) {
    paintCells({{5, 28}, {5, 29}, {5, 0}}, kA);
    touchDown(at(5, 28));
    touchDown(at(5, 29));
    touchDown(at(5, 0));
    EXPECT_EQ(selection().size(), 3u);
    EXPECT_TRUE(tower().isAdjacent(at(5, 29), at(5, 0)));
    EXPECT_FALSE(tower().isAdjacent(at(5, 27), at(5, 29)));
}

// --- Match swaps ---------------------------------------------------------------------------

class MatchTest : public MovesTest {
protected:
    void SetUp() override {
        start();
        tower().gameplayOverride = board::TowerControll::Match;
    }
    void touch(Block* b) {
        touchDown(b);
        touchUp(b);
    }
};

TEST_F(MatchTest, SwapThatCompletesBothSidesSelectsBothGroupsAndFires) {
    paint(0, 5, kA);                         // first touched
    paint(0, 6, kB);                         // its neighbour
    paintCells({{0, 7}, {0, 8}}, kA);        // A completes on the right after the swap
    paintCells({{0, 4}, {0, 3}}, kB);        // B completes on the left
    Block* first = at(0, 5);
    Block* second = at(0, 6);
    const int moves0 = limit("moves");
    touch(first);
    EXPECT_EQ(tower().firstMatch.get(), first);
    EXPECT_NE(second->selectionMarker.get(), nullptr);  // its swap options are marked
    touchDown(second);
    EXPECT_EQ(at(0, 6), first);
    EXPECT_EQ(at(0, 5), second);
    EXPECT_EQ(tower().matchState, 1);
    EXPECT_EQ(selection().size(), 6u);
    touchUp(second);
    EXPECT_EQ(limit("moves"), moves0 - 1);
    EXPECT_EQ(tower().firstMatch.get(), nullptr);
}

TEST_F(MatchTest, OneSidedSwapSelectsOnlyThatSide) {
    paint(0, 5, kA);
    paint(0, 6, kB);
    paintCells({{0, 7}, {0, 8}}, kA);
    touch(at(0, 5));
    Block* second = at(0, 6);
    touchDown(second);
    EXPECT_EQ(tower().matchState, 1);
    EXPECT_EQ(selection().size(), 3u);
    for (Block* b : selection()) EXPECT_EQ(b->color, kA);
}

TEST_F(MatchTest, SwapWithoutAGroupIsSwappedBack) {
    paint(0, 5, kA);
    paint(0, 6, kB);
    Block* first = at(0, 5);
    Block* second = at(0, 6);
    const int moves0 = limit("moves");
    touch(first);
    touchDown(second);
    EXPECT_EQ(tower().matchState, 2);
    touchUp(second);
    EXPECT_EQ(at(0, 5), first);
    EXPECT_EQ(at(0, 6), second);
    EXPECT_EQ(first->col, 5);
    EXPECT_EQ(second->col, 6);
    EXPECT_EQ(limit("moves"), moves0);
    EXPECT_EQ(tower().firstMatch.get(), nullptr);
}

TEST_F(MatchTest, PillowThatIsNoNeighbourCancelsTheFirstTouch) {
    touch(at(0, 5));
    touchDown(at(3, 9));
    EXPECT_EQ(tower().firstMatch.get(), nullptr);
    EXPECT_EQ(tower().matchState, 0);
    EXPECT_EQ(at(0, 5)->selectionMarker.get(), nullptr);
}

}  // namespace
