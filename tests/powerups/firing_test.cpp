#include <gtest/gtest.h>

#include "board/obstacle_placement.h"
#include "power_up_fixture.h"
#include "powerups/power_up_codes.h"

namespace power_up_tests {
namespace {

using powerups::Area;

class FiringTest : public PowerUpTest {
protected:
    void SetUp() override { play(); }
};

// --- Goals, challenges and what a code outside the table does ---------------------------------

TEST_F(FiringTest, AnArrowTappedLowersItsGoalCountsItsChallengeAndTakesItsRow) {
    db().setWinCondition("pup1", 5);
    watchChallenge(WC::pup1);
    powerUpAt(4, 22, Kind::HorizontalArrow, kB);
    tapPillow(4, 22);
    EXPECT_EQ(goal("pup1"), 4);
    EXPECT_EQ(effects("updateConditionParticle"), 1) << "the goal particle, before any pillow opens";
    EXPECT_EQ(challenges(), 1);
    EXPECT_EQ(selection(), pillowsOf(Area::Row, 4, 22));
    EXPECT_EQ(effects("particleArrow"), 2) << "one arrow each way round the tower";
    EXPECT_EQ(clips("arrowPU"), 0) << "its clip comes 0.1 s later";
    runFor(0.12);
    EXPECT_EQ(clips("arrowPU"), 1);
    ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 0.3)) << "the row opens 0.31 s after the tap";
    EXPECT_TRUE(selection().empty());
}

// With a booster armed a firing lowers no goal (the booster counts its own use) but still
// counts its challenge.
TEST_F(FiringTest, WithABoosterArmedNoGoalIsLoweredButChallengesCount) {
    db().setWinCondition("pup2", 5);
    watchChallenge(WC::pup2);
    powerUpAt(4, 22, Kind::Bomb, kB);
    controller().executeAreaPU = true;
    tower().forceFirePowerUp(4, 22, powerups::code::Bomb, kB);
    EXPECT_EQ(goal("pup2"), 5);
    EXPECT_EQ(effects("updateConditionParticle"), 0);
    EXPECT_EQ(challenges(), 1);
    EXPECT_EQ(selection(), pillowsOf(Area::Diamond2, 4, 22));
}

TEST_F(FiringTest, AGoalThatIsNoGoalOfTheLevelShowsNoGoalParticle) {
    auto pup1 = [&] { return game::DataBase::valueOf(db().winConditions, "pup1").value_or(-1); };
    ASSERT_EQ(pup1(), -1);
    powerUpAt(4, 22, Kind::HorizontalArrow, kB);
    tapPillow(4, 22);
    EXPECT_EQ(pup1(), -1);
    EXPECT_EQ(effects("updateConditionParticle"), 0);
    db().setWinCondition("pup1", 0);  // a goal already met
    powerUpAt(2, 5, Kind::VerticalArrow, kB);
    tower().forceFirePowerUp(2, 5, powerups::code::VerticalArrow, kB);
    EXPECT_EQ(effects("updateConditionParticle"), 0);
}

TEST_F(FiringTest, ACodeOutsideTheTableOnlyReleasesThePowerUp) {
    letTitlePass();  // its sounds are the level's, not the firing's
    Block* b = powerUpAt(4, 22, Kind::Bomb, kB);
    const std::size_t clipsBefore = sound().playedClips.size();
    const std::size_t effectsBefore = vfx().spawnedEffects.size();
    tower().forceFirePowerUp(4, 22, 99, kB);
    EXPECT_EQ(b->powerUp(), nullptr);
    EXPECT_EQ(b->color, kB);
    EXPECT_TRUE(b->blockMesh.get()->activeSelf()) << "the pillow shows again";
    EXPECT_TRUE(selection().empty());
    runFor(0.5);
    EXPECT_EQ(sound().playedClips.size(), clipsBefore);
    EXPECT_EQ(vfx().spawnedEffects.size(), effectsBefore);

    // Without a power-up on the pillow a firing does nothing at all, whatever its code.
    tower().fireBlockPowerUp(3, 3, powerups::code::HorizontalArrow, 0.0f);
    tower().fireBlockPowerUp(3, 3, 44, 0.0f);
    EXPECT_TRUE(selection().empty());
    runFor(0.5);
    EXPECT_EQ(sound().playedClips.size(), clipsBefore);
    EXPECT_EQ(at(3, 3)->color, at(3, 3)->originalColor);
}

