#include "engine/core/lifecycle.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

void Lifecycle::refresh(Component& c) {
    Engine* engine = Engine::instance();
    if (engine == nullptr || c.isDestroying()) return;
    GameObject& go = c.gameObject();
    const bool active = go.activeInHierarchy() && go.scene().isLoaded();
    if (active && !c.awoken_) {
        c.awoken_ = true;
        Engine::guard("awake", &c, [&c] { c.awake(); });
        if (c.isDestroying()) return;
    }
    const bool shouldBeEnabled = active && c.enabled_ && c.awoken_;
    if (shouldBeEnabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.syncUpdate();
        if (!c.started_) engine->queueStart(c);
        Engine::guard("onEnable", &c, [&c] { c.onEnable(); });
    } else if (!shouldBeEnabled && c.enableCalled_) {
        c.enableCalled_ = false;
        c.syncUpdate();
        Engine::guard("onDisable", &c, [&c] { c.onDisable(); });
    }
}

void Lifecycle::refreshTree(GameObject& object, bool stopRoutines) {
    Engine* engine = Engine::instance();
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        refresh(c);
        if (stopRoutines && engine != nullptr) engine->routines().stopAll(c);
    }
    const auto children = object.transform().children();
    for (Transform* child : children) refreshTree(child->gameObject(), stopRoutines);
}

void Lifecycle::finalize(Component& c) {
    Engine* engine = Engine::instance();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.syncUpdate();
        Engine::guard("onDisable", &c, [&c] { c.onDisable(); });
    }
    if (c.awoken_) {
        c.awoken_ = false;
        Engine::guard("onDestroy", &c, [&c] { c.onDestroy(); });
    }
    if (engine != nullptr) engine->routines().stopAll(c);
}

}  // namespace engine
