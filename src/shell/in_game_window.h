#pragma once

#include "engine/core/component.h"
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

private:
    WindowAnimation* animation() {
        if (!windowAnimation) windowAnimation = gameObject().getComponent<WindowAnimation>();
        return windowAnimation.get();
    }
};

}  // namespace shell
