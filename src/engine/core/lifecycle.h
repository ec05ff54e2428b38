#pragma once

namespace engine {

class Component;
class GameObject;

// Keeps each component's awake / enable / disable state in step with its object's
// active state. Internal to the engine.
class Lifecycle final {
public:
    static void refresh(Component& component);
    // After an activation change: the object and everything below it.
    static void refreshTree(GameObject& object, bool stopRoutines);
    // The last hooks of a component about to be freed.
    static void finalize(Component& component);
    // True while an awake, onEnable, onDisable or onDestroy hook runs: a component may then
    // be half way through its steps, so none may be taken to be in step with its object.
    static bool inHook() { return hookDepth_ > 0; }

private:
    template <class F>
    static void dispatch(const char* what, Component& c, F&& call);
    inline static int hookDepth_ = 0;
};

}  // namespace engine
