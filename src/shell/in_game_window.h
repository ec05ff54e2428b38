#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "shell/window_animation.h"

namespace shell {

// An in-level window (pause, continue offer, shop stand-ins): its open and close go
// through its own window animation.
class InGameWindow : public engine::Component {
public:
    engine::Handle<WindowAnimation> windowAnimation;

    void openWindow() {
        if (WindowAnimation* w = animation()) w->ShowWindow();
    }
    void closeWindow() {
        if (WindowAnimation* w = animation()) w->HideWindow();
    }
    bool wantsUpdate() const override { return false; }
    // The window component of a window's object, when it has one.
    static InGameWindow* of(const engine::Handle<engine::GameObject>& window) {
        engine::GameObject* o = window.get();
        return o != nullptr ? o->getComponent<InGameWindow>() : nullptr;
    }

private:
    WindowAnimation* animation() {
        if (!windowAnimation) windowAnimation = gameObject().getComponent<WindowAnimation>();
        return windowAnimation.get();
    }
};

}  // namespace shell
