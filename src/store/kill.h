#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace store {

// Developer buttons that take lives (developer builds only; in a release build they do
// nothing and say so once).
class Kill : public engine::Component {
public:
    int NumberLifes = 0;
    engine::Handle<engine::Text> lifes;
    engine::Handle<engine::GameObject> killer;

    // One life off the stored lives, shown in its own text only: no reminder, no countdown.
    void killLife();
    // The lives clock's own kill, then its startTime.
    void startKill();

    bool wantsUpdate() const override { return false; }
};

}  // namespace store
