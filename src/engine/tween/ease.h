#pragma once

#include <cstdint>

namespace engine {

// The usual easing shapes. Each maps progress t in [0, 1] to an interpolation factor
// that starts at 0 and ends at 1; Back and Elastic overshoot on the way.
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Tuning of the Back and Elastic shapes. A period of 0 takes the shape's usual period
// (0.3, or 0.45 for InOutElastic); an amplitude below 1 is raised to 1.
struct EaseParams {
    static constexpr float DefaultOvershoot = 1.70158f;
    float overshoot = DefaultOvershoot;  // Back
    float amplitude = 1.0f;              // Elastic
    float period = 0.0f;                 // Elastic
};

// The factor at progress t (clamped to [0, 1]); non-finite progress reads as 0.
float evaluateEase(Ease ease, float t, const EaseParams& params = {});

// The name used in log lines ("InOutBack").
const char* toString(Ease ease);

}  // namespace engine
