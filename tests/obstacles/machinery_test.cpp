// Each kind's own machinery on the engine clock: the count-down bomb, the lasers' lights and
// beeps, the matchers' colours, turtles and chicks hiding again, the sewing machine's shake
// and the cupcake generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "effects/fan.h"
#include "effects/shake_bomb.h"
#include "engine/anim/animator.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/text_mesh.h"
#include "obstacle_fixture.h"
#include "obstacles/tower_obstacles.h"

namespace {

using board::Block;
using obstacle_tests::ObstacleTest;
using obstacle_tests::withHits;
using obstacle_tests::WC;

// Fixture for behaviour that unfolds over time. A laser test calls startWatching, charges the
// laser, then calls watch, which steps the engine frame by frame and turns the clip count and the
// LED state into lists of times.
class MachineryTest : public ObstacleTest {
protected:
    // Runs `seconds` and notes the game time of every laser beep and of every LED switch.
    struct Beat {
        std::vector<double> beeps;
        std::vector<double> ledOn;
        std::vector<double> ledOff;
    };
    // Samples once before the first step, so a beep made by the charge itself is stamped with the
    // time of the charge, then once after each frame. At 60 frames a second, 4.5 s gives 270 steps
    // and 271 samples.
    Beat watch(const WC& laser, double seconds, Beat beat = {}) {
        const int frames = static_cast<int>(std::round(seconds * 60.0));
        auto sample = [&] {
            // The clip count covers the whole run, so the beeps from before watching are
            // subtracted. The loop below adds one time for each beep not yet noted, which keeps
            // two beeps in one frame as two entries.
            const int beeps = clipCount("laserBeep");
            while (static_cast<int>(beat.beeps.size()) < beeps - beepsBefore_) beat.beeps.push_back(engine::Time::time());
            const bool on = laser.ledOn->activeSelf();
            if (on && !ledWasOn_) beat.ledOn.push_back(engine::Time::time());
            if (!on && ledWasOn_) beat.ledOff.push_back(engine::Time::time());
            // Remembering the last state makes the lists hold switches, not every frame in which
            // the LED is lit.
            ledWasOn_ = on;
        };
        sample();
        for (int i = 0; i < frames; ++i) {
            step(1);
            sample();
        }
        return beat;
    }
    // Has to run before the charge to be measured. A charge beeps at once, and a baseline taken
    // after it would swallow that first beep.
    void startWatching() {
        beepsBefore_ = clipCount("laserBeep");
        ledWasOn_ = false;
    }
    // Times 0, 1.4 and 2.8 give the gaps 1.4 and 1.4. Fewer than two times give an empty list, and
    // a loop over that checks nothing, so the tests first assert how many beeps there were.
    static std::vector<double> gaps(const std::vector<double>& times) {
        std::vector<double> g;
        for (std::size_t i = 1; i < times.size(); ++i) g.push_back(times[i] - times[i - 1]);
        return g;
    }
    static constexpr double kFrame = 1.0 / 60.0;
    int beepsBefore_ = 0;
    bool ledWasOn_ = false;
};

// --- Count-down bomb ------------------------------------------------------------------------------

TEST_F(MachineryTest, BombCountsDownShowsItsTimerAndStopsAtZero) {
    startObstacles();
    WC& bomb = place(4, 22, "BBomb");
    bomb.timerCounter = 3 * 2 + 12;  // placed with colour digit 3
    // A change of 0 only writes the current value to the label. It is needed here because the
    // counter was set directly, which does not touch the text.
    EXPECT_TRUE(bomb.updateTimer(0));
    EXPECT_EQ(bomb.timerLabel->text(), "18");
    // Thirteen moves take 18 down to 5, and the next four down to 1. The result stays true as long
    // as something is left on the timer.
    for (int move = 1; move <= 13; ++move) EXPECT_TRUE(bomb.updateTimer(-1)) << move;
    EXPECT_EQ(bomb.timerLabel->text(), "5");
    for (int move = 14; move <= 17; ++move) EXPECT_TRUE(bomb.updateTimer(-1)) << move;
    EXPECT_FALSE(bomb.updateTimer(-1)) << "the 18th move";
    EXPECT_EQ(bomb.timerLabel->text(), "0");
    // The counter is held at 0 and does not go negative, so a further move reports false again.
    EXPECT_FALSE(bomb.updateTimer(-1));
    EXPECT_EQ(bomb.timerCounter, 0) << "a spent timer no longer changes";

    WC& notABomb = place(4, 10, "Lego", withHits(1));
    notABomb.timerCounter = 4;
    // False has a second meaning: the object is not a count-down bomb. Its counter is then left at
    // 4, so a caller must not read false alone as a bomb that has run out.
    EXPECT_FALSE(notABomb.updateTimer(-1));
    EXPECT_EQ(notABomb.timerCounter, 4);
}

TEST_F(MachineryTest, ContinueRaisesLowTimersToTheMinimum) {
    startObstacles();
    WC& low = place(4, 22, "BBomb");
    WC& high = place(4, 10, "BBomb");
    WC& other = place(4, 5, "Lego", withHits(1));
    low.timerCounter = 2;
    high.timerCounter = 9;
    // Puts the 9 on the label first, since a timer already above the minimum need not have its
    // text rewritten by the call below.
    high.updateTimer(0);
    low.normalizeTimerBy(5);
    high.normalizeTimerBy(5);
    // The minimum works as a larger-of-two: 2 becomes 5 and 9 stays 9. It is applied to the lego
    // as well, so the choice of objects rests with the caller.
    other.normalizeTimerBy(5);
    EXPECT_EQ(low.timerCounter, 5);
    EXPECT_EQ(low.timerLabel->text(), "5");
    EXPECT_EQ(high.timerCounter, 9);
    EXPECT_EQ(high.timerLabel->text(), "9");
    EXPECT_EQ(other.timerCounter, 5) << "the kind is not looked at";
}

TEST_F(MachineryTest, BombShakeStartsOnceAndBeatsEverySecond) {
    startObstacles();
    WC& bomb = place(4, 22, "BBomb");
    auto* shake = bomb.model->getComponent<effects::ShakeBomb>();
    ASSERT_NE(shake, nullptr);
    EXPECT_FALSE(shake->shaking());
    bomb.startShake();
    EXPECT_TRUE(shake->shaking());
    EXPECT_EQ(engine::Tween::tweeningCount(*bomb.model), 1);
    runFor(0.5);
    // Started again halfway through the first beat. Without a guard a second sequence would run
    // beside the first and the tween count would reach 2.
    bomb.startShake();
    EXPECT_EQ(engine::Tween::tweeningCount(*bomb.model), 1) << "a second start starts nothing";
    // Together with the 0.5 s above this makes 1.05 s, just past the start of the second beat.
    runFor(0.55);
    EXPECT_EQ(engine::Tween::tweeningCount(*bomb.model), 1) << "the next beat, alone";
    runFor(3.0);
    EXPECT_TRUE(shake->shaking()) << "for as long as the bomb lives";
}

// --- Lasers ---------------------------------------------------------------------------------------

TEST_F(MachineryTest, LaserChargeOneBeepsEveryOnePointFourSecondsWithHalfSecondFlashes) {
    startObstacles();
    WC& laser = place(4, 22, "LaserManual");
    step(1);
    startWatching();
    // Game time moves only with a step, so this is also the time at which the charge beeps.
    const double t0 = engine::Time::time();
    laser.laserCharge(1);
    EXPECT_TRUE(laser.particles[0]->activeSelf());
    EXPECT_FALSE(laser.particles[1]->activeSelf());
    // Beeps are due at 0, 1.4, 2.8 and 4.2 s, so 4.5 s holds four. The fourth flash would end at
    // 4.7 s, which is why only three LED switches are checked.
    const Beat beat = watch(laser, 4.5);
    ASSERT_GE(beat.beeps.size(), 4u);
    EXPECT_NEAR(beat.beeps[0], t0, kFrame) << "at once";
    for (double g : gaps(beat.beeps)) EXPECT_NEAR(g, 1.4, 2 * kFrame);
    ASSERT_GE(beat.ledOff.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(beat.ledOff[i] - beat.beeps[i], 0.5, 2 * kFrame) << i;
}

TEST_F(MachineryTest, LaserChargeTwoBeepsTwiceAsFastAndOnlyOneSequenceRuns) {
    startObstacles();
    WC& laser = place(4, 22, "LaserAuto");
    step(1);
    startWatching();
    laser.laserCharge(1);
    // Stops inside the first charge's half-second flash, so that the new charge has both a running
    // beat and a lit LED to replace.
    runFor(0.3);
    const double t0 = engine::Time::time();
    laser.laserCharge(1);
    EXPECT_FALSE(laser.particles[0]->activeSelf());
    EXPECT_TRUE(laser.particles[1]->activeSelf());
    // The new beep has already sounded, so the baseline is put one lower and the first sample of
    // watch records it at t0.
    beepsBefore_ = clipCount("laserBeep") - 1;  // the beep the new charge made at once
    const Beat beat = watch(laser, 3.0);
    ASSERT_GE(beat.beeps.size(), 5u);
    EXPECT_NEAR(beat.beeps[0], t0, kFrame);
    // A leftover slow beat would sound 1.1 s after the new charge, between the fast beeps at 0.7
    // and 1.4 s, and would show up here as a gap of about 0.4 s.
    for (double g : gaps(beat.beeps)) EXPECT_NEAR(g, 0.7, 2 * kFrame) << "no beat of the first charge is left";
    // The first flash is cut short by the end of the slow one still running; then 0.25 s each.
    ASSERT_GE(beat.ledOff.size(), 4u);
    // The slow flash began 0.3 s earlier and ends 0.2 s after the new charge. That is 0.05 s short
    // of a full fast flash and outside the two-frame tolerance of about 0.033 s, so index 0 is
    // left out.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(beat.ledOff[i] - beat.beeps[i], 0.25, 2 * kFrame) << i;
    EXPECT_TRUE(laser.beeping());
}

TEST_F(MachineryTest, ChargeZeroAndAFiredLaserGoSilent) {
    startObstacles();
    WC& manual = place(4, 22, "LaserManual");
    step(1);
    manual.laserCharge(1);
    // The amount is added to the counter, so 1 - 1 brings it back to 0, which stops the beat and
    // puts the light out.
    manual.laserCharge(-1);
    EXPECT_FALSE(manual.beeping());
    EXPECT_FALSE(manual.particles[0]->activeSelf());
    EXPECT_FLOAT_EQ(manual.laserTime, 0.0f);
    manual.laserCharge(2);
    manual.laserCharge(1);  // 3: the board fires it, the lights and beat stay as they were
    EXPECT_TRUE(manual.particles[1]->activeSelf());
    EXPECT_TRUE(manual.beeping());
    // Firing ends the beat by itself. The counter and the lights are put back by the reset that
    // follows.
    manual.fireLaserOnOpen();
    EXPECT_FALSE(manual.beeping());
    EXPECT_EQ(manual.model->getComponent<engine::Animator>()->currentState(), "CuboLaserAmarillo");
    manual.laserReset(0);
    EXPECT_FALSE(manual.particles[1]->activeSelf());
    EXPECT_EQ(manual.timerCounter, 0);
    const int beeps = clipCount("laserBeep");
    // At the fast beat, 2 s would hold at least two beeps, so a sequence that survived the firing
    // would be noticed.
    runFor(2.0);
    EXPECT_EQ(clipCount("laserBeep"), beeps);
}

// An automatic laser fired at 3 and reset to -1 keeps its second light until the next
// between-moves charge brings it to 0.
TEST_F(MachineryTest, AutomaticLaserResetToMinusOneGoesDarkAtItsNextCharge) {
    startObstacles();
    WC& laser = place(4, 22, "LaserAutoV");
    EXPECT_FALSE(laser.directionIsH);
    step(1);
    laser.laserCharge(2);
    laser.fireLaser();
    EXPECT_EQ(clipCount("laserOpen"), 1);
    EXPECT_EQ(laser.model->getComponent<engine::Animator>()->currentState(), "CuboLaserRojo");
    EXPECT_FALSE(laser.beeping());
    laser.laserReset(-1);
    EXPECT_EQ(laser.timerCounter, -1);
    EXPECT_TRUE(laser.particles[1]->activeSelf());
    // Shows that the light does not go out with time. It waits for the next charge.
    runFor(1.0);
    EXPECT_TRUE(laser.particles[1]->activeSelf());
    // From -1 this charge only reaches 0 and darkens the laser. It takes one more to reach 1 and
    // light the first particle, so a reset to -1 costs one charge more than a reset to 0.
    laser.laserCharge(1);
    EXPECT_EQ(laser.timerCounter, 0);
    EXPECT_FALSE(laser.particles[0]->activeSelf());
    EXPECT_FALSE(laser.particles[1]->activeSelf());
    laser.laserCharge(1);
    EXPECT_TRUE(laser.particles[0]->activeSelf()) << "charging again";
}

// --- Matchers ---------------------------------------------------------------------------------------

TEST_F(MachineryTest, RandomMatchersNeverRepeatTheLastColourAndDrawFromTheirColumn) {
    startObstacles();
    std::set<std::pair<int, int>> seen;  // (column mod 3, colour drawn)
    for (int i = 0; i < 300; ++i) {
        engine::GameObject* object = engine::Prefabs::instantiate("Conditions/Matcher");
        ASSERT_NE(object, nullptr);
        WC& m = *object->getComponent<WC>();
        m.col = engine::Random::range(0, 30);
        // Read before the draw, because setRandMatch overwrites it with the new colour.
        const int last = tower().lastMatch;
        m.setRandMatch();
        const int shown = m.getMatch();
        EXPECT_NE(shown, last) << i;
        // Column 4 gives 4 % 3 = 1, so it may draw 1 or 2. If the last matcher showed 1, only 2 is
        // left.
        EXPECT_TRUE(shown == m.col % 3 || shown == (m.col + 1) % 3) << "column " << m.col << " drew " << shown;
        EXPECT_EQ(tower().lastMatch, shown);
        EXPECT_EQ(shownPins(m).size(), 1u);
        seen.insert({m.col % 3, shown});
        engine::GameObject::destroy(object);
        if (i % 30 == 29) step(1);
    }
    // Three column classes with two colours each make six pairs. 300 draws make it very unlikely
    // that one is missed by chance.
    EXPECT_EQ(seen.size(), 6u) << "both colours of each column class come up";
}

TEST_F(MachineryTest, RandomMatchersOfTwoOrOneColourAlwaysEnd) {
    startObstacles();
    // Drops pins from the end of the list, so the colours left are 0 up to pins - 1. These objects
    // are not placed on the tower, so a test sets the column itself where it matters.
    auto matcherWithPins = [](int pins) {
        WC& m = *engine::Prefabs::instantiate("Conditions/Matcher")->getComponent<WC>();
        while (static_cast<int>(m.pins.size()) > pins) m.pins.pop_back();
        return &m;
    };
    // Two colours: column 4 draws colour 0, which the last matcher showed.
    tower().lastMatch = 0;
    WC* two = matcherWithPins(2);
    two->col = 4;
    // With colour 0 barred as the last one shown, 1 is the only colour left of the two. The draw
    // has to arrive there instead of trying for ever.
    two->setRandMatch();
    EXPECT_EQ(two->getMatch(), 1);
    EXPECT_EQ(tower().lastMatch, 1);
    WC* one = matcherWithPins(1);
    one->setRandMatch();
    EXPECT_EQ(one->getMatch(), 0);
    EXPECT_EQ(tower().lastMatch, 0);
    WC* none = matcherWithPins(0);
    none->setRandMatch();
    // With no pins to index, setMatch and match must both do nothing. Had setMatch(2) gone
    // through, lastMatch would be 2 and not the 0 left by the one-colour matcher.
    none->setMatch(2);
    none->match();
    EXPECT_EQ(none->getMatch(), 0);
    EXPECT_EQ(tower().lastMatch, 0) << "a matcher without colours sets nothing up";
}

TEST_F(MachineryTest, MatchTurnsToTheNextColourAndTheCylinderWithIt) {
    startObstacles();
    WC& m = place(4, 22, "Matcher");
    m.setMatch(2);
    EXPECT_EQ(tower().lastMatch, 2);
    // The cylinder turns over time, so its angle is read only once the turn has ended.
    runFor(0.55);
    const engine::Transform& cylinder = m.matchImgCilinder->transform();
    EXPECT_NEAR(engine::normalizeAngle(cylinder.localEulerAngles().y), 120.0f, 0.5f) << "-240 degrees";
    effects().spawnedEffects.clear();
    // The colours wrap round: after 2, the last of three, comes 0. Unlike setMatch, this does not
    // write lastMatch.
    m.match();
    EXPECT_EQ(shownPins(m), std::vector<int>{0});
    EXPECT_EQ(m.getMatch(), 0);
    EXPECT_EQ(tower().lastMatch, 2) << "a match leaves the draw's memory alone";
    EXPECT_EQ(clipCount("matcherChange"), 1);
    EXPECT_EQ(effectCount("particleBlockHit"), 1);
    runFor(0.55);
    // A full turn may end a hair below 0, which normalizes to nearly 360, so both ends of the
    // range count as zero.
    const float y = engine::normalizeAngle(cylinder.localEulerAngles().y);
    EXPECT_TRUE(y < 0.5f || y > 359.5f) << y;
}

// --- Turtle, chick, sewing machine, cupcake ------------------------------------------------------------

// Move 1 hits the turtle out; its reaction only clears the turn; move 2 misses it and the
// turtle hides again, needing two hits once more.
TEST_F(MachineryTest, TurtleAndChickHideAgainUnlessHitOnTheNextMove) {
    for (const char* templ : {"Mole", "Clam"}) {
        SCOPED_TRACE(templ);
        // Each kind gets a run of its own, so the clip counts checked below start from nothing for
        // the second one too.
        freshRun();
        startObstacles();
        WC& w = place(4, 22, templ, withHits(2));
        const bool turtle = std::string(templ) == "Mole";
        // The turtle hides by shrinking to nothing, while the clam changes between two shapes. In
        // both, the hidden scale is the one the object has when placed with 2 hits left.
        const engine::Vec3 hidden = turtle ? engine::Vec3(0.0f) : engine::Vec3(0.31f, 0.31f, 0.38f);
        const engine::Vec3 out = turtle ? engine::Vec3(1.0f) : engine::Vec3(0.26f, 0.26f, 0.19f);
        const char* clip = turtle ? "turtleInOut" : "eggHatch";
        auto react = [&] { turtle ? w.hideMole() : w.hideClam(); };
        runFor(0.3);
        auto near = [](const engine::Vec3& a, const engine::Vec3& b) { return glm::length(a - b) < 0.01f; };
        EXPECT_TRUE(near(w.pins[0]->transform().localScale(), hidden));

        // Move 1: the group beside it hits it.
        paintCells({{4, 19}, {4, 20}, {4, 21}}, 0);
        tapHeld(4, 20);
        // The test calls the reaction itself after each move. Here waitTurn is still set from the
        // hit, so the call only clears it and the hits stay at 1.
        react();
        runFor(0.3);
        EXPECT_EQ(w.hits, 1);
        EXPECT_FALSE(w.waitTurn);
        EXPECT_TRUE(near(w.pins[0]->transform().localScale(), out));
        EXPECT_EQ(clipCount(clip), 1);

        // Move 2: elsewhere; it hides.
        runUntil([this] { return tower().touchCoolDown; }, 3.0);
        settle();
        paintCells({{7, 5}, {7, 6}, {7, 7}}, 0);
        tapHeld(7, 6);
        // No hit set waitTurn again, so this time the reaction hides the animal, puts the hits
        // back to 2 and plays the clip a second time.
        react();
        runFor(0.3);
        EXPECT_EQ(w.hits, 2);
        EXPECT_EQ(clipCount(clip), 2);
        EXPECT_TRUE(near(w.pins[0]->transform().localScale(), hidden));

        // Move 3: hit again, it shows again.
        runUntil([this] { return tower().touchCoolDown; }, 3.0);
        settle();
        paintCells({{4, 19}, {4, 20}, {4, 21}}, 0);
        tapHeld(4, 20);
        react();
        runFor(0.3);
        EXPECT_EQ(w.hits, 1);
        EXPECT_TRUE(near(w.pins[0]->transform().localScale(), out));
    }
}

TEST_F(MachineryTest, SewingMachineHitTwiceWithinASecondShakesOnce) {
    startObstacles();
    db().setWinCondition("sewingMachines", 5);
    WC& machine = place(4, 22, "SewingMachine");
    Block* pillow = at(4, 22);
    engine::GameObject& body = *machine.model;
    // Hits the pillow directly, without a touch, so the spacing between hits is exactly what the
    // runFor calls give.
    EXPECT_EQ(pillow->updateConditionHits(0), 1);
    EXPECT_TRUE(machine.startShakeSewing);
    EXPECT_EQ(engine::Tween::tweeningCount(body), 1);
    runFor(0.5);
    EXPECT_EQ(pillow->updateConditionHits(0), 1);
    EXPECT_EQ(engine::Tween::tweeningCount(body), 1) << "no second shake";
    // Now 1.1 s after the first hit. The flag has cleared while the first tween is still
    // finishing, so the third hit adds a second one.
    runFor(0.6);
    EXPECT_FALSE(machine.startShakeSewing);
    EXPECT_EQ(pillow->updateConditionHits(0), 1);
    EXPECT_EQ(engine::Tween::tweeningCount(body), 2) << "a new shake over the end of the first";
    EXPECT_EQ(machine.hits, 1) << "hits never remove it";
    // Three hits take the goal from 5 to 2. The second counts as well, although it started no
    // shake.
    EXPECT_EQ(db().winConditions.at("sewingMachines"), 2);
}

TEST_F(MachineryTest, CupcakeShowsItsColourThenTheBerryThenAsksForTheRepaint) {
    startObstacles();
    WC& cake = place(4, 22, "BlockGenerator");
    // This field counts colours from 1, while cakeOptions and a pillow's color count from 0, so 2
    // here means index 1.
    cake.colorGenerator = 2;  // colour 1
    Block* pillow = at(4, 22);
    auto* animator = cake.animationRoot.get();
    // Each hit plays the same state again, so the current state would tell nothing. The history
    // shows how often it was started.
    auto plays = [animator] {
        const auto& h = animator->history();
        return std::count(h.begin(), h.end(), "cupcake_Idle");
    };
    std::vector<Block*> before;
    auto grid = [this] {
        std::vector<Block*> cells;
        for (int r = 0; r < tower().ren; ++r) {
            for (int c = 0; c < tower().col; ++c) cells.push_back(at(r, c));
        }
        return cells;
    };
    for (int hit = 1; hit <= 3; ++hit) {
        runFor(1.1);  // the shake's guard and the sound gate
        // Taken after the wait and right before the third hit, so that only pillows replaced by
        // that hit count as changed.
        if (hit == 3) before = grid();
        EXPECT_EQ(pillow->updateConditionHits(0), 1);
        step(1);
        EXPECT_EQ(plays(), hit);
        EXPECT_EQ(clipCount("cupCake"), hit);
        EXPECT_EQ(cake.hitAcumulator, hit);
        const bool cakeShown = cake.cakeOptions[1]->activeSelf();
        const bool berryShown = cake.berry->activeSelf();
        // Hit 1 shows the cake alone, hit 2 the cake with the berry, and hit 3 hides both as the
        // repaint begins.
        EXPECT_EQ(cakeShown, hit < 3) << hit;
        EXPECT_EQ(berryShown, hit == 2) << hit;
    }
    // The third hit repaints 4 to 6 times around it (a cell may be drawn twice): new
    // pillows of its colour, each with its effect.
    const std::vector<Block*> after = grid();
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // A repaint puts a new Block in the cell, so comparing pointers finds it even where the
        // old pillow already had colour 1.
        if (after[i] == before[i]) continue;
        ++changed;
        EXPECT_EQ(after[i]->color, 1);
    }
    const int repaints = effectCount("particleOpenBchameleon");
    EXPECT_GE(repaints, 4);
    EXPECT_LE(repaints, 6);
    EXPECT_GE(changed, 1);
    // The effect count includes a cell drawn twice, but the grid shows that cell as one change, so
    // changed may be lower than repaints and must not be higher.
    EXPECT_LE(changed, repaints);
    EXPECT_EQ(pillow->generatorColor, 1);
    EXPECT_EQ(cake.hits, 1);
}

}  // namespace

