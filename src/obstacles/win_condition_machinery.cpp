// Each kind's own machinery on the obstacle component: bomb timers, sequencer lights,
// matcher colours, ice and jelly looks, shakes, balloons, laser charge lights and beeps,
// the cupcake, turtles and chicks hiding again, and the figures set free.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/jump_and_puff.h"
#include "effects/fan.h"
#include "effects/shake_bomb.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "game/running_level.h"
#include "obstacles/level_links.h"
#include "obstacles/win_condition.h"
#include "shell/sound_control.h"

namespace obstacles {

using engine::GameObject;
using engine::Vec3;

namespace {

// Gives each kind of obstacle its moving parts, all on one component, so the kinds share fields.
// `pins` holds the lights of a sequencer, the colours of a matcher, the ice looks or the caged
// figures. `timerCounter` is the bomb's count and also the laser's charge. A charge sets
// `laserTime`, which the beep routine reads before each beep and the LED routine reads for its
// flash. Objects are reached through handles that may be empty, and a step whose object is gone is
// mostly skipped.
constexpr float kMatcherTurnSeconds = 0.5f;
constexpr float kDegreesPerColour = -120.0f;
// The two beats must stay on either side of 1 s: ledRoutine tells them apart by that limit, giving
// a 0.5 s flash for 1.4 and a 0.25 s flash for 0.7.
constexpr float kChargeOneBeat = 1.4f;
constexpr float kChargeTwoBeat = 0.7f;

// In C++ the remainder keeps the sign of `value`, so -1 % 3 is -1 and becomes 2 here. `count` must
// not be 0; callers return early on an empty `pins`.
int wrapIndex(int value, int count) {
    const int m = value % count;
    return m < 0 ? m + count : m;
}

}  // namespace

// --- Count-down bomb ----------------------------------------------------------------------------

bool WinCondition::updateTimer(int val) {
    // False means there is no count left to run: not a bomb, already spent, or brought to 0 by
    // this call. `val` is added, so counting down takes a negative one: 3 with -1 leaves 2 and
    // true, 1 with -1 leaves 0 and false.
    if (timerCounter < 1 || !isBBomb()) return false;
    timerCounter += val;
    if (engine::TextMesh* label = timerLabel.get()) label->setText(std::to_string(timerCounter));
    return timerCounter > 0;
}

// Raises the count to a floor and never lowers it: with `minVal` 5, a count of 2 becomes 5 and 7
// stays 7.
void WinCondition::normalizeTimerBy(int minVal) {
    if (timerCounter >= minVal) return;
    timerCounter = minVal;
    if (engine::TextMesh* label = timerLabel.get()) label->setText(std::to_string(timerCounter));
}

void WinCondition::startShake() {
    GameObject* m = model.get();
    effects::ShakeBomb* shake = m != nullptr ? m->getComponent<effects::ShakeBomb>() : nullptr;
    if (shake != nullptr) shake->shakeBomb();
}

// --- Sequencers ------------------------------------------------------------------------------------

void WinCondition::setSecuencerGreen() {
    if (GameObject* red = pinAt(0, "setSecuencerGreen")) red->setActive(false);
    if (GameObject* green = pinAt(1, "setSecuencerGreen")) green->setActive(true);
}

void WinCondition::setRandomSecuencerGreen() { setSecuencerGreen(); }

// --- Matcher -------------------------------------------------------------------------------------

void WinCondition::turnCylinder(int colour, bool fullAngle) {
    GameObject* cylinder = matchImgCilinder.get();
    if (cylinder == nullptr) return;
    // The target comes from the colour index alone, not from the present angle, so colour 2 is at
    // -240 degrees. With three colours, going from 2 back to 0 asks for 0 degrees, the same pose
    // as -360, one more step of 120.
    engine::Tween::localRotate(cylinder->transform(), Vec3(0.0f, kDegreesPerColour * static_cast<float>(colour), 0.0f),
                               kMatcherTurnSeconds,
                               fullAngle ? engine::RotateMode::FullAngle : engine::RotateMode::Shortest)
        .setEase(engine::Ease::InOutSine);
}

// The colour is drawn among (col + r) mod pins for r = 0 .. pins - 2, leaving out the colour
// the last matcher set up showed, so two matchers set up in turn start on different colours.
void WinCondition::setRandMatch() {
    const int n = static_cast<int>(pins.size());
    if (n == 0) {
        engine::Log::warning("WinCondition: a matcher without colours is not set up");
        return;
    }
    board::TowerControll* tower = game::runningTower();
    // Without a running tower, colour 0 counts as the last one shown and is left out of the draw.
    const int last = tower != nullptr ? tower->lastMatch : 0;
    std::vector<int> options;
    // With 3 pins and `col` 4 the candidates are 1 and 2; if the last colour was 1, only 2 is left
    // to draw.
    for (int r = 0; r <= n - 2; ++r) {
        const int m = wrapIndex(col + r, n);
        if (m != last) options.push_back(m);
    }
    int m = 0;
    if (options.empty()) {
        // Reached with one pin, where the loop never runs, or with two when the single candidate
        // equals the last colour. Three or more pins give at least two different candidates, so
        // one remains. With two pins and last 1, this shows 0.
        m = wrapIndex(last + 1, n);
        engine::Log::info("WinCondition: matcher of " + std::to_string(n) + " colours in column " +
                          std::to_string(col) + " finds no colour but the last one (" + std::to_string(last) +
                          "), shows " + std::to_string(m));
    } else {
        m = options[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(options.size())))];
    }
    if (tower != nullptr) tower->lastMatch = m;
    if (GameObject* pin = pinAt(m, "setRandMatch")) pin->setActive(true);
    turnCylinder(m, true);
}

