/*
 * Computes the interpolation factor of an easing shape with a closed formula for each one.
 * evaluateEase first brings progress into [0, 1], then a single switch picks the formula; the
 * bounce, Back and Elastic cases go through the helpers above it, which also replace unusable
 * parameters. No state is kept, so the result depends on the arguments alone and calls need no
 * order. toString is a separate switch over the same enumerators, so a new shape needs a case in
 * both.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.0f * Pi;

// Four parabolas of equal steepness, each with its lowest point at the subtracted offset and at
// the added height. Since d * d equals n, every arc reaches exactly 1 where the next begins, so
// changing one constant alone opens a gap. For t = 0.5 the second arc applies: t becomes about
// -0.045 and the result is 0.0156 + 0.75 = 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude and phase shift of the elastic shapes for a given period.
struct ElasticShape {
    float amplitude;
    float shift;
    float period;
};

ElasticShape elasticShape(const EaseParams& params, float defaultPeriod) {
    // The period is a divisor in the callers' sine argument, so zero and non-finite values take
    // the default. A negative period passes through.
    const float period = (params.period == 0.0f || !std::isfinite(params.period)) ? defaultPeriod : params.period;
    float amplitude = std::isfinite(params.amplitude) ? params.amplitude : 1.0f;
    float shift;
    // asin is defined only up to 1, so an amplitude below 1 would give NaN. A quarter period is
    // what the other branch yields at amplitude 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        shift = period / 4.0f;
    } else {
        // Chosen so that amplitude * sin(shift * TwoPi / period) is 1, which lets the wave meet
        // the curve's resting end. Amplitude 2 with period 0.3 gives asin(0.5) = Pi / 6 and a
        // shift of 0.025.
        shift = period / TwoPi * std::asin(1.0f / amplitude);
    }
    return {amplitude, shift, period};
}

float pow2(float x) { return std::exp2(x); }

// Only non-finite values are replaced; an overshoot of 0 is valid and turns InBack into plain t *
// t * t.
float overshootOf(const EaseParams& params) {
    return std::isfinite(params.overshoot) ? params.overshoot : EaseParams::DefaultOvershoot;
}

}  // namespace

float evaluateEase(Ease ease, float t, const EaseParams& params) {
    // Written as a negation so that NaN enters the branch too. Infinity of either sign returns 0
    // instead of being clamped; finite values snap to exactly 0 or 1, which the equality tests
    // below rely on.
    if (!(t > 0.0f && t < 1.0f)) {  // one test on the way of every progress within (0, 1)
        if (!std::isfinite(t)) return 0.0f;
        t = t <= 0.0f ? 0.0f : 1.0f;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        // The InOut power shapes run the In curve at double speed and half height, then its mirror
        // image. At t = 0.25 this gives 0.125 and at t = 0.75 it gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        // The power alone would start at 2^-10, about 0.001, so the zero end is returned exactly;
        // OutExpo has the same gap at t = 1.
        case Ease::InExpo: return t == 0.0f ? 0.0f : pow2(10.0f * t - 10.0f);
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - pow2(-10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? pow2(20.0f * t - 10.0f) / 2.0f : (2.0f - pow2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            // Splitting at one half keeps both radicands from going negative.
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack: {
            const float s = overshootOf(params);
            // Negative while t is below s / (s + 1), about 0.63 with the default overshoot; at t =
            // 0.5 the factor is about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float s = overshootOf(params);
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Both halves give 0.5 at the middle whatever s2 is, so the scale changes the depth of
            // the overshoot and not the join.
            const float s2 = overshootOf(params) * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
        }
        case Ease::InElastic: {
            // The decaying power never reaches zero, so the far end would keep a small remainder;
            // both ends are therefore returned exactly.
            if (t == 0.0f || t == 1.0f) return t;
            const ElasticShape e = elasticShape(params, 0.3f);
            const float u = t - 1.0f;
            return -(e.amplitude * pow2(10.0f * u) * std::sin((u - e.shift) * TwoPi / e.period));
        }
        case Ease::OutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            const ElasticShape e = elasticShape(params, 0.3f);
            return e.amplitude * pow2(-10.0f * t) * std::sin((t - e.shift) * TwoPi / e.period) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            const ElasticShape e = elasticShape(params, 0.45f);
            const float u = 2.0f * t - 1.0f;
            // At u = 0 the wave is -1, so the two branches below meet at 0.5.
            const float wave = e.amplitude * std::sin((u - e.shift) * TwoPi / e.period);
            return u < 0.0f ? -0.5f * pow2(10.0f * u) * wave : 0.5f * pow2(-10.0f * u) * wave + 1.0f;
        }
        case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            // Each half rescales its progress to the full range of outBounce: t = 0.25 gives (1 -
            // 0.7656) / 2, about 0.117.
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only when the enum holds a value outside its enumerators; progress then passes
    // through as linear.
    return t;
}

// Returns string literals, so the pointer stays valid for the whole program and must not be freed.
const char* toString(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "Unknown";
}

}  // namespace engine
