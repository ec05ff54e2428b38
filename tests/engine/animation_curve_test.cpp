/*
 * Pins down how a keyed curve is evaluated: between its keys, outside them, and under each wrap
 * mode. The tests build curves from factories, key lists or addKey and compare evaluate() with
 * values worked out by hand. The last ones cover editing, where keys stay sorted by time and a
 * copied curve must not notice changes made to another.
 */
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesReadAsConstants) {
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::constant(2.5f).evaluate(-4.0f), 2.5f);
}

TEST(AnimationCurveTest, LinearCurveInterpolatesAndClampsOutsideItsKeys) {
    const AnimationCurve curve = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f);
    struct Case {
        float time, value;
    };
    // The slope is 4 / 2 = 2, so 0.5 gives 1 and 1.5 gives 3; -1 and 3 lie outside the keys and
    // read the nearer end's value.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 1.0f}, Case{1.5f, 3.0f}, Case{2.0f, 4.0f},
                          Case{3.0f, 4.0f}}) {
        EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-5f) << c.time;
    }
}

TEST(AnimationCurveTest, FlatEndsGiveTheSmoothStep) {
    const AnimationCurve curve = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // With flat tangents the cubic between the keys reduces to this polynomial; 0.25 gives 0.0625
    // * 2.5 = 0.15625.
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(curve.evaluate(t), t * t * (3.0f - 2.0f * t), 1e-5f);
}

TEST(AnimationCurveTest, OvershootingKeysAreNotClamped) {
    AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.7f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(curve.evaluate(0.7f), 1.15f, 1e-6f);
    // A sixth of the way from 1.15 down to 1.0 the flat-ended curve has fallen by only about
    // 0.011, to roughly 1.139.
    EXPECT_GT(curve.evaluate(0.75f), 1.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.4f), 1.0f);  // holds its end value
}

TEST(AnimationCurveTest, WrapModesRepeatOrMirrorTheCurve) {
    AnimationCurve curve = AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.postWrapMode = AnimationCurve::WrapMode::Loop;
    EXPECT_NEAR(curve.evaluate(1.25f), 0.25f, 1e-5f);
    curve.postWrapMode = AnimationCurve::WrapMode::PingPong;
    // The second pass runs backwards, so 0.25 into it reads 1 - 0.25.
    EXPECT_NEAR(curve.evaluate(1.25f), 0.75f, 1e-5f);
    curve.preWrapMode = AnimationCurve::WrapMode::Loop;
    // Times before the first key follow preWrapMode alone: looping puts -0.25 at 0.75, where
    // mirroring would give 0.25.
    EXPECT_NEAR(curve.evaluate(-0.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndInfiniteTangentsStep) {
    AnimationCurve curve;
    curve.addKey(1.0f, 10.0f);
    curve.addKey(0.0f, 0.0f);
    curve.addKey(0.5f, 5.0f);
    curve.addKey(0.5f, 6.0f);  // replaces the key at 0.5
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 6.0f);
    // NaN has no place in a time order, so the key is refused and -1 comes back instead of an
    // index.
    EXPECT_EQ(curve.addKey(std::nanf(""), 1.0f), -1);

    AnimationCurve step({{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 2.0f, INFINITY, 0.0f}});
    EXPECT_FLOAT_EQ(step.evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.evaluate(1.0f), 2.0f);
}

TEST(AnimationCurveTest, CopiesKeepTheirOwnKeysWhenEitherGainsOne) {
    AnimationCurve original = AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve copy = original;
    AnimationCurve copyOfCopy = copy;
    copy.addKey(0.5f, 3.0f);
    EXPECT_EQ(copy.length(), 3);
    EXPECT_NEAR(copy.evaluate(0.5f), 3.0f, 1e-5f);
    EXPECT_EQ(original.length(), 2);
    EXPECT_NEAR(original.evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_EQ(copyOfCopy.length(), 2);

    original.addKey(1.0f, 4.0f);  // replaces its last key
    EXPECT_NEAR(original.evaluate(1.0f), 4.0f, 1e-5f);
    EXPECT_NEAR(copyOfCopy.evaluate(1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(copy.evaluate(1.0f), 1.0f, 1e-5f);

    AnimationCurve assigned;
    assigned = copy;
    assigned.addKey(2.0f, 2.0f);
    EXPECT_EQ(assigned.length(), 4);
    EXPECT_EQ(copy.length(), 3);
}

}  // namespace