// Takes a number outside the range too: -1 with 3 pins shows pin 2. It records the colour for the
// next random draw but hides no pin that is already shown.
void WinCondition::setMatch(int num) {
    const int n = static_cast<int>(pins.size());
    if (n == 0) {
        engine::Log::warning("WinCondition: a matcher without colours is not set up");
        return;
    }
    const int m = wrapIndex(num, n);
    if (board::TowerControll* tower = game::runningTower()) tower->lastMatch = m;
    if (GameObject* pin = pinAt(m, "setMatch")) pin->setActive(true);
    turnCylinder(m, false);
}

// Moves on by one colour per call, and Block::isValidForPU calls it as part of its check, so
// asking twice turns the matcher twice.
void WinCondition::match() {
    const int n = static_cast<int>(pins.size());
    if (n == 0) return;
    // Starting from -1 makes a matcher with nothing shown go to pin 0. If several pins are shown,
    // all are hidden and the highest decides: 0 and 1 lead to 2, and 2 of 3 wraps to 0.
    int highest = -1;
    for (int i = 0; i < n; ++i) {
        if (!pinShown(static_cast<std::size_t>(i))) continue;
        pins[static_cast<std::size_t>(i)].get()->setActive(false);
        highest = i;
    }
    const int next = wrapIndex(highest + 1, n);
    if (GameObject* pin = pinAt(next, "match")) pin->setActive(true);
    turnCylinder(next, false);
    spawnParticle("particleBlockHit");
    if (shell::SoundControl* s = levelSound()) s->destroyConditionSound(s->matcherChange);
}

// Gives the lowest shown pin, where match() goes by the highest. A result of 0 can also mean that
// no pin is shown.
int WinCondition::getMatch() const {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (pinShown(i)) return static_cast<int>(i);
    }
    return 0;
}

// --- Ice and jelly ---------------------------------------------------------------------------------

void WinCondition::setIce(int num) {
    if (GameObject* pin = pinAt(num, "setIce")) pin->setActive(true);
    if (GameObject* m = model.get()) {
        // The random roll about z makes equal ice blocks look different; x and y are set to 0 by
        // the same call.
        m->transform().setLocalEulerAngles(Vec3(0.0f, 0.0f, engine::Random::range(0.0f, 360.0f)));
    }
}

void WinCondition::setJelly(int num) { setIce(num); }

