/*
 * Checks the easing shapes against their formulas. One parameterized test runs for each listed
 * shape and compares its start, middle and end, where the middle value tells most families apart.
 * The tests after it vary the overshoot, amplitude and period through EaseParams, and feed in
 * progress outside 0 to 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    float atHalf;  // the shape's formula at t = 0.5
};

const float Pi = std::numbers::pi_v<float>;
// Used only to work out the expected Back values below, which are evaluated with default
// parameters.
const float S = 1.70158f;  // the usual Back overshoot

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndFollowsItsFormulaHalfway) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(engine::evaluateEase(c.ease, 0.0f), 0.0f, 1e-6f) << engine::toString(c.ease);
    // A looser tolerance than at the ends, since the expected values come from separate float
    // arithmetic.
    EXPECT_NEAR(engine::evaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f) << engine::toString(c.ease);
    EXPECT_NEAR(engine::evaluateEase(c.ease, 1.0f), 1.0f, 1e-6f) << engine::toString(c.ease);
}

// Shapes that ease both in and out pass through 0.5 by symmetry, and each Out value is 1 minus its
// In value, as with 0.25 and 0.75 for Quad. InBack is about -0.088 here, below its start. The last
// argument names each case after its shape, so those names must be unique and hold only characters
// a test name allows.
INSTANTIATE_TEST_SUITE_P(
    AllShapes, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 1.0f - std::cos(Pi / 4.0f)},
                      EaseCase{Ease::OutSine, std::sin(Pi / 4.0f)}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                      EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, std::pow(2.0f, -5.0f)},
                      EaseCase{Ease::OutExpo, 1.0f - std::pow(2.0f, -5.0f)}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 1.0f - std::sqrt(0.75f)}, EaseCase{Ease::OutCirc, std::sqrt(0.75f)},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InBack, 0.25f * ((S + 1.0f) * 0.5f - S)},
                      EaseCase{Ease::OutBack, 1.0f + 0.25f * (-(S + 1.0f) * 0.5f + S)},
                      EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InElastic, -1.0f / 64.0f},
                      EaseCase{Ease::OutElastic, 1.0f + 1.0f / 64.0f}, EaseCase{Ease::InOutElastic, 0.5f},
                      EaseCase{Ease::InBounce, 1.0f - 0.765625f}, EaseCase{Ease::OutBounce, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(engine::toString(info.param.ease)); });

TEST(EaseParamsTest, BackOvershootOfOneOvershootsLessThanTheUsualOne) {
    engine::EaseParams one;
    one.overshoot = 1.0f;
    // Out-back with overshoot s at t: 1 + (t-1)^2 ((s+1)(t-1) + s); its peak is above 1.
    const float t = 0.8f;
    // (t-1)^2 is 0.04 and the bracket is 0.6, giving 1.024; the usual overshoot gives about 1.046
    // at the same point.
    const float expected = 1.0f + 0.04f * (2.0f * -0.2f + 1.0f);
    EXPECT_NEAR(engine::evaluateEase(Ease::OutBack, t, one), expected, 1e-6f);
    EXPECT_GT(engine::evaluateEase(Ease::OutBack, t), engine::evaluateEase(Ease::OutBack, t, one));
}

TEST(EaseParamsTest, ElasticWithAmplitudeOneAndPeriodMinusOneIsAWaveThatSettlesAtOne) {
    engine::EaseParams params;
    params.amplitude = 1.0f;
    params.period = -1.0f;
    // With period -1 the shape is 1 - 2^(-10 t) cos(2 pi t).
    for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
        // At 0.5 the cosine is -1, so the value is 1 + 1/32 = 1.03125; at 0.25 the cosine is 0 and
        // the curve crosses 1.
        const float expected = 1.0f - std::pow(2.0f, -10.0f * t) * std::cos(2.0f * Pi * t);
        EXPECT_NEAR(engine::evaluateEase(Ease::OutElastic, t, params), expected, 1e-5f) << t;
    }
    // The formula alone would give 1 - 2^-10, about 0.999, so the end has to be set to exactly 1.
    EXPECT_FLOAT_EQ(engine::evaluateEase(Ease::OutElastic, 1.0f, params), 1.0f);
}

TEST(EaseParamsTest, ProgressOutsideTheRangeIsClampedAndNonFiniteReadsAsZero) {
    EXPECT_FLOAT_EQ(engine::evaluateEase(Ease::OutQuad, -2.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::evaluateEase(Ease::OutQuad, 3.0f), 1.0f);
    // NaN fails every ordered comparison, so clamping by comparison alone cannot be relied on to
    // turn it into 0.
    EXPECT_FLOAT_EQ(engine::evaluateEase(Ease::InOutBack, std::nanf("")), 0.0f);
}

}  // namespace
