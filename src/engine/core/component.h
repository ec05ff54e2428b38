#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Base of every behaviour attached to a game object. The engine calls the hooks in the
// usual order: awake (once the object is active), onEnable, start (before the first
// update), update and lateUpdate each frame, onDisable, onDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True once destroy() was asked for this component or its object.
    bool isDestroying() const;
    // Alive, not on its way out, and in a loaded scene: what the game calls "present".
    bool isPresent() const;

    // Starts a routine owned by this component; its first step runs at once.
    // Refused (an empty handle) while the component is being destroyed or inactive.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Hooks, public so the engine can dispatch them; call them only through the engine.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    // Told of a focus change after every other component: for one that stores what the
    // others did in answer to the same change.
    virtual bool focusAfterOthers() const { return false; }
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // Components that never need a frame step can opt out so the frame loop skips them.
    // (The frame loop also skips, by itself, the hooks a component's class does not
    // override, as far as addComponent can tell from the class: see FrameHooks.)
    virtual bool wantsUpdate() const { return true; }

    // Which frame hooks a component class overrides, told at compile time from the type
    // of &T::update: one declared by Component itself is the empty default. A hook that
    // cannot be told (declared private, or overloaded) counts as overridden.
    struct FrameHooks {
        bool update = true;
        bool lateUpdate = true;
    };
    template <class T>
    static constexpr FrameHooks frameHooksOf() {
        FrameHooks hooks;
        if constexpr (requires { &T::update; }) {
            hooks.update = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        }
        if constexpr (requires { &T::lateUpdate; }) {
            hooks.lateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
        }
        return hooks;
    }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;
    friend class RoutineScheduler;

    friend class Scene;
    friend class StepList;

    static constexpr std::uint32_t NotListed = 0xffffffffu;  // StepList::NotListed
    // Whether the frame loop steps it now; kept in its scene's step lists by syncUpdate().
    bool stepsNow() const;
    void syncUpdate();

    GameObject* gameObject_ = nullptr;
    std::uint32_t routineHead_ = 0;  // the scheduler's list of this component's routines
    std::uint32_t updateSlot_ = NotListed;  // in its scene's update list
    std::uint32_t lateSlot_ = NotListed;    // in its scene's late-update list
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroying_ = false;
};

}  // namespace engine