void WinCondition::startFan() {
    GameObject* f = fan.get();
    if (f == nullptr) return;
    if (shell::SoundControl* s = levelSound()) s->destroyConditionSound(s->fan);
    if (auto* spin = f->getComponent<effects::Fan>()) spin->speedUPFan(1000.0f);
}

// --- Shakes and balloons -----------------------------------------------------------------------------

void WinCondition::shakeSewing() {
    // The flag is held for 1 s while the punch lasts 1.5 s, so calls within that first second are
    // dropped and later ones start a new shake.
    if (startShakeSewing) return;
    startRoutine(sewingShakeRoutine());
}

engine::Routine WinCondition::sewingShakeRoutine() {
    startShakeSewing = true;
    if (GameObject* m = model.get()) engine::Tween::punchRotation(m->transform(), Vec3(0.0f, 10.0f, 0.0f), 1.5f, 5, 0.3f);
    co_await engine::waitSeconds(1.0);
    startShakeSewing = false;
}

void WinCondition::inflateBallon() {
    if (GameObject* m = model.get()) {
        engine::Tween::scale(m->transform(), Vec3(0.85f), 1.5f).setEase(engine::Ease::OutBounce);
    }
}

// Reaches the same 0.85 scale as inflateBallon(), without the 1.5 s bounce. The two values must be
// kept equal.
void WinCondition::inflateBallonInmediate() {
    if (GameObject* m = model.get()) m->transform().setLocalScale(Vec3(0.85f));
}

void WinCondition::inflateVoodieBallon() { inflateBallon(); }

void WinCondition::inflateVoodieBallonInmediate() { inflateBallonInmediate(); }

// --- Lasers ----------------------------------------------------------------------------------------

void WinCondition::lights(bool first, bool second) {
    if (GameObject* l = partAt(particles, 0, "light", "a laser's charge")) l->setActive(first);
    if (GameObject* l = partAt(particles, 1, "light", "a laser's charge")) l->setActive(second);
}

// Adds to the charge, then sets lights and beat for the new total: 0 plus 1 gives the first light
// and a beep every 1.4 s, one more gives the second light and 0.7 s. A further one makes 3 and
// changes only the count.
void WinCondition::laserCharge(int chargeAmount) {
    timerCounter += chargeAmount;
    switch (timerCounter) {
        case 0:
            lights(false, false);
            laserTime = 0.0f;
            stopBeep();
            break;
        case 1:
            lights(true, false);
            // Must be set before restartBeep(), because the beep loop ends at once when
            // `laserTime` is 0.
            laserTime = kChargeOneBeat;
            restartBeep();
            break;
        case 2:
            lights(false, true);
            laserTime = kChargeTwoBeat;
            restartBeep();
            break;
        default: break;  // lights and beep stay as they are
    }
}

void WinCondition::laserReset(int resetTo) {
    timerCounter = resetTo;
    // A reset to another value changes the count alone; lights and beep wait for the next
    // laserCharge().
    if (resetTo != 0) return;
    lights(false, false);
    laserTime = 0.0f;
    stopBeep();
}

void WinCondition::fireLaser() {
    GameObject* m = model.get();
    if (m == nullptr) return;
    if (shell::SoundControl* s = levelSound()) s->destroyConditionSound(s->laserOpen);
    if (auto* animator = m->getComponent<engine::Animator>()) animator->play("CuboLaserRojo");
    // Silences the beep but leaves `timerCounter` and the charge lights alone; laserReset(0)
    // clears those.
    laserTime = 0.0f;
    stopBeep();
}

void WinCondition::fireLaserOnOpen() {
    GameObject* m = model.get();
    if (m == nullptr) return;
    if (auto* animator = m->getComponent<engine::Animator>()) animator->play("CuboLaserAmarillo");
    laserTime = 0.0f;
    stopBeep();
}

bool WinCondition::beeping() const { return beep_.isRunning(); }

void WinCondition::restartBeep() {
    // Stopping the old loop first keeps two from beeping together and lets the new beat start
    // without waiting out the old one.
    stopBeep();
    beep_ = startRoutine(beepRoutine());
}

void WinCondition::stopBeep() {
    if (beep_.valid()) stopRoutine(beep_);
    beep_ = {};
}

