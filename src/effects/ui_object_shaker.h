#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace effects {

// Shakes an interface element once per call: its anchored position leaves its rest along
// one axis by the curve times the strength over the duration, and is back at rest at the
// end. The rest is taken at the first shake only, so a shake started during another one
// (repeated taps on a locked button) still ends where the element belongs.
class UIObjectShaker final : public engine::Component {
public:
    float duration = 0.4f;
    float strength = 12.0f;  // canvas units at a curve value of 1
    // Over the shake's share of time (0 to 1); zero at both ends, so the element never jumps.
    engine::AnimationCurve curve = defaultCurve();

    // Axis 0 shakes along x, any other value along y.
    void Shake(int axis);
    bool isShaking() const { return shaking_; }

    void update() override;
    void onDisable() override;

    static engine::AnimationCurve defaultCurve();

private:
    void place(const engine::Vec2& offset);

    bool hasRest_ = false;
    engine::Vec2 rest_{0.0f, 0.0f};
    bool shaking_ = false;
    int axis_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace effects
