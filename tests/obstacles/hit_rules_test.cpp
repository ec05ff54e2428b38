// The rules of the shared hit model the table of kinds does not show on its own: the full
// lego, colour gating at the edge of the pins, the trapped balloon's hold, which goals the
// three removal paths lower, the weekly challenge on each path, and the sound gate.
#include <gtest/gtest.h>

#include "board/block.h"
#include "engine/core/prefabs.h"
#include "engine/render/renderer.h"
#include "game/game_controll.h"
#include "obstacle_fixture.h"

namespace {

using board::Block;
using obstacle_tests::ObstacleTest;
using obstacle_tests::withColour;
using obstacle_tests::withHits;
using obstacle_tests::WC;

class HitRulesTest : public ObstacleTest {};

// Six hits on six bricks make a full lego: each colour knocks its own brick off, and a
// colour whose brick has gone no longer hits it.
TEST_F(HitRulesTest, FullLegoLosesTheBrickOfEachColourOnce) {
    startObstacles();
    WC& lego = place(4, 22, "Lego", withHits(6));
    EXPECT_EQ(lego.forceColorHit, 6);
    EXPECT_EQ(shownPins(lego), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const std::vector<std::pair<int, int>> group{{4, 19}, {4, 20}, {4, 21}};
    runFor(0.2);
    paintCells(group, kC);
    tapHeld(4, 20);
    EXPECT_EQ(lego.hits, 5);
    EXPECT_TRUE(lego.pins[2]->activeSelf()) << "in flight";
    runFor(1.35);  // the brick's 1.3 s flight
    EXPECT_FALSE(lego.pins[2]->activeSelf());
    EXPECT_EQ(shownPins(lego), (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_FALSE(lego.isValid(kC));
    EXPECT_TRUE(lego.isValid(kA));

    runUntil([this] { return tower().touchCoolDown; }, 3.0);
    settle();
    paintCells(group, kC);
    tapHeld(4, 20);
    EXPECT_EQ(tower().movesFired, 2) << "the second group was played";
    EXPECT_EQ(lego.hits, 5) << "colour 2 has no brick left";
}

TEST_F(HitRulesTest, ForcedColourIsHitOnlyWhileItsPinIsThere) {
    startObstacles();
    WC& jail = place(4, 22, "Jail", withColour(3));
    ASSERT_EQ(jail.pins.size(), 7u);
    EXPECT_TRUE(jail.isValid(2));
    for (int colour : {-1, 0, 1, 3, 6, 7, 8}) EXPECT_FALSE(jail.isValid(colour)) << colour;
    // The jail keeps only its colour's marker listed; the others stay where they are.
    EXPECT_EQ(jail.pins[0].get(), nullptr);
    EXPECT_NE(jail.pins[2].get(), nullptr);
    int studs = 0;
    for (const engine::Transform* part : jail.model->transform().children()) {
        if (part->gameObject().name().rfind("colour", 0) == 0 && part->gameObject().activeSelf()) ++studs;
    }
    EXPECT_EQ(studs, 7) << "the markers themselves stay on the cage";

    WC& anyColour = place(6, 10, "Jail");  // no forced colour: every marker unlisted, any group hits
    for (int colour : {0, 1, 2, 3}) EXPECT_TRUE(anyColour.isValid(colour)) << colour;

    WC& box = place(4, 5, "RandObject", withColour(7));
    EXPECT_TRUE(box.isValid(6));
    EXPECT_FALSE(box.isValid(static_cast<int>(box.pins.size())));
    box.pins[6]->setActive(false);
    EXPECT_FALSE(box.isValid(6)) << "a hidden pin is not hit";
}

// Placement turns a balloon caught under an obstacle into a lego in the frame it is made;
// the object's start reads the kind, so the column settle holds it in its cell.
TEST_F(HitRulesTest, TrappedBalloonIsHeldByTheColumnSettle) {
    startObstacles();
    WC& trapped = place(3, 22, "Ballon");
    trapped.typeCondition = WC::lego;
    step(1);
    EXPECT_TRUE(trapped.gravityOff);
    // Made a lego only after its start, a balloon keeps the gravity of its first kind.
    WC& late = place(3, 10, "Ballon");
    step(1);
    late.typeCondition = WC::lego;
    EXPECT_FALSE(late.gravityOff);
    Block* trappedPillow = at(3, 22);
    Block* latePillow = at(3, 10);
    at(2, 22)->OpenCloseDelayed(0, 1);
    at(2, 10)->OpenCloseDelayed(0, 1);
    runFor(2.0);
    settle();
    EXPECT_EQ(at(3, 22), trappedPillow) << "held in its cell";
    EXPECT_EQ(at(2, 10), latePillow) << "it falls with its column";
}

TEST_F(HitRulesTest, OnlyTheOverlayPathLowersAGoal) {
    startObstacles();
    db().setWinCondition("legos", 5);
    db().setWinCondition("ballons", 5);
    WC& lego = place(4, 22, "Lego", withHits(1));
    lego.updateDB();
    EXPECT_EQ(db().winConditions.at("legos"), 4);
    WC& balloon = place(4, 10, "Ballon");
    balloon.updateDB();
    EXPECT_EQ(db().winConditions.at("ballons"), 5) << "a balloon counts when freed at the top";
    WC& eightBall = place(4, 5, "Pool8");
    const auto goalsBefore = db().winConditions;
    eightBall.updateDB();
    EXPECT_EQ(db().winConditions, goalsBefore) << "\"pool8s\" names no goal";

    // The pillow's two ways of letting go count no goal: the move counted it already.
    WC& deleted = place(6, 22, "Lego", withHits(1));
    WC& removed = place(6, 10, "Lego", withHits(1));
    deleted.deleteCondition();
    removed.inmediateDeleteCondition();
    runFor(1.1);
    EXPECT_EQ(db().winConditions.at("legos"), 4);
}

TEST_F(HitRulesTest, EachWayOffTheTowerCountsTheChallengeOnce) {
    game::GameControll& gc = startObstacles();
    gc.typeOfChallenge = WC::lego;
    gc.actualRunChallengeCounter = 0;
    WC& first = place(4, 22, "Lego", withHits(1));
    WC& second = place(4, 10, "Lego", withHits(1));
    WC& third = place(4, 5, "Lego", withHits(1));
    first.deleteCondition();
    EXPECT_EQ(gc.actualRunChallengeCounter, 1);
    second.inmediateDeleteCondition();
    EXPECT_EQ(gc.actualRunChallengeCounter, 2);
    third.destroyCondition(engine::Vec3(0.0f));
    EXPECT_EQ(gc.actualRunChallengeCounter, 3);
    WC& ball = place(6, 22, "Ball", withHits(1));
    ball.deleteCondition();
    EXPECT_EQ(gc.actualRunChallengeCounter, 3) << "another kind";

    // A switched-off object is counted and left where it is.
    WC& off = place(6, 10, "Lego", withHits(1));
    const engine::Handle<engine::GameObject> offObject(&off.gameObject());
    off.gameObject().setActive(false);
    off.deleteCondition();
    EXPECT_EQ(gc.actualRunChallengeCounter, 4);
    runFor(1.5);
    EXPECT_NE(offObject.get(), nullptr);
}

TEST_F(HitRulesTest, BubblePopIsSilentWithinATenthOfASecondOfAnotherObstacleSound) {
    startObstacles();
    db().setWinCondition("bubbles", 5);
    runFor(0.2);
    WC& first = place(4, 22, "Bubble");
    sound().destroyConditionSound("pinBurst");
    first.destroyCondition(engine::Vec3(0.0f));
    EXPECT_EQ(clipCount("bubblePop"), 0);
    EXPECT_EQ(db().winConditions.at("bubbles"), 4) << "counted all the same";
    runFor(0.15);
    WC& second = place(4, 10, "Bubble");
    second.destroyCondition(engine::Vec3(0.0f));
    EXPECT_EQ(clipCount("bubblePop"), 1);
    EXPECT_EQ(db().winConditions.at("bubbles"), 3);
}

}  // namespace

namespace {

bool allRenderersOn(engine::GameObject& part) {
    for (engine::Renderer* r : part.getComponentsInChildren<engine::Renderer>(true)) {
        if (!r->enabled()) return false;
    }
    return true;
}
bool anyRendererOn(engine::GameObject& part) {
    for (engine::Renderer* r : part.getComponentsInChildren<engine::Renderer>(true)) {
        if (r->enabled()) return true;
    }
    return false;
}

// The pillow shows and hides its object with itself (the far side of the tower): the
// renderers switch, the pins keep their state, missing pins are passed over.
TEST_F(HitRulesTest, ObjectShowsAndHidesWithItsPillow) {
    startObstacles();
    WC& jail = place(4, 22, "Jail", withColour(2));  // all markers but one unlisted
    WC& ball = place(4, 10, "Ball", withHits(3));
    for (WC* w : {&jail, &ball}) w->hide();
    EXPECT_FALSE(anyRendererOn(*jail.model));
    EXPECT_FALSE(anyRendererOn(*ball.model));
    EXPECT_FALSE(anyRendererOn(*ball.pins[0]));
    EXPECT_FALSE(ball.pins[5]->activeSelf()) << "hidden pins stay hidden";
    for (WC* w : {&jail, &ball}) w->show();
    EXPECT_TRUE(allRenderersOn(*jail.model));
    EXPECT_TRUE(allRenderersOn(*ball.pins[0]));
    EXPECT_EQ(shownPins(ball), (std::vector<int>{0, 1}));

    // The board's limbs: only the entries that are active switch.
    WC& prisoner = place(6, 22, "Prisoner_v2");
    engine::GameObject& roof = *prisoner.partToHide[0];
    prisoner.hideParts();
    EXPECT_FALSE(anyRendererOn(roof));
    prisoner.showParts();
    EXPECT_TRUE(allRenderersOn(roof));
    roof.setActive(false);
    prisoner.hideParts();
    EXPECT_TRUE(allRenderersOn(roof)) << "an inactive limb is left as it is";
}

// The pins' path is taken in world space when the object starts: a brick sent off after
// the tower has turned still ends on those points.
TEST_F(HitRulesTest, PinsFlyAlongThePointsFixedAtStart) {
    startObstacles();
    WC& lego = place(4, 22, "Lego", withHits(2));
    step(1);
    ASSERT_EQ(lego.expelPath.size(), lego.expelPoints.size());
    for (std::size_t i = 0; i < lego.expelPath.size(); ++i) {
        EXPECT_LT(glm::length(lego.expelPath[i] - lego.expelPoints[i]->transform().position()), 1e-5f);
    }
    const std::vector<engine::Vec3> fixed = lego.expelPath;
    tower().transform().setRotation(engine::quatFromEuler(engine::Vec3(0.0f, 40.0f, 0.0f)));
    EXPECT_GT(glm::length(lego.expelPoints.back()->transform().position() - fixed.back()), 0.05f);
    lego.expelPin(1);
    runFor(0.65);
    EXPECT_TRUE(lego.pins[1]->activeSelf()) << "still flying";
    runFor(0.7);
    EXPECT_FALSE(lego.pins[1]->activeSelf());
    EXPECT_LT(glm::length(lego.pins[1]->transform().position() - fixed.back()), 1e-3f);
}

}  // namespace
