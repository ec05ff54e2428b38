/*
 * Gives start-up tests an engine with the scene table registered, and helpers to move game time
 * forward and look at the result. A test loads a scene, steps the clock with runUntil or
 * requestFor, then reads scene requests, loaded scenes, objects, played sounds and stored
 * preferences. The object lookups return null when nothing is found, so a test has to check them
 * before use.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/controller_fixture.h"
#include "shell/korvanta_splash.h"
#include "shell/privacity_script.h"
#include "shell/scene_table.h"

namespace shell_tests {

// The controller's scenes and the start-up road's own, with the build positions set.
class StartUpTest : public game_tests::ControllerTest {
protected:
    // A virtual call made during construction does not reach an override in a derived class, so
    // the call names this class's version outright.
    StartUpTest() { StartUpTest::engineStarted(); }
    void engineStarted() override {
        game_tests::ControllerTest::engineStarted();
        shell::registerSceneTable();
    }

    // Steps until `seconds` of game time have passed since the engine started.
    void runUntil(double seconds) {
        while (engine::Time::time() + 1e-6 < seconds) step();
    }
    bool loaded(const std::string& scene) { return engine().scenes().sceneByName(scene) != nullptr; }
    int count(const std::string& name) {
        int n = 0;
        for (engine::Scene* scene : engine().scenes().loadedScenes()) {
            for (const auto& object : scene->objects()) {
                // An object already marked for destruction may still be in its scene's list, so it
                // is left out of the count.
                if (!object->isDestroying() && object->name() == name) ++n;
            }
        }
        return n;
    }
    engine::SceneLoadRequest lastRequest() {
        const auto asked = engine().scenes().requestedLoads();
        return asked.empty() ? engine::SceneLoadRequest{"(none)"} : asked.back();
    }
    // The request for `scene` once one is asked for, within `frames` frames.
    std::optional<engine::SceneLoadRequest> requestFor(const std::string& scene, int frames = 240) {
        // Looks once before the first step and once after the last: 240 frames give 241 looks, and
        // 0 frames looks at the present state without stepping.
        for (int i = 0; i <= frames; ++i) {
            for (const auto& asked : engine().scenes().requestedLoads()) {
                if (asked.name == scene) return asked;
            }
            if (i < frames) step();
        }
        return std::nullopt;
    }
    shell::PrivacityScript* consent() {
        engine::GameObject* object = engine::GameObject::find("Policy");
        return object != nullptr ? object->getComponent<shell::PrivacityScript>() : nullptr;
    }
    shell::KorvantaSplash* splash() { return shell::KorvantaSplash::find(); }
    engine::NullAudioBackend& audio() { return *engine::AudioSystem::current().recorder(); }
    engine::Prefs& prefs() { return engine().prefs(); }
    // An unset key reads as -1, which keeps it apart from a stored 0.
    int pref(const char* key) { return prefs().getInt(key, -1); }
};

}  // namespace shell_tests
