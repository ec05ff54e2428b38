/*
 * Compares what a component's object and its own enabled flag call for with the hooks already run,
 * and runs those still owed. refresh settles one component, refreshTree applies it to an object
 * before its children, and finalize runs the closing hooks. Each hook passes through dispatch,
 * whose depth count tells GameObject::onParentChanged when it may not skip a walk.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

template <class F>
void Lifecycle::dispatch(const char* what, Component& c, F&& call) {
    // A count, not a flag: a hook that calls setActive runs further hooks inside this one.
    ++hookDepth_;
    Engine::guard(what, &c, std::forward<F>(call));
    --hookDepth_;
}

void Lifecycle::refresh(Component& c) {
    Engine* engine = Engine::instance();
    // Component::isDestroying(), read in place: this runs for every component made.
    const auto destroying = [&c] { return c.destroying_ || (c.gameObject_ != nullptr && c.gameObject_->destroying_); };
    if (engine == nullptr || destroying()) return;
    GameObject& go = c.gameObject();
    const bool active = go.activeInHierarchy() && go.scene().isLoaded();
    if (active && !c.awoken_) {
        // Set before the hook, so a refresh started from within awake does not run it again.
        c.awoken_ = true;
        dispatch("awake", c, [&c] { c.awake(); });
        // awake may have marked its own component or object for destruction; onEnable must not
        // follow then.
        if (destroying()) return;
    }
    const bool shouldBeEnabled = active && c.enabled_ && c.awoken_;
    if (shouldBeEnabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.syncUpdate();
        if (!c.started_) engine->queueStart(c);
        dispatch("onEnable", c, [&c] { c.onEnable(); });
    } else if (!shouldBeEnabled && c.enableCalled_) {
        c.enableCalled_ = false;
        c.syncUpdate();
        dispatch("onDisable", c, [&c] { c.onDisable(); });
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
    // A copy of the children, as hooks may reparent them; most objects have only a few,
    // so the copy stays on the stack.
    const auto& children = object.transform().children();
    if (children.empty()) return;
    constexpr std::size_t kOnStack = 16;
    // 16 children still fit the array; 17 take the vector below.
    if (children.size() <= kOnStack) {
        std::array<Transform*, kOnStack> copy;
        const std::size_t n = children.size();
        std::copy(children.begin(), children.end(), copy.begin());
        for (std::size_t i = 0; i < n; ++i) refreshTree(copy[i]->gameObject(), stopRoutines);
        return;
    }
    const std::vector<Transform*> copy(children.begin(), children.end());
    for (Transform* child : copy) refreshTree(child->gameObject(), stopRoutines);
}

void Lifecycle::finalize(Component& c) {
    Engine* engine = Engine::instance();
    // Pairs the hooks: a component whose object was never active gets neither onDisable nor
    // onDestroy.
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.syncUpdate();
        dispatch("onDisable", c, [&c] { c.onDisable(); });
    }
    if (c.awoken_) {
        c.awoken_ = false;
        dispatch("onDestroy", c, [&c] { c.onDestroy(); });
    }
    // Comes last, so routines started by the two hooks above are stopped as well.
    if (engine != nullptr) engine->routines().stopAll(c);
}

}  // namespace engine