// Beeps, flashes the LED, and waits the beat the charge set at that beep.
engine::Routine WinCondition::beepRoutine() {
    while (laserTime > 0.0f && std::isfinite(laserTime)) {
        if (shell::SoundControl* s = levelSound()) s->playClip(s->laserBeep, 1.0f);
        // Runs as its own routine so the flash does not lengthen the beat, and so stopBeep()
        // during a flash still lets the LED go out.
        startRoutine(ledRoutine());
        co_await engine::waitSeconds(laserTime);
    }
}

engine::Routine WinCondition::ledRoutine() {
    GameObject* led = ledOn.get();
    if (led == nullptr) co_return;
    led->setActive(true);
    const float beat = laserTime;
    if (beat > 1.0f && beat < 2.0f) {
        co_await engine::waitSeconds(0.5);
    } else if (beat > 0.0f && beat < 1.0f) {
        co_await engine::waitSeconds(0.25);
    }
    // The handle is read again because the LED object may have been destroyed during the wait.
    if (GameObject* l = ledOn.get()) l->setActive(false);
}

// --- Cupcake, turtle and chick ---------------------------------------------------------------------

void WinCondition::hitCake(int /*hitNum*/) {
    if (engine::Animator* a = animationRoot.get()) a->play("cupcake_Idle");
    spawnParticle("particleBlockHit");
    if (shell::SoundControl* s = levelSound()) s->destroyConditionSound(s->cupCake);
}

// Out (1 hit left) and not shown by this move's hit: back in, needing two hits again.
void WinCondition::hideAgain(const std::string shell::SoundControl::*clip) {
    // `waitTurn` spares the figure for one call: with 1 hit left and the flag set, the first call
    // only clears it and the second hides the figure.
    if (hits != 1 || waitTurn) {
        waitTurn = false;
        return;
    }
    hits = 2;
    if (shell::SoundControl* s = levelSound()) s->destroyConditionSound(s->*clip);
    setPins();
}

void WinCondition::hideMole() { hideAgain(&shell::SoundControl::turtleInOut); }

void WinCondition::hideClam() { hideAgain(&shell::SoundControl::eggHatch); }

// --- Figures set free ------------------------------------------------------------------------------

// Each figure calls out with the clip of its index.
void WinCondition::releaseSound(std::size_t index) const {
    shell::SoundControl* s = levelSound();
    if (s == nullptr) return;
    if (index < s->prisoners.size()) {
        s->destroyConditionSound(s->prisoners[index]);
    } else {
        engine::Log::warning("WinCondition: no release sound for figure " + std::to_string(index) + ", skipped");
    }
}

void WinCondition::releasePrisoner() {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (!pinShown(i)) continue;
        GameObject* figure = pins[i].get();
        releaseSound(i);
        auto* animal = figure->getComponent<characters::JumpAndPuff>();
        if (animal == nullptr) {
            engine::Log::warning("WinCondition: figure " + std::to_string(i) + " cannot jump, it stays with its cage");
            continue;
        }
        animal->LocalReset();
        // Detached from the cage, the figure no longer goes away with it. A figure that cannot
        // jump is skipped before this and remains a child.
        figure->transform().setParent(nullptr, true);
        animal->InstantiateReleaseParent(transform());
        animal->jumpAndPuff();
    }
}

void WinCondition::releasePool8() {
    const Vec3 above = effectPoint() + Vec3(0.0f, 0.5f, 0.0f);
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (!pinShown(i)) continue;
        GameObject* figure = pins[i].get();
        releaseSound(i);
        auto* animal = figure->getComponent<characters::JumpAndPuff>();
        if (animal == nullptr) {
            engine::Log::warning("WinCondition: figure " + std::to_string(i) + " cannot jump, it stays with its ball");
            continue;
        }
        animal->jumpAndPuff(above);
        figure->transform().setParent(nullptr, true);
    }
}

// Leaves just the given pin shown; a number outside the list, such as -1, hides them all.
void WinCondition::forcePin(int pinNum) {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        if (GameObject* pin = pins[i].get()) pin->setActive(static_cast<int>(i) == pinNum);
    }
}

}  // namespace obstacles