namespace {

// --- Ice and jelly, balloons, the sand clock's marker -----------------------------------------------

TEST_F(MachineryTest, IceShowsItsPillowsColourAndItsFanSpinsUpWhenItSpreads) {
    startObstacles();
    for (const char* templ : {"Ice", "Jelly"}) {
        SCOPED_TRACE(templ);
        // The two kinds use different columns, because the ice is still on its pillow when the
        // jelly is placed.
        WC& w = place(4, std::string(templ) == "Ice" ? 22 : 10, templ);
        EXPECT_TRUE(shownPins(w).empty());
        std::string(templ) == "Ice" ? w.setIce(2) : w.setJelly(2);
        EXPECT_EQ(shownPins(w), std::vector<int>{2});
        const engine::Vec3 turn = w.model->transform().localEulerAngles();
        EXPECT_NEAR(turn.x, 0.0f, 0.01f);
        EXPECT_NEAR(turn.y, 0.0f, 0.01f);

        auto& fan = *w.fan->getComponent<effects::Fan>();
        runFor(0.2);
        const int blows = clipCount("fan");
        // The first step of the spin-up happens in the call itself: the clip, the wind and an
        // extra speed of 100 are there before a frame has run.
        w.startFan();
        EXPECT_EQ(clipCount("fan"), blows + 1);
        EXPECT_TRUE(fan.wind->activeSelf());
        EXPECT_FLOAT_EQ(fan.extraSpeed, 100.0f);
        // Up by 100 every 0.1 s to 1000, then down the same way.
        EXPECT_TRUE(runUntil([&fan] { return fan.extraSpeed >= 1000.0f; }, 1.5));
        // Nine more steps of 100 take about 0.9 s, within the 1.5 s limit. The wind has to blow
        // through the whole climb.
        EXPECT_TRUE(fan.wind->activeSelf());
        EXPECT_TRUE(runUntil([&fan] { return fan.extraSpeed <= 0.0f; }, 1.5));
        // Gives the fan a moment after its speed reaches zero, so the wind need not stop in that
        // very frame.
        runFor(0.2);
        EXPECT_FALSE(fan.wind->activeSelf());
        EXPECT_FALSE(fan.spinningUp());
    }
}

TEST_F(MachineryTest, BalloonsInflateAnimatedOrAtOnce) {
    startObstacles();
    WC& animated = place(4, 22, "Ballon");
    WC& atOnce = place(4, 10, "VoodieBallon");
    animated.inflateBallon();
    atOnce.inflateVoodieBallonInmediate();
    // No frame has run since the two calls, so the balloon inflated at once must already be full
    // size while the animated one is still clearly away from it.
    EXPECT_LT(glm::length(atOnce.model->transform().localScale() - engine::Vec3(0.85f)), 1e-5f);
    EXPECT_GT(glm::length(animated.model->transform().localScale() - engine::Vec3(0.85f)), 0.1f);
    runFor(1.55);
    EXPECT_LT(glm::length(animated.model->transform().localScale() - engine::Vec3(0.85f)), 1e-3f);
}

// A sand clock's hit sends a marker from its pillow to the moves read-out.
TEST_F(MachineryTest, SandClockMarkerFliesToTheMovesReadOut) {
    startObstacles();
    place(4, 22, "SandClock");
    runFor(0.2);
    // Counted before the hit, so that a marker from elsewhere would not pass for this one.
    const int marks = effectCount("updateConditionPrefab");
    at(4, 22)->updateConditionHits(0);
    ASSERT_EQ(effectCount("updateConditionPrefab"), marks + 1);
    engine::GameObject* marker = engine::GameObject::find("updateConditionPrefab");
    ASSERT_NE(marker, nullptr);
    const engine::Vec3 from = at(4, 22)->jumpPoint->transform().position();
    EXPECT_LT(glm::length(marker->transform().position() - from), 1e-4f);
    // The flight takes half of the read-out's update delay, so the marker lands before the number
    // changes. Two frames are added as slack for stepping.
    runFor(huds().delayForUpdate() * 0.5 + 2.0 / 60.0);
    EXPECT_LT(glm::length(marker->transform().position() - huds().movesPosition()), 1e-3f);
}

}  // namespace
