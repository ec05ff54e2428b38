/*
 * Runs tweens frame by frame against game objects, components and plain callbacks, and compares
 * the outcome with values worked out by hand. A test starts a tween through a static function of
 * Tween, chains its settings, advances time with step, in frames, or runFor, in seconds, and then
 * reads the target back. Tweened values change during those advances, apart from what from and
 * kill write at once, so the order of stepping and reading decides what a check sees. Callbacks
 * capture test locals by reference, so those locals have to outlive the steps that can fire them.
 * Small components declared between the tests act as targets for colour, opacity, rectangle and
 * accessor tweens.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::RotateMode;
using engine::Tween;
using engine::Vec3;

// Has to agree with the frame length that step uses, since the tests treat 60 steps as one second.
// It divides evenly by 2 and by 4, so half a second is 30 whole frames and a quarter is 15; a
// value without those divisors would truncate and shift the expected positions.
constexpr int FramesPerSecond = 60;

// Compares component by component, so a failure names the axis that is off. A tolerance of 0
// accepts no difference at all, which the tests use where a tween has to land on the end value
// itself and not merely near it.
void expectVecNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public testing_support::EngineTest {
protected:
    GameObject& object(const char* name = "target") { return GameObject::create(name); }
};

// The steps add up as 30 + 29 + 1, which isolates the deadline frame: after 59 frames x is about
// 9.83 and nothing has completed, and the 60th has to bring both the end value and the callback. A
// further 60 frames would expose a second completion.
TEST_F(TweenTest, MoveReachesItsEndExactlyAtTheDeadlineAndCompletesOnce) {
    GameObject& go = object();
    int completions = 0;
    Tween::move(go.transform(), Vec3(10, 0, 0), 1.0f).setEase(Ease::Linear).onComplete([&] { ++completions; });

    step(FramesPerSecond / 2);
    expectVecNear(go.transform().position(), Vec3(5, 0, 0));
    step(FramesPerSecond / 2 - 1);  // one frame before the deadline
    EXPECT_LT(go.transform().position().x, 10.0f);
    EXPECT_EQ(completions, 0);
    step(1);  // at the deadline
    expectVecNear(go.transform().position(), Vec3(10, 0, 0), 0.0f);
    EXPECT_EQ(completions, 1);
    step(FramesPerSecond);  // after it
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::activeCount(), 0);
}

// The delay covers frames 1 to 30 and the object is moved at frame 15. At frame 45 the tween is
// halfway, so a start of 1 gives 1 + (2 - 1) * 0.5 = 1.5, whereas a start read at creation would
// give 1.0.
TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
    GameObject& go = object();
    Tween::localMoveY(go.transform(), 2.0f, 0.5f).setEase(Ease::Linear).setDelay(0.5f);
    step(FramesPerSecond / 4);
    go.transform().setLocalPosition(Vec3(0, 1, 0));  // moved during the delay
    step(FramesPerSecond / 4);
    EXPECT_FLOAT_EQ(go.transform().localPosition().y, 1.0f);
    step(FramesPerSecond / 4);
    EXPECT_NEAR(go.transform().localPosition().y, 1.5f, 1e-4f);
    step(FramesPerSecond / 4);
    EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
}

// No setEase call here, as the default is what is measured. At t = 0.5 OutQuad gives 1 - (1 -
// 0.5)^2 = 0.75, clearly apart from the 0.5 of a linear tween.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject& go = object();
    Tween::moveX(go.transform(), 1.0f, 1.0f);
    step(FramesPerSecond / 2);
    EXPECT_NEAR(go.transform().position().x, 0.75f, 1e-4f);
}

// The end pose equals the start pose, so it cannot tell a full turn from no turn. The test
// therefore adds up the signed change of every frame, about 6 degrees, far enough below 180 for
// deltaAngle to be unambiguous when the yaw wraps past 360. The quarter marks are 30 + 90 = 120,
// then 210, 300 and 390, which reads as 30.
TEST_F(TweenTest, FullAngleRotationOfThreeSixtyTurnsOnceAndEndsWhereItStarted) {
    GameObject& go = object();
    go.transform().setEulerAngles(Vec3(0, 30, 0));
    Tween::rotate(go.transform(), Vec3(0, 30 + 360, 0), 1.0f, RotateMode::FullAngle).setEase(Ease::Linear);

    float turned = 0.0f;
    float previous = go.transform().eulerAngles().y;
    std::vector<float> quarters;
    for (int frame = 1; frame <= FramesPerSecond; ++frame) {
        step(1);
        const float yaw = go.transform().eulerAngles().y;
        turned += engine::deltaAngle(previous, yaw);
        previous = yaw;
        if (frame % (FramesPerSecond / 4) == 0) quarters.push_back(yaw);
    }
    EXPECT_NEAR(turned, 360.0f, 0.05f);
    // Stops the test on a wrong count, because the lines below index all four entries.
    ASSERT_EQ(quarters.size(), 4u);
    EXPECT_NEAR(quarters[0], 120.0f, 0.05f);
    EXPECT_NEAR(quarters[1], 210.0f, 0.05f);
    EXPECT_NEAR(quarters[2], 300.0f, 0.05f);
    EXPECT_NEAR(quarters[3], 30.0f, 0.05f);
}

// From 0 to 350 the short way is 10 degrees backwards, so the halfway yaw is near 355; the long
// way would show about 175. A duration of 0.33 s is 19.8 frames, not a whole number, hence runFor
// with seconds. The extra 0.02 s is longer than one frame, so the second run is sure to pass the
// deadline.
TEST_F(TweenTest, ShortestRotationGoesTheShortWayRound) {
    GameObject& go = object();
    Tween::rotate(go.transform(), Vec3(0, 350, 0), 0.33f).setEase(Ease::Linear);
    engine::Engine::instance()->runFor(0.33 / 2);
    const float yaw = go.transform().eulerAngles().y;
    EXPECT_GT(yaw, 350.0f);  // on the way from 360 down to 350, not up through 180
    engine::Engine::instance()->runFor(0.33 / 2 + 0.02);
    EXPECT_NEAR(go.transform().eulerAngles().y, 350.0f, 0.01f);
}

// Lets one test body serve several punch kinds: start launches the tween and read fetches the
// property it moves. Both are plain function pointers, so the lambdas given for them must not
// capture anything.
struct PunchCase {
    const char* name;
    Tween (*start)(engine::Transform&);
    Vec3 (*read)(const engine::Transform&);
};

class PunchTest : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchTest, SwingsAwayAndReturnsExactlyToTheStart) {
    GameObject& go = object();
    // Values other than the defaults, so that a punch which came back to zero or to a unit scale,
    // and not to where it started, would fail.
    go.transform().setLocalPosition(Vec3(1, 2, 3));
    go.transform().setLocalScale(Vec3(0.8f, 1.0f, 1.2f));
    go.transform().setLocalEulerAngles(Vec3(0, 45, 0));
    const Vec3 start = GetParam().read(go.transform());
    bool completed = false;
    GetParam().start(go.transform()).onComplete([&] { completed = true; });

    float farthest = 0.0f;
    // Every case lasts 0.5 s, or 30 frames. The loop takes 29 of them, which leaves the completing
    // frame to the single step further down.
    for (int i = 0; i < FramesPerSecond / 2 - 1; ++i) {
        step(1);
        farthest = std::max(farthest, glm::length(GetParam().read(go.transform()) - start));
    }
    // Without this check a punch that never moved its target would pass, since it would also end
    // at the start.
    EXPECT_GT(farthest, 0.01f);
    EXPECT_FALSE(completed);
    step(1);
    EXPECT_TRUE(completed);
    expectVecNear(GetParam().read(go.transform()), start, 1e-4f);
}

// A new case needs the same 0.5 s duration, because the test body counts its frames from it. Its
// name becomes part of the test name, so it has to be unique and made of letters and digits. The
// last argument differs per case (0.3, 0 and 1), so the exact return is checked for several
// elasticities.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PunchTest,
    ::testing::Values(
        PunchCase{"Scale",
                  [](engine::Transform& t) { return Tween::punchScale(t, Vec3(0.2f, 0.2f, 0), 0.5f, 4, 0.3f); },
                  [](const engine::Transform& t) { return t.localScale(); }},
        PunchCase{"Position",
                  [](engine::Transform& t) { return Tween::punchPosition(t, Vec3(0, 0.3f, 0), 0.5f, 5, 0.0f); },
                  [](const engine::Transform& t) { return t.localPosition(); }},
        PunchCase{"Rotation",
                  [](engine::Transform& t) { return Tween::punchRotation(t, Vec3(15, 0, 0), 0.5f, 10, 1.0f); },
                  [](const engine::Transform& t) { return t.localEulerAngles(); }}),
    [](const ::testing::TestParamInfo<PunchCase>& info) { return std::string(info.param.name); });

// With an elasticity of 0 in the last argument, the scale may rise above its start of 1 but not
// dip below it; the 1e-5 allows for rounding. The punch takes 27 frames, so 30 steps also cover
// its end and a few frames of rest.
TEST_F(TweenTest, PunchWithoutElasticityNeverSwingsBehindTheStart) {
    GameObject& go = object();
    Tween::punchScale(go.transform(), Vec3(0.3f), 0.45f, 5, 0.0f);
    for (int i = 0; i < 30; ++i) {
        step(1);
        EXPECT_GE(go.transform().localScale().x, 1.0f - 1e-5f);
    }
}

TEST_F(TweenTest, ShakeWithFadeStaysWithinItsStrengthFadesAndEndsAtTheStart) {
    GameObject& go = object();
    const Vec3 start(0.5f, 1.0f, -2.0f);
    go.transform().setLocalPosition(start);
    const float s = 0.03f;
    const float duration = 10 * s + 1.5f;  // 1.8 s
    bool completed = false;
    Tween::shakePosition(go.transform(), duration, Vec3(s, 0, s), static_cast<int>(50 * s) + 6, 90.0f, true)
        .onComplete([&] { completed = true; });

    // Adding 0.5 rounds to the nearest frame. The float product may come out slightly below 108,
    // and plain truncation would then give 107 and misplace the completion check.
    const int frames = static_cast<int>(duration * FramesPerSecond + 0.5f);
    float earlyMax = 0.0f;
    float lateMax = 0.0f;
    for (int i = 1; i < frames; ++i) {
        step(1);
        const Vec3 offset = go.transform().localPosition() - start;
        EXPECT_FLOAT_EQ(offset.y, 0.0f);  // no vertical shake
        // The strength limits each axis by itself, not the length of the offset: with x and z both
        // at 0.03 the length would be about 0.042.
        EXPECT_LE(std::abs(offset.x), s + 1e-5f);
        EXPECT_LE(std::abs(offset.z), s + 1e-5f);
        const float size = glm::length(offset);
        // Peaks over a window are compared because a shake can pass close to its start at any
        // moment, so two single samples would prove nothing about fading. With 108 frames the
        // early window is 1 to 35 and the late one 91 to 107.
        if (i < frames / 3) earlyMax = std::max(earlyMax, size);
        if (i > frames * 5 / 6) lateMax = std::max(lateMax, size);
    }
    EXPECT_GT(earlyMax, 0.0f);
    EXPECT_LT(lateMax, earlyMax);
    EXPECT_FALSE(completed);
    step(1);
    EXPECT_TRUE(completed);
    expectVecNear(go.transform().localPosition(), start, 0.0f);
}

// kill returns the number of tweens it ended. The 60 frames that follow would carry a surviving
// tween from frame 30 past its deadline at 60, so further movement or a late completion would both
// show up.
TEST_F(TweenTest, KilledTweenStopsWhereItIsAndFiresNoCallback) {
    GameObject& go = object();
    int completions = 0;
    Tween::moveX(go.transform(), 10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    step(FramesPerSecond / 2);
    EXPECT_EQ(Tween::kill(go.transform()), 1);
    const float stoppedAt = go.transform().position().x;
    step(FramesPerSecond);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(go.transform().position().x, stoppedAt);
    EXPECT_FALSE(Tween::isTweening(go.transform()));
}

// Passing true makes kill finish the tweens instead of abandoning them. That includes the scale
// tween, which is still in its 5 s delay and has to go straight to 2.0. Two tweens end but the
// counter reads 1, since the move alone has a callback; the later steps would reveal a second
// call.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresTheCallbackOnce) {
    GameObject& go = object();
    int completions = 0;
    Tween::moveX(go.transform(), 10.0f, 1.0f).onComplete([&] { ++completions; });
    Tween::scale(go.transform(), 2.0f, 1.0f).setDelay(5.0f);  // not begun yet
    step(10);
    EXPECT_EQ(Tween::kill(go.transform(), true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(go.transform().position().x, 10.0f);
    expectVecNear(go.transform().localScale(), Vec3(2.0f), 0.0f);
    step(FramesPerSecond);
    EXPECT_EQ(completions, 1);
}

// Killing through the handle ends that one tween, unlike Tween::kill, which takes a target and
// ends what belongs to it. The count is asked of the game object, which covers the tweens on its
// transform.
TEST_F(TweenTest, KillingAHandleLeavesTheObjectsOtherTweensRunning) {
    GameObject& go = object();
    Tween move = Tween::moveX(go.transform(), 1.0f, 1.0f);
    Tween::scale(go.transform(), 2.0f, 1.0f);
    step(1);
    move.kill();
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(Tween::tweeningCount(go.transform().gameObject()), 1);
}

// One counter serves both onUpdate and onComplete, so a stray completion is caught as well. The
// 120 frames after the destroy run well past the 1 s deadline.
TEST_F(TweenTest, TweenOnADestroyedTargetEndsQuietly) {
    GameObject& go = object();
    int callbacks = 0;
    Tween tween = Tween::moveX(go.transform(), 10.0f, 1.0f).onComplete([&] { ++callbacks; }).onUpdate([&] {
        ++callbacks;
    });
    step(10);
    // Taken before destroy, which does not remove the target on the spot: the next step still
    // updates the tween once, which is the + 1 expected below.
    const int updatesBefore = callbacks;
    GameObject::destroy(&go);
    step(FramesPerSecond * 2);
    EXPECT_EQ(callbacks, updatesBefore + 1);  // the update of the frame it was destroyed in, nothing after
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(Tween::activeCount(), 0);
    EXPECT_FALSE(log_.contains("exception"));
}

// The first tween throws at frame 30 while the second still has 30 frames to go, so an exception
// that escaped the step or upset the list of tweens would keep the second from completing. The log
// has to name the callback and the kind of tween along with the exception's own text.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOtherTweensGoOn) {
    GameObject& a = object("a");
    GameObject& b = object("b");
    Tween::moveX(a.transform(), 1.0f, 0.5f).onComplete([] { throw std::runtime_error("bad save"); });
    bool otherCompleted = false;
    Tween::moveX(b.transform(), 1.0f, 1.0f).onComplete([&] { otherCompleted = true; });
    step(FramesPerSecond);
    EXPECT_TRUE(log_.contains("onComplete of a move tween"));
    EXPECT_TRUE(log_.contains("bad save"));
    EXPECT_TRUE(otherCompleted);
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.0f);
}

TEST_F(TweenTest, ACallbackThatReplacesItselfFinishesAndTheNewOneRunsFromTheNextCall) {
    GameObject& go = object();
    std::vector<std::string> calls;
    Tween tween = Tween::moveX(go.transform(), 1.0f, 1.0f).setLoops(2);
    // Captures big enough to live on the heap: replacing the running function frees them.
    const std::string first(64, 'a');
    const std::string second(64, 'b');
    // The order inside matters: the function replaces itself first and reads its captured string
    // afterwards. That works as long as the tween keeps the running function alive until it
    // returns. The new function takes over at the next update, so each of the first two entries
    // comes from a different one.
    tween.onUpdate([&calls, &tween, first, second] {
        tween.onUpdate([&calls, second] { calls.push_back(second); });
        calls.push_back(first);
    });
    // The tween has two loops, so a callback that was put back after clearing itself would add a
    // second "loop" entry; the count below has to stay at 1.
    tween.onStepComplete([&calls, &tween, first] {
        tween.onStepComplete({});  // cleared from inside stays cleared
        calls.push_back("loop " + first);
    });
    step(FramesPerSecond * 2 + 2);
    // Guards the indexing below: at least the two update entries and the loop entry must be there.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], first);
    EXPECT_EQ(calls[1], second);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "loop " + first), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), first), 1);
    EXPECT_FALSE(log_.contains("exception"));
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachTime) {
    GameObject& go = object();
    int loopsDone = 0;
    bool completed = false;
    Tween::moveX(go.transform(), 1.0f, 0.5f)
        .setEase(Ease::Linear)
        .setLoops(3, LoopType::Restart)
        .onStepComplete([&] { ++loopsDone; })
        .onComplete([&] { completed = true; });
    step(FramesPerSecond * 3 / 4);  // a quarter into the second loop
    EXPECT_NEAR(go.transform().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(loopsDone, 1);
    step(FramesPerSecond * 3 / 4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(loopsDone, 3);
    EXPECT_FLOAT_EQ(go.transform().position().x, 1.0f);
}

// One loop is one pass in one direction, so a full swing counts as two. At 1.5 s the second pass
// is halfway back from 2 to 1, and at 2 s it is at 0. Another 10 s brings the total to 12 passes
// of 1 s, with -1 keeping the tween alive until the kill.
TEST_F(TweenTest, YoyoWithoutEndGoesBackAndForthUntilKilled) {
    GameObject& go = object();
    Tween tween = Tween::moveX(go.transform(), 2.0f, 1.0f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    step(FramesPerSecond * 3 / 2);
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-4f);  // on the way back
    step(FramesPerSecond / 2);
    EXPECT_NEAR(go.transform().position().x, 0.0f, 1e-4f);
    step(FramesPerSecond * 10);
    EXPECT_TRUE(tween.isActive());
    EXPECT_EQ(tween.completedLoops(), 12);
    tween.kill();
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, DelayEveryLoopWaitsBeforeEachPulse) {
    GameObject& go = object();
    int pulses = 0;
    Tween::punchScale(go.transform(), Vec3(0.2f, 0.2f, 0), 0.5f, 5, 1.0f)
        .setDelay(0.75f, true)
        .setLoops(-1)
        .onStepComplete([&] { ++pulses; });
    engine::Engine::instance()->runFor(0.75);
    expectVecNear(go.transform().localScale(), Vec3(1.0f), 0.0f);  // still waiting
    engine::Engine::instance()->runFor(0.5);
    EXPECT_EQ(pulses, 1);
    engine::Engine::instance()->runFor(0.3);
    expectVecNear(go.transform().localScale(), Vec3(1.0f), 0.0f);  // waiting before the second
    engine::Engine::instance()->runFor(0.95);
    EXPECT_EQ(pulses, 2);
}

// At a time scale of 0.5 the 60 frames count as half a second for the first tween and as a full
// second for the unscaled one, so one is halfway when the other has finished.
TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    GameObject& scaled = object("scaled");
    GameObject& real = object("real");
    Tween::moveX(scaled.transform(), 1.0f, 1.0f).setEase(Ease::Linear);
    Tween::moveX(real.transform(), 1.0f, 1.0f).setEase(Ease::Linear).setUnscaled();
    engine::Time::setTimeScale(0.5f);
    step(FramesPerSecond);
    EXPECT_NEAR(scaled.transform().position().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(real.transform().position().x, 1.0f);
}

// The move takes 3 frames and ends at 1.05 - 0.21 = 0.84. Without setRelative the same number
// would be an absolute height of -0.21.
TEST_F(TweenTest, RelativeMoveIsAnOffsetFromTheStart) {
    GameObject& go = object();
    go.transform().setPosition(Vec3(0, 1.05f, 0));
    Tween::moveY(go.transform(), -0.21f, 0.05f).setRelative();
    step(3);
    EXPECT_NEAR(go.transform().position().y, 0.84f, 1e-5f);
}

TEST_F(TweenTest, LaterTweenOfTheSameValueWinsWhileBothRun) {
    GameObject& go = object();
    Tween::localMoveX(go.transform(), 10.0f, 2.0f).setEase(Ease::Linear);
    step(1);
    Tween::localMoveX(go.transform(), -10.0f, 1.0f).setEase(Ease::Linear);
    step(FramesPerSecond / 2);
    EXPECT_LT(go.transform().localPosition().x, 0.0f);
}

// from swaps the roles: its argument becomes the start and the value held at the call becomes the
// end, so the 5.0 given to scale is dropped. The first check comes before any step because the
// start has to be visible at once, without a frame at the old scale.
TEST_F(TweenTest, FromWritesTheGivenValueAtOnceAndReturnsToTheCurrentOne) {
    GameObject& go = object();
    go.transform().setLocalScale(Vec3(0.627f));
    Tween::scale(go.transform(), 5.0f, 0.5f).from(0.0f);
    expectVecNear(go.transform().localScale(), Vec3(0.0f), 0.0f);
    step(FramesPerSecond / 2);
    expectVecNear(go.transform().localScale(), Vec3(0.627f));
}

TEST_F(TweenTest, FromStartsEveryKindOfTransformTweenAtTheGivenValue) {
    GameObject& go = object();
    go.transform().setLocalPosition(Vec3(1, 2, 3));
    Tween::localMoveX(go.transform(), 9.0f, 0.5f).setEase(Ease::Linear).from(5.0f);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 5.0f);
    // The argument 0 is an int, so from leaves this tween alone and y stays at 2 instead of
    // dropping to 0. The kill keeps the tween from moving y towards 9 during the steps below.
    Tween::moveY(go.transform(), 9.0f, 0.5f).from(0).kill();  // an int fits no float tween
    EXPECT_FLOAT_EQ(go.transform().position().y, 2.0f);
    const engine::Quat tilted = engine::quatFromEuler(Vec3(0, 90, 0));
    Tween::rotate(go.transform(), Vec3(0, 45, 0), 0.5f).setEase(Ease::Linear).from(tilted);
    EXPECT_NEAR(go.transform().eulerAngles().y, 90.0f, 1e-3f);
    Tween::punchScale(go.transform(), Vec3(1.0f), 0.5f).from(Vec3(3.0f));  // a punch has no "from"
    expectVecNear(go.transform().localScale(), Vec3(1.0f), 0.0f);
    step(FramesPerSecond / 4);
    EXPECT_NEAR(go.transform().localPosition().x, 3.0f, 1e-4f);  // halfway back from 5 to 1
    EXPECT_NEAR(go.transform().eulerAngles().y, 45.0f, 0.05f);   // from 90 to where it stood (0)
    step(FramesPerSecond / 4);
    expectVecNear(go.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(go.transform().eulerAngles().y, 0.0f, 0.05f);
}

// The angles are blended axis by axis and then turned into a quaternion, so halfway is the
// rotation of (15, 200, -10). Blending the end quaternions would lose the extra turn in 400
// degrees.
TEST_F(TweenTest, FullAngleRotationAboutSeveralAxesEndsOnTheEulerRotation) {
    GameObject& go = object();
    const Vec3 end(30, 400, -20);
    Tween::localRotate(go.transform(), end, 1.0f, RotateMode::FullAngle).setEase(Ease::Linear);
    step(FramesPerSecond / 2);
    const engine::Quat half = engine::quatFromEuler(end * 0.5f);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored; an absolute value of 1 means the rotations match.
    EXPECT_NEAR(std::fabs(glm::dot(go.transform().localRotation(), half)), 1.0f, 1e-5f);
    step(FramesPerSecond / 2);
    EXPECT_NEAR(std::fabs(glm::dot(go.transform().localRotation(), engine::quatFromEuler(end))), 1.0f, 1e-6f);
}

// setLink changes whom the tween belongs to, not what it writes: counts and lifetime follow the
// linked component, while the position still goes to the first object.
TEST_F(TweenTest, ATransformTweenLinkedToAnotherObjectWritesItsOwnTransformAndEndsWithTheLink) {
    GameObject& go = object();
    GameObject& owner = object("owner");
    owner.addComponent<engine::Component>();
    engine::Component& part = *owner.components().front();
    Tween::moveX(go.transform(), 10.0f, 1.0f).setEase(Ease::Linear).setLink(part);
    step(FramesPerSecond / 2);
    EXPECT_NEAR(go.transform().position().x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(owner.transform().position().x, 0.0f);
    EXPECT_FALSE(Tween::isTweening(go.transform()));  // it belongs to its link now
    EXPECT_EQ(Tween::tweeningCount(part), 1);
    GameObject::destroy(&owner);
    step(FramesPerSecond);
    // The tolerance has room for the one update that may still run in the frame of the destroy: 10
    // / 60 is about 0.17. A tween that went on would have reached 10.
    EXPECT_NEAR(go.transform().position().x, 5.0f, 0.2f);  // it ended with its link
    EXPECT_EQ(Tween::activeCount(), 0);
}

// The path begins at the current position, which is not in the list, so it has two legs of length
// 1. An even speed puts a quarter of the time at 0.5 along the first leg and half of it exactly on
// the corner.
TEST_F(TweenTest, LinearPathPassesThroughItsPointsAtAnEvenSpeed) {
    GameObject& go = object();
    Tween::path(go.transform(), {Vec3(1, 0, 0), Vec3(1, 1, 0)}, 1.0f).setEase(Ease::Linear);
    step(FramesPerSecond / 4);
    expectVecNear(go.transform().position(), Vec3(0.5f, 0, 0));
    step(FramesPerSecond / 4);
    expectVecNear(go.transform().position(), Vec3(1, 0, 0));
    step(FramesPerSecond / 2);
    expectVecNear(go.transform().position(), Vec3(1, 1, 0), 0.0f);
}

TEST_F(TweenTest, CurvedPathGoesThroughEveryPointAndCanFaceATarget) {
    GameObject& go = object();
    GameObject& camera = object("camera");
    camera.transform().setPosition(Vec3(0, 0, -10));
    const std::vector<Vec3> points{Vec3(1, 1, 0), Vec3(2, 0, 0), Vec3(3, 1, 0)};
    float closest = 1e9f;
    Tween::path(go.transform(), points, 1.5f, engine::PathType::CatmullRom, 5)
        .setEase(Ease::Linear)
        .setLookAt(camera.transform())
        .onUpdate([&] { closest = std::min(closest, glm::length(go.transform().position() - points[1])); });
    engine::Engine::instance()->runFor(1.5);
    EXPECT_LT(closest, 0.1f);
    expectVecNear(go.transform().position(), points.back(), 0.0f);
    const Vec3 toCamera = glm::normalize(camera.transform().position() - go.transform().position());
    // Both vectors have unit length, so a dot product above 0.999 means the object faces the
    // camera to within about 2.6 degrees.
    EXPECT_GT(glm::dot(go.transform().forward(), toCamera), 0.999f);
}

// Halfway through a single jump the object is above the midpoint of the ground line, at x = 1, and
// at the top of its arc, at y = 1. The landing is compared without tolerance, so no remainder of
// the arc may be left.
TEST_F(TweenTest, JumpArcsUpAndLandsOnItsTarget) {
    GameObject& go = object();
    Tween::localJump(go.transform(), Vec3(2, 0, 0), 1.0f, 1, 1.0f).setEase(Ease::Linear);
    step(FramesPerSecond / 2);
    expectVecNear(go.transform().localPosition(), Vec3(1, 1, 0));
    step(FramesPerSecond / 2);
    expectVecNear(go.transform().localPosition(), Vec3(2, 0, 0), 0.0f);
}

// Stands for any widget or material with a colour.
class Tinted final : public engine::Component {
public:
    // This getter and setter pair is all a target offers to colour tweens; Tween::fade goes
    // through it too and changes just the alpha.
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

private:
    Color color_ = Color::white();
};

// Stands for a canvas group: an opacity of its own.
class Group final : public engine::Component {
public:
    // There is no colour here, so Tween::fade has to work through this alpha pair instead.
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1.0f;
};

// Two tweens run on two components of one object without disturbing each other. From white to red,
// green falls from 1 to 0 and reads 0.5 halfway.
TEST_F(TweenTest, ColourAndFadeTweensDriveAnyTargetWithAColourOrAnOpacity) {
    GameObject& go = object();
    Tinted& tinted = go.addComponent<Tinted>();
    Group& group = go.addComponent<Group>();
    Tween::color(tinted, Color{1, 0, 0, 1}, 1.0f).setEase(Ease::Linear);
    Tween::fade(group, 0.0f, 1.0f).setEase(Ease::Linear);
    step(FramesPerSecond / 2);
    EXPECT_NEAR(tinted.color().g, 0.5f, 1e-4f);
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-4f);
    step(FramesPerSecond / 2);
    // The parentheses around the colour are needed because the preprocessor would otherwise split
    // the macro argument at the commas inside the braces.
    EXPECT_EQ(tinted.color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);

    // Fading a coloured target changes only its alpha; the colour tween can run from a colour back.
    Tween::fade(tinted, 0.25f, 0.5f);
    step(FramesPerSecond / 2);
    EXPECT_EQ(tinted.color(), (Color{1, 0, 0, 0.25f}));
    // Blue is written at once and the end is the colour held at the call, (1, 0, 0, 0.25), so the
    // white passed as the target is never reached.
    Tween::color(tinted, Color::white(), 1.0f).from(Color{0, 0, 1, 1});
    EXPECT_EQ(tinted.color(), (Color{0, 0, 1, 1}));
    step(FramesPerSecond);
    EXPECT_EQ(tinted.color(), (Color{1, 0, 0, 0.25f}));
}

// Ownership goes by component, not by object: killing the tweens of one component has to leave
// those of the transform beside it.
TEST_F(TweenTest, KillingAComponentTargetLeavesTheTransformTweensOfItsObject) {
    GameObject& go = object();
    Tinted& tinted = go.addComponent<Tinted>();
    Tween::color(tinted, Color::black(), 1.0f);
    Tween::moveX(go.transform(), 1.0f, 1.0f);
    EXPECT_EQ(Tween::kill(tinted), 1);
    EXPECT_TRUE(Tween::isTweening(go.transform()));
}

// A 0.2 s tween makes 12 calls, one per frame and none at creation. Entry 5 belongs to the sixth
// frame, half the duration, where OutCubic gives 1 - 0.5^3 = 0.875. A value tween has no target of
// its own, so setLink supplies the lifetime: two calls before the destroy and one in its frame
// make 3.
TEST_F(TweenTest, ValueTweenHandsEveryValueToItsCallbackAndCanBeLinkedToAnOwner) {
    std::vector<float> values;
    Tween::value(0.0f, 1.0f, 0.2f, [&](float v) { values.push_back(v); }).setEase(Ease::OutCubic);
    step(12);
    ASSERT_EQ(values.size(), 12u);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    EXPECT_NEAR(values[5], 1.0f - std::pow(0.5f, 3.0f), 1e-4f);

    GameObject& owner = object("owner");
    int calls = 0;
    Tween::value(1.0f, 0.0f, 1.0f, [&](float) { ++calls; }).setLink(owner);
    step(2);
    GameObject::destroy(&owner);
    step(10);
    EXPECT_EQ(calls, 3);
}

// Frame 29 is the last one before the 0.5 s are up and frame 30 has to make the call; a further
// second shows that it does not repeat.
TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tween::delayedCall(0.5f, [&] { ++calls; });
    step(FramesPerSecond / 2 - 1);
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 1);
    step(FramesPerSecond);
    EXPECT_EQ(calls, 1);
}

// Even with no duration the tween waits for a step. Completing inside Tween::scale would come
// before onComplete is attached, and the callback would be missed.
TEST_F(TweenTest, ZeroDurationCompletesAtTheNextStep) {
    GameObject& go = object();
    bool completed = false;
    Tween::scale(go.transform(), 0.0f, 0.0f).onComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    step(1);
    EXPECT_TRUE(completed);
    expectVecNear(go.transform().localScale(), Vec3(0.0f), 0.0f);
}

TEST_F(TweenTest, CompletionCallbackCanStartTheNextTweenOfAChain) {
    GameObject& go = object();
    // The callback holds a handle by value and tests it, so it does nothing if the object is gone
    // by the time the first move completes.
    engine::Handle<GameObject> handle(go);
    Tween::moveX(go.transform(), 1.0f, 0.5f).onComplete([handle] {
        if (handle) Tween::moveY(handle->transform(), 1.0f, 0.5f).setEase(Ease::Linear);
    });
    step(FramesPerSecond / 2);
    EXPECT_FLOAT_EQ(go.transform().position().x, 1.0f);
    // The second tween is born inside the step that ends the first. The extra frame leaves room
    // for it to advance from the following step and still get its full 30 frames.
    step(FramesPerSecond / 2 + 1);
    EXPECT_FLOAT_EQ(go.transform().position().y, 1.0f);
}

// The middle key has the value 1.2 at time 0.5, so a tween from 0 to the current scale of 1 has to
// show 1.2 there; limiting the curve to the range 0 to 1 would cut the overshoot off. The last
// key, with the value 1, brings it back to the end.
TEST_F(TweenTest, CustomCurveShapesTheTweenAndMayOvershoot) {
    GameObject& go = object();
    engine::AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    Tween::scale(go.transform(), 1.0f, 1.0f).from(0.0f).setEase(curve);
    step(FramesPerSecond / 2);
    EXPECT_NEAR(go.transform().localScale().x, 1.2f, 1e-4f);
    step(FramesPerSecond / 2);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f);
}

}  // namespace

namespace {

// Stands for an interface rectangle: a 2D position of its own.
class Rect final : public engine::Component {
public:
    engine::Vec2 anchoredPosition{0, 0};
};

// A getter, a setter and an owner are enough to tween a property that Tween has no function for.
// The first tween runs its full 24 frames; the second loses its owner after one frame.
TEST_F(TweenTest, AccessorTweenDrivesAnyValueAndEndsWithItsOwner) {
    GameObject& go = GameObject::create("panel");
    engine::Handle<Rect> rect(go.addComponent<Rect>());
    Tween::to<engine::Vec2>(
        rect.get(), [rect] { return rect ? rect->anchoredPosition : engine::Vec2{}; },
        [rect](const engine::Vec2& p) { if (rect) rect->anchoredPosition = p; }, engine::Vec2(0, 300), 0.4f)
        .setEase(Ease::OutCubic);
    step(24);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 300.0f);
    // These accessors use the handle without testing it, unlike the pair above, so they rely on
    // the tween ending together with the owner passed as the first argument.
    Tween::to<engine::Vec2>(
        rect.get(), [rect] { return rect->anchoredPosition; },
        [rect](const engine::Vec2& p) { rect->anchoredPosition = p; }, engine::Vec2(0, -300), 1.0f);
    step(1);
    GameObject::destroy(&go);
    step(5);  // the setter would touch a destroyed widget if the tween went on
    EXPECT_EQ(Tween::activeCount(), 0);
}

}  // namespace

namespace {

// Stands for an interface rectangle and a filled image.
class Panel final : public engine::Component {
public:
    engine::Vec2 anchoredPosition() const { return position_; }
    void setAnchoredPosition(const engine::Vec2& p) { position_ = p; }
    engine::Vec2 sizeDelta() const { return size_; }
    void setSizeDelta(const engine::Vec2& s) { size_ = s; }
    float fillAmount() const { return fill_; }
    void setFillAmount(float f) { fill_ = f; }

private:
    // The starting values fix the midpoints in the test below: position 0 to -40 gives -20, height
    // 100 to 380 gives 240, and fill 0 to 1 gives 0.5.
    engine::Vec2 position_{0, 0};
    engine::Vec2 size_{100, 100};
    float fill_ = 0.0f;
};

// Three tweens share one component and each has to touch just its own property. Once they are done
// the component must count none, so finished tweens do not linger.
TEST_F(TweenTest, InterfaceRectanglesAndFilledImagesTweenThroughTheirOwnProperties) {
    Panel& panel = GameObject::create("window").addComponent<Panel>();
    Tween::anchorMove(panel, engine::Vec2(0, -40), 0.5f).setEase(Ease::Linear);
    Tween::sizeDelta(panel, engine::Vec2(100, 380), 0.5f).setEase(Ease::Linear);
    Tween::fillAmount(panel, 1.0f, 0.5f).setEase(Ease::Linear);
    step(FramesPerSecond / 4);
    EXPECT_NEAR(panel.anchoredPosition().y, -20.0f, 1e-3f);
    EXPECT_NEAR(panel.sizeDelta().y, 240.0f, 1e-3f);
    EXPECT_NEAR(panel.fillAmount(), 0.5f, 1e-4f);
    step(FramesPerSecond / 4);
    EXPECT_EQ(panel.anchoredPosition(), engine::Vec2(0, -40));
    EXPECT_FLOAT_EQ(panel.fillAmount(), 1.0f);
    EXPECT_EQ(Tween::tweeningCount(panel), 0);
}

TEST_F(TweenTest, APausedClockLeavesTweenedTransformsUntouchedUntilSomethingElseMovesThem) {
    GameObject& parent = object("parent");
    GameObject& go = GameObject::create("child", &parent);
    int updates = 0;
    Tween::move(go.transform(), Vec3(10, 0, 0), 1.0f).setEase(Ease::Linear).onUpdate([&] { ++updates; });
    Tween::rotate(go.transform(), Vec3(0, 90, 0), 1.0f, RotateMode::FullAngle).setEase(Ease::Linear);
    step(FramesPerSecond / 2);
    engine::Time::setTimeScale(0.0f);
    // The stamp is read after one step on the stopped clock, so that the last pose from the
    // running clock is already written and the five steps below start from a settled state.
    step();
    const std::uint64_t stamp = go.transform().changeStamp();
    const int updatesBefore = updates;
    step(5);
    EXPECT_EQ(go.transform().changeStamp(), stamp) << "no time passed: the same pose is not written again";
    EXPECT_EQ(updates, updatesBefore + 5) << "the update callback still runs every step";
    // A pose changed from outside (here through the parent) is written back, as every step does.
    parent.transform().setPosition(Vec3(0, 3, 0));
    step();
    expectVecNear(go.transform().position(), Vec3(5, 0, 0));
    engine::Time::setTimeScale(1.0f);
    step(FramesPerSecond / 2);
    expectVecNear(go.transform().position(), Vec3(10, 0, 0));
    EXPECT_NEAR(go.transform().eulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
