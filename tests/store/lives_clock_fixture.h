/*
 * Prepares the saved keys, the scene objects and a fixed wall clock for tests of lives and
 * countdowns, and reads the results back. A test first stores lives and a pause, then calls
 * makeClock, whose single frame lets the clock catch up from those keys. Frames and wall time are
 * moved separately: running frames plays a countdown, while moving the wall clock stands for time
 * away.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/placeholder_scenes.h"
#include "save/pref_keys.h"
#include "save/time_codec.h"
#include "store/lives_displays.h"
#include "store/read_lifes.h"
#include "store/take_time.h"
#include "support/engine_fixture.h"

namespace store_tests {

namespace keys = save::keys;

// A scene with the lives clock and what it drives: a countdown display, a lives display and
// the two tagged buttons (stand-ins for the lives window's), with the game controller for
// the texts. Quarter-second frames keep long countdowns quick.
class LivesClockTest : public testing_support::EngineTest {
protected:
    // Absences are measured back from this moment: a pause stored 2000 seconds ago reads 11:26:40
    // on the same day.
    static inline const engine::DateTime kStart{2026, 3, 1, 12, 0, 0};

    LivesClockTest() {
        restartEngine(0.25);
        engine::WallClock::setFixed(kStart);
        // Marks the first run as done, so the clock starts from the keys a test stores instead of
        // giving five lives.
        keys::FirstTime.set(1);
    }

    // The displays, buttons and controller; then the clock, started.
    store::TakeTime& makeClock(bool displays = true) {
        // The displays and the controller come before the clock because the clock's first frame
        // already writes to them. Without displays the fixture's pointers stay null.
        if (displays) makeDisplays();
        if (engine::GameObject::find("GameControll") == nullptr) game::buildControllerObject();
        store::TakeTime& clock = *store::buildLivesDirector().getComponent<store::TakeTime>();
        step();
        return clock;
    }

    // The clock gets no pointers to these objects and has to find them by their tags. The
    // countdown's tag sits on the parent, its text on a child.
    void makeDisplays() {
        engine::GameObject& timer = engine::GameObject::create("LivesTimer");
        timer.setTag("Timer");
        timerText_ = &engine::GameObject::create("LivesTimerText", &timer).addComponent<engine::Text>();
        engine::GameObject& lifes = engine::GameObject::create("LivesDisplay");
        lifes.setTag("Lifes");
        auto& display = lifes.addComponent<store::ReadLifes>();
        display.lifes = &engine::GameObject::create("lifes", &lifes).addComponent<engine::Text>();
        engine::GameObject& unlimited = engine::GameObject::create("UnlimitedLives", &lifes);
        unlimited.setActive(false);
        display.UnlimitedImage = &unlimited;
        display_ = &display;
        buy_ = &makeButton("rechargebnt");
        video_ = &makeButton("videobtn");
    }

    // The label has to stay the first child, because labelAlpha reads the front child's Text.
    engine::Button& makeButton(const char* tag) {
        engine::GameObject& object = engine::GameObject::create(tag);
        object.setTag(tag);
        auto& button = object.addComponent<engine::Button>();
        engine::GameObject::create(std::string(tag) + "Label", &object).addComponent<engine::Text>();
        return button;
    }

    // A countdown of `relojLeft` seconds stored `secondsAgo` seconds ago with that many lives.
    static void storePause(int lives, int relojLeft, double secondsAgo) {
        keys::Lifes.set(lives);
        keys::segundosReloj.set(relojLeft);
        // A negative secondsAgo puts the pause in the future, which is how a clock set back is
        // imitated.
        keys::segundospause.set(save::TimeCodec::secondsText(engine::WallClock::now().addSeconds(-secondsAgo)));
    }
    static double storedPauseAgo() {
        const auto paused = save::TimeCodec::parseSeconds(keys::segundospause.get());
        // Text that does not parse gives -1.0, so a comparison with 0.0 fails instead of reading
        // an empty value.
        return paused ? engine::WallClock::now().totalSecondsSinceYearOne() - *paused : -1.0;
    }

    std::string timerText() const { return timerText_ != nullptr ? timerText_->text() : "(no display)"; }
    // This and the other display readers need makeDisplays to have run; only timerText copes with
    // a missing display.
    std::string shownLives() const { return display_->lifes->text(); }
    bool unlimitedShown() const { return display_->UnlimitedImage->activeSelf(); }
    static float labelAlpha(const engine::Button& b) {
        return b.transform().children().front()->gameObject().getComponent<engine::Text>()->alpha();
    }
    // Both buttons enabled (interactable, alpha 1) or disabled (not, alpha 0.5).
    bool buttonsEnabled(bool enabled) const {
        // Both buttons must match in both properties, so a mixed state is false for either
        // argument. Checking buttonsEnabled(false) therefore says more than checking that
        // buttonsEnabled(true) fails.
        for (const engine::Button* b : {buy_, video_}) {
            if (b->interactable() != enabled || labelAlpha(*b) != (enabled ? 1.0f : 0.5f)) return false;
        }
        return true;
    }
    static int lives() { return keys::Lifes.get(); }

    engine::Text* timerText_ = nullptr;
    store::ReadLifes* display_ = nullptr;
    engine::Button* buy_ = nullptr;
    engine::Button* video_ = nullptr;
};

}  // namespace store_tests
