#pragma once

namespace engine {

class GameObject;

// A service that takes part in the frame loop (input, tweens, physics, audio, UI).
// Systems are engine parts: they know nothing of the game.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}     // before starts and updates: input dispatch
    virtual void afterUpdate() {}    // after updates and routines: tweens
    virtual void afterLateUpdate() {}
    virtual void endFrame() {}       // after end-of-frame routines, before destruction
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
};

}  // namespace engine