// A laser fires from its obstacle's pillow: the pillow keeps its obstacle's colour, and
// no laser clears the visit marks of its line (the laser turn does that once for all).
TEST_F(FiringTest, LasersTakeTheirLineAndClearNoMarks) {
    struct Case {
        int code;
        Area area;
    };
    for (const Case c : {Case{51, Area::Row}, Case{52, Area::Row}, Case{61, Area::Column}, Case{62, Area::Column}}) {
        SCOPED_TRACE(c.code);
        tower().resetSelection();
        tower().resetPath();
        putObstacle(4, 22, c.code < 60 ? WC::laserAuto : WC::laserManual);
        at(4, 10)->visited = true;  // marks left by earlier work, in the row
        at(7, 22)->visited = true;  // and in the column
        tower().forceFirePowerUp(4, 22, c.code, 0);
        EXPECT_EQ(at(4, 22)->color, 98);
        std::set<Block*> expected = asSet(pillowsOf(c.area, 4, 22));
        expected.erase(at(4, 22));
        expected.erase(at(4, 10));
        expected.erase(at(7, 22));
        EXPECT_EQ(selectedSet(), expected);
        EXPECT_TRUE(at(4, 10)->visited);
        at(4, 22)->inmediateFreeWinCondition();
    }
    EXPECT_EQ(clips("laserFire"), 0);
    runFor(0.25);
    EXPECT_EQ(clips("laserFire"), 4);
    EXPECT_EQ(clips("laserRafage"), 4);
}

// --- Combinations --------------------------------------------------------------------------------

// Only the tapped power-up fires, with the combination's code; the other comes back as a
// plain pillow of its own colour, which the combination's area then takes.
TEST_F(FiringTest, InACombinationOnlyTheTappedPowerUpFires) {
    watchChallenge(WC::pup1);
    Block* tapped = powerUpAt(4, 22, Kind::HorizontalArrow, kA);
    Block* other = powerUpAt(4, 23, Kind::VerticalArrow, kB);
    tapPillow(4, 22);
    EXPECT_EQ(effects("achiveComboPrefab"), 2) << "on both power-ups of the group";
    EXPECT_EQ(clips("chainSound"), 1);
    EXPECT_NE(other->powerUp(), nullptr) << "the group gathers for 0.66 s";
    runFor(0.7);
    EXPECT_EQ(effects("puComboMixPrefab"), 1);
    EXPECT_EQ(tapped->powerUp(), nullptr);
    EXPECT_EQ(other->powerUp(), nullptr);
    EXPECT_EQ(other->stagedPowerUpType(), -1) << "it does not fire";
    EXPECT_EQ(other->color, kB);
    EXPECT_EQ(selection(), pillowsOf(Area::Cross, 4, 22)) << "code 21: the cross of the tapped arrow";
    EXPECT_EQ(challenges(), 2);
    EXPECT_EQ(clips("oilLampPU"), 0);
    ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 0.4));
}

// 41 fires its cross at once and its colour 1.33 s later: one move given back, then the
// colour's own chain, in the colour the tap computed even if another firing changed the
// tower's target colour in between.
TEST_F(FiringTest, ColourAndArrowFireTheCrossThenTheColourAfterAMoment) {
    db().setWinCondition("pup3", 5);
    powerUpAt(4, 22, Kind::ColourPowerUp, kA);
    powerUpAt(4, 23, Kind::HorizontalArrow, kB);
    const std::vector<std::pair<int, int>> farAway{{2, 5}, {3, 6}, {1, 12}};  // below the cross's row
    paintCells(farAway, kA);
    paintCells({{0, 2}}, kB);
    tapPillow(4, 23);
    ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 1.1)) << "the cross";
    EXPECT_EQ(goal("pup3"), 4);
    tower().targetColor = kB;  // another firing meanwhile
    for (auto [r, c] : farAway) EXPECT_FALSE(at(r, c)->open);
    // The colour part comes 1.33 s after the cross was fired (0.66 s after the tap).
    runFor(1.33 + 0.66 - 1.0 - 0.1);
    EXPECT_EQ(limit("moves"), 19);
    ASSERT_TRUE(runUntil([&] { return limit("moves") == 20; }, 0.3)) << "the colour stage gives its move back";
    EXPECT_EQ(tower().colorCoolDown, kA);
    EXPECT_EQ(effects("particleFireWorkStart"), 1);
    ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 1.1)) << "and its chain spends it";
    for (auto [r, c] : farAway) EXPECT_TRUE(at(r, c)->open || at(r, c)->isBussyFalling) << r << "," << c;
    EXPECT_FALSE(at(0, 2)->open);
}

