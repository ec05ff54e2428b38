#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/scrollbar.h"

namespace shell {
class WindowAnimation;
}

namespace shell::menus {

// Opens a window and, a second later, runs its scroll bar from `startValue` to `EndValue`
// along `TimeCurve` over `TimeToMove` seconds.
class MoveToPositionScroll final : public engine::Component {
public:
    engine::Handle<engine::Scrollbar> ScrollToMove;
    engine::Handle<WindowAnimation> WindowToOpen;
    float TimeToMove = 0.6f;
    float startValue = 1.0f;
    float EndValue = 0.0f;
    engine::AnimationCurve TimeCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);

    static constexpr float kStartDelay = 1.0f;

    void MoveScroll();

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine scrollRun();
    engine::RoutineHandle run_;
};

}  // namespace shell::menus
