/*
 * Ties a component's state flags to its scene's step lists, and passes enabling and routine
 * requests on to the lifecycle code and the running engine. The flags alone decide whether the
 * component steps; code that changes one, such as Engine::runStarts, calls syncUpdate afterwards
 * so that the list entries follow. Stepping and transform access go through the owning object, so
 * they need a component that is already attached.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() {
    // The step lists point straight at the component, so a listed one must leave them before its
    // memory goes.
    if ((updateSlot_ != NotListed || lateSlot_ != NotListed) && gameObject_ != nullptr) {
        gameObject_->scene_->dropStepping(*this);
    }
}

bool Component::stepsNow() const {
    return started_ && enableCalled_ && !destroying_ && !gameObject_->destroying_;
}

void Component::syncUpdate() {
    if (updateSlot_ != NotListed || lateSlot_ != NotListed) gameObject_->scene_->syncStepping(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ != nullptr) gameObject_->noteStructureChange();
    Lifecycle::refresh(*this);
}

bool Component::isActiveAndEnabled() const { return enableCalled_ && !isDestroying(); }

bool Component::isDestroying() const { return destroying_ || (gameObject_ != nullptr && gameObject_->isDestroying()); }

bool Component::isPresent() const {
    return !isDestroying() && gameObject_ != nullptr && gameObject_->scene().isLoaded();
}

RoutineHandle Component::startRoutine(Routine routine) {
    Engine* engine = Engine::instance();
    // These two cases give an empty handle silently; only an inactive or dying owner is worth a
    // warning.
    if (engine == nullptr || routine.empty()) return {};
    if (isDestroying() || !gameObject_->activeInHierarchy()) {
        Log::warning("a routine could not be started because \"" + gameObject_->name() +
                     "\" is inactive or being destroyed");
        return {};
    }
    return engine->routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::instance()) engine->routines().stop(handle);
}

void Component::stopAllRoutines() {
    if (Engine* engine = Engine::instance()) engine->routines().stopAll(*this);
}

}  // namespace engine