TEST_F(FiringTest, ColourWithABombOrAnotherColourFiresItsColourAfterTwoSeconds) {
    for (const int kind : {Kind::Bomb, Kind::ColourPowerUp}) {
        SCOPED_TRACE(kind);
        if (kind == Kind::ColourPowerUp) {
            freshRun();
            play();
        }
        powerUpAt(4, 22, Kind::ColourPowerUp, kA);
        powerUpAt(4, 23, kind, kA);
        paintCells({{8, 5}}, kA);
        tapPillow(4, 22);
        ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 1.1));
        // The colour part: 2 s after the firing, which came 0.66 s after the tap.
        runFor(2.0 + 0.66 - 0.97 - 0.1);
        EXPECT_EQ(limit("moves"), 19);
        ASSERT_TRUE(runUntil([&] { return limit("moves") == 20; }, 0.3));
        ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 1.1));
    }
}

// A colour stage whose colour has no pillow left fires nothing and keeps the moves as they
// were: it has no chain to spend the move it would give back.
TEST_F(FiringTest, AColourStageWithNothingOfItsColourLeftFiresNothing) {
    const int chains = tower().chainsFired;
    tower().startRoutine(tower().waitForColorBlockPowerUp(0.5f, 4, 22, kA));
    runFor(2.0);
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_EQ(tower().chainsFired, chains);
    EXPECT_EQ(effects("particleFireWorkStart"), 1);
}

// --- The preview -----------------------------------------------------------------------------------

// Touching a colour power-up already keeps its colour out of the refill, although nothing
// fires until the finger is lifted on the tower.
TEST_F(FiringTest, TheColourPreviewStartsTheCoolDownAndRenewsTheSpawningRow) {
    const int spare = tower().ren - 1;
    for (int c = 0; c < tower().col; c += 2) paint(spare, c, kA);
    paintCells({{1, 1}, {6, 9}}, kA);
    Block* colour = powerUpAt(4, 22, Kind::ColourPowerUp, kA);
    fingerDown(colour);
    EXPECT_EQ(tower().colorCoolDown, kA);
    for (int c = 0; c < tower().col; ++c) EXPECT_NE(at(spare, c)->originalColor, kA) << c;
    EXPECT_EQ(selection(), (std::vector<Block*>{colour}));
    EXPECT_NE(at(6, 9)->selectionMarker.get(), nullptr) << "the previewed pillows are marked";
    EXPECT_NE(colour->powerUp(), nullptr);
    fingerMoveOff();
    fingerUp();
    runFor(1.5);
    EXPECT_EQ(limit("moves"), 20);
    EXPECT_NE(colour->powerUp(), nullptr);
}

}  // namespace
}  // namespace power_up_tests

namespace power_up_tests {
namespace {

// A preview only shows the area: a matcher or a manual laser inside it is left alone until
// the tap fires, which turns the matcher once and charges the laser once.
TEST_F(FiringTest, APreviewLeavesMatchersAndLasersAloneAndTheTapTouchesEachOnce) {
    Block* arrow = powerUpAt(4, 22, Kind::HorizontalArrow, kB);
    WC* matcher = obstacle_tests::placeObstacle(tower(), 4, 18, "Matcher");
    WC* laser = obstacle_tests::placeObstacle(tower(), 4, 26, "LaserManual");
    ASSERT_NE(matcher, nullptr);
    ASSERT_NE(laser, nullptr);
    ASSERT_GE(matcher->pins.size(), 2u);
    for (std::size_t i = 0; i < matcher->pins.size(); ++i) matcher->pins[i].get()->setActive(i == 1);
    const int colourBefore = matcher->getMatch();
    ASSERT_EQ(colourBefore, 1);
    const int chargeBefore = laser->timerCounter;

    fingerDown(arrow);
    EXPECT_NE(at(4, 20)->selectionMarker.get(), nullptr) << "the row is previewed";
    EXPECT_EQ(matcher->getMatch(), colourBefore);
    EXPECT_EQ(laser->timerCounter, chargeBefore);
    fingerMoveOff();
    fingerUp();
    runFor(1.0);
    EXPECT_EQ(limit("moves"), 20) << "dragged off the tower: nothing fired";
    EXPECT_NE(arrow->powerUp(), nullptr);
    EXPECT_EQ(matcher->getMatch(), colourBefore);
    EXPECT_EQ(laser->timerCounter, chargeBefore);

    tapPillow(4, 22);
    ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 0.5));
    EXPECT_EQ(matcher->getMatch(), (colourBefore + 1) % static_cast<int>(matcher->pins.size()));
    EXPECT_EQ(laser->timerCounter, chargeBefore + 1);
    EXPECT_EQ(matcher->gameObject().transform().parent(), &at(4, 18)->transform()) << "both stay in place";
}

}  // namespace
}  // namespace power_up_tests
