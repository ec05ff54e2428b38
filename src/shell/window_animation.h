#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace shell {

// How an in-level window comes and goes: the show activates it, grows it from nothing to
// its size while its dimming layer fades in, and lists it with the scene's back-key
// handler; the hide shrinks it to nothing, then deactivates it and unlists it. A window
// counts as closed until the frame after its show began and again once its hide is done,
// so the back key leaves a window alone while it is still opening.
class WindowAnimation : public engine::Component {
public:
    float fadeInDuration = 0.25f;
    float fadeOutDuration = 0.2f;
    // The full-screen layer behind the window (none for a small menu): it takes the taps
    // around the window, so nothing under it reacts.
    engine::Handle<engine::Image> background;
    float backgroundAlpha = 0.55f;
    // What the back key does to this window once it is fully open: the owner's own close
    // operation (the pause window resumes the level); the plain hide when none is set.
    std::function<void()> closeOperation;

    void ShowWindow();
    void HideWindow();
    bool IsClosed() const { return isClosed_; }
    // The back key's close: the close operation, or the hide.
    void closeByBackKey();

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine showSequence();
    engine::Routine hideSequence();
    void changeState(engine::Routine next);
    void finishHide();

    bool isClosed_ = true;
    engine::RoutineHandle current_;
};

}  // namespace shell
