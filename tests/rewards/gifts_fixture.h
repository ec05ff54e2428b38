#pragma once

// A scene with the game controller, the lives clock, a windows canvas carrying the
// reward-unlocked window and the gifts manager, on a fresh save.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "game/game_controll.h"
#include "game/placeholder_scenes.h"
#include "rewards/gifts_manager.h"
#include "rewards/show_gift.h"
#include "save/pref_keys.h"
#include "store/lives_displays.h"
#include "support/engine_fixture.h"
#include "support/lives_pause.h"

namespace rewards_tests {

namespace keys = save::keys;

class GiftsTest : public testing_support::EngineTest {
protected:
    GiftsTest() {
        keys::FirstTime.set(1);
        keys::PolicyShown.set(1);  // consent screen passed: reports are sent
        keys::Lifes.set(5);
        testing_support::storeLivesPauseNow();
        game::buildControllerObject();
        store::buildLivesDirector();
        engine::GameObject& canvas = engine::GameObject::create("MapWindows");
        canvas.addComponent<engine::Canvas>();
        rewards::ShowGift& window = rewards::buildGiftsPresentation(canvas);
        rewards::GiftsManager& manager = engine::GameObject::create("GiftsManager").addComponent<rewards::GiftsManager>();
        manager.presentation = &window;
        step(2);
    }

    rewards::GiftsManager& gifts() { return *rewards::GiftsManager::giftsManager(); }
    rewards::ShowGift& presentation() { return *gifts().presentation; }
    game::GameControll& controller() { return *game::GameControll::instance(); }
    int pref(const std::string& key) { return engine::prefs().getInt(key, 0); }
    // Lets the window open far enough to be claimed, then claims it.
    void claimAfterOpening() {
        runFor(1.0);
        presentation().Claim();
    }
};

}  // namespace rewards_tests
