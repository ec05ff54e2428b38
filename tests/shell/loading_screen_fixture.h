#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "game/game_controll.h"
#include "save/pref_keys.h"
#include "save/sql_query.h"
#include "services/ad_mediation.h"
#include "services/internet_class.h"
#include "shell/loading_game_controll.h"
#include "start_up_fixture.h"

namespace shell_tests {

// The loading screens on the engine clock: times are measured from the frame that built
// the screen's scene, which is the frame its controller starts in.
class LoadingScreenTest : public StartUpTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // A player who has won levels 1 to `highest` - 1 of the main map, back from a level:
    // the kept controller exists, its first loading is behind it and it plays by the
    // Defend rules, so each scene it binds reads the highest unlocked level again.
    game::GameControll& returningPlayer(int highest) {
        for (int level = 1; level < highest; ++level) save::SqlQuery::insertLevel(level, 3, 1, 1, 1000);
        save::keys::ComicPlayed.set(1);
        save::keys::PolicyShown.set(1);
        game::GameControll& kept = boot();
        kept.firstIntroLoad = false;
        kept.typeGameplay = game::GameControll::gamplayType::Defend;
        kept.level = highest > 1 ? highest - 1 : 1;
        return kept;
    }
    // Loads a loading scene singly at once, as leaving a level does, and notes its start.
    void openSingly(const std::string& scene) {
        load(scene);
        start_ = engine::Time::time();
    }
    double since() const { return engine::Time::time() - start_; }
    // Steps until the screen's time `t`.
    void at(double t) { runUntil(start_ + t); }
    // The screen time at which `happened` first holds, within `limit` seconds of it.
    std::optional<double> whenFirst(const std::function<bool()>& happened, double limit = 15.0) {
        while (since() <= limit) {
            if (happened()) return since();
            step();
        }
        return std::nullopt;
    }
    // The held scene was let in (GameControll.activeAsyncLoadedScene allowed it).
    bool letIn() {
        const auto& op = controller().operation;
        return op != nullptr && op->allowSceneActivation();
    }
    std::optional<double> whenLetIn(double limit = 15.0) {
        return whenFirst([this] { return letIn(); }, limit);
    }
    bool requested(const std::string& scene) {
        for (const auto& asked : engine().scenes().requestedLoads()) {
            if (asked.name == scene) return true;
        }
        return loaded(scene);
    }
    shell::LoadingGameControll& screen() {
        return *engine::GameObject::find("LoadingGameControll")->getComponent<shell::LoadingGameControll>();
    }
    bool active(const char* name) {
        const engine::GameObject* object = engine::GameObject::find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    services::AdMediation::State& ads() { return services::AdMediation::state(); }
    float volume() { return engine::AudioListener::volume(); }

    double start_ = 0.0;
};

}  // namespace shell_tests
