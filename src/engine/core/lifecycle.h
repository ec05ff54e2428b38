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
};

}  // namespace engine
