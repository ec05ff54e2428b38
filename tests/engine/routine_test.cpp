/*
 * Runs routines on a recording component and checks when they begin, resume and end. Each routine
 * appends to the component's event list before and after its waits; a test starts it, advances
 * frames or simulated seconds, then compares the list. The tests cover scaled and real time,
 * ending with the owner or by handle, nested and followed routines, conditions, the end of the
 * frame and exceptions.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

using engine::Routine;

namespace {

// Records when each step of its routines ran.
class Recorder : public engine::Component {
public:
    std::vector<std::string> events;
    // Stays negative until waitThenMark() has got past its wait.
    double resumedAtReal = -1.0;
    std::uint64_t resumedAtFrame = 0;

    Routine waitThenMark(double seconds) {
        // Recorded ahead of the wait, so "begin" without "end" means started but still waiting or
        // stopped.
        events.push_back("begin");
        co_await engine::waitSeconds(seconds);
        resumedAtReal = engine::Time::unscaledTime();
        resumedAtFrame = engine::Time::frameCount();
        events.push_back("end");
    }

    Routine child() {
        events.push_back("child-begin");
        co_await engine::waitSeconds(0.1);
        events.push_back("child-end");
    }

    Routine parent() {
        events.push_back("parent-begin");
        co_await child();
        events.push_back("parent-end");
    }

    Routine throwing() {
        // Suspends first, so the exception leaves a later step and not the startRoutine() call in
        // the test.
        co_await engine::nextFrame();
        throw std::runtime_error("boom in routine");
    }

    Routine endOfFrameMark() {
        co_await engine::endOfFrame();
        events.push_back("end-of-frame");
    }

    // Off by default, because a "late" entry per frame would upset the exact lists that other
    // tests compare.
    bool recordLateUpdates = false;
    void lateUpdate() override {
        if (recordLateUpdates) events.push_back("late");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    Recorder& makeRecorder(const std::string& name = "recorder") {
        return engine::GameObject::create(name).addComponent<Recorder>();
    }
};

TEST_F(RoutineTest, FirstStepRunsAtOnce) {
    Recorder& r = makeRecorder();
    r.startRoutine(r.waitThenMark(1.0));
    // No frame has been stepped yet: startRoutine() itself runs the body up to its first wait.
    EXPECT_EQ(r.events, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScale) {
    Recorder& r = makeRecorder();
    // At double speed, 0.5 scaled seconds pass in 0.25 real ones. The two runs below stop just
    // before that point and then at it.
    engine::Time::setTimeScale(2.0f);
    r.startRoutine(r.waitThenMark(0.5));
    runFor(0.23);
    EXPECT_EQ(r.events.size(), 1u) << "resumed before 0.25 s of real time";
    runFor(0.02);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_NEAR(r.resumedAtReal, 0.25, 1.0 / 60.0 + 1e-9);
}

TEST_F(RoutineTest, WaitShorterThanAFrameLastsOneFrame) {
    Recorder& r = makeRecorder();
    step();  // frame 1
    // 0.001 s is over long before the next frame, yet the routine must not resume within the frame
    // it was started in.
    r.startRoutine(r.waitThenMark(0.001));
    EXPECT_EQ(r.events.size(), 1u);
    step();
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.resumedAtFrame, 2u);
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
    Recorder& r = makeRecorder();
    engine::Time::setTimeScale(0.0f);
    // The component comes in as a parameter and not as a capture, so the coroutine frame holds
    // what it needs and does not depend on the lambda object.
    auto routine = [](Recorder& self) -> Routine {
        co_await engine::waitRealSeconds(0.5);
        self.events.push_back("real");
    };
    r.startRoutine(routine(r));
    // 0.48 s falls short of the half second and 0.51 s is beyond it, although scaled time stands
    // still throughout.
    runFor(0.48);
    EXPECT_TRUE(r.events.empty());
    runFor(0.03);
    EXPECT_EQ(r.events, std::vector<std::string>{"real"});
}

TEST_F(RoutineTest, StoppedWithTheirOwner) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"destroyed", true}, Case{"deactivated", false}}) {
        SCOPED_TRACE(c.name);
        Recorder& r = makeRecorder(c.name);
        // Once the object is destroyed the reference r must not be used; the handle can still be
        // asked whether the component exists.
        engine::Handle<Recorder> handle(r);
        const auto running = r.startRoutine(r.waitThenMark(0.1));
        EXPECT_TRUE(running.isRunning());
        if (c.destroy) {
            engine::GameObject::destroy(&r.gameObject());
        } else {
            r.gameObject().setActive(false);
        }
        runFor(0.5);
        if (!c.destroy) {
            // Reactivating does not revive the routine: after another 0.5 s, well past its 0.1 s
            // wait, there is still no "end".
            r.gameObject().setActive(true);
            runFor(0.5);
            EXPECT_EQ(r.events, std::vector<std::string>{"begin"});
        } else {
            EXPECT_FALSE(handle.alive());
        }
        EXPECT_FALSE(running.isRunning());
    }
}

TEST_F(RoutineTest, StopByHandleAndAll) {
    Recorder& r = makeRecorder();
    const auto first = r.startRoutine(r.waitThenMark(0.1));
    r.startRoutine(r.waitThenMark(0.1));
    r.stopRoutine(first);
    runFor(0.2);
    // Both routines began, but the single "end" belongs to the second one. The restart below adds
    // a fourth entry, "begin", and stopping everything prevents a fifth.
    EXPECT_EQ(r.events, (std::vector<std::string>{"begin", "begin", "end"}));
    r.startRoutine(r.waitThenMark(0.1));
    r.stopAllRoutines();
    runFor(0.2);
    EXPECT_EQ(r.events.size(), 4u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    Recorder& r = makeRecorder();
    r.startRoutine(r.parent());
    EXPECT_EQ(r.events, (std::vector<std::string>{"parent-begin", "child-begin"}));
    runFor(0.12);
    EXPECT_EQ(r.events, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, ConditionWaitsAndWaitForHandle) {
    Recorder& r = makeRecorder();
    bool gate = false;
    auto gated = [](Recorder& self, bool& open) -> Routine {
        // The gate is captured by reference, so the condition sees the change the test makes
        // between steps.
        co_await engine::waitUntil([&open] { return open; });
        self.events.push_back("opened");
    };
    const auto h = r.startRoutine(gated(r, gate));
    auto follower = [](Recorder& self, engine::RoutineHandle other) -> Routine {
        co_await engine::waitRoutine(other);
        self.events.push_back("followed");
    };
    r.startRoutine(follower(r, h));
    step(3);
    EXPECT_TRUE(r.events.empty());
    gate = true;
    step();
    // One step is enough for both: the follower resumes in the step in which the gated routine
    // ends.
    EXPECT_EQ(r.events, (std::vector<std::string>{"opened", "followed"}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    Recorder& r = makeRecorder();
    // The first frame passes before recording is switched on, so the list holds the late update of
    // one frame.
    step();
    r.recordLateUpdates = true;
    r.startRoutine(r.endOfFrameMark());
    step();
    EXPECT_EQ(r.events, (std::vector<std::string>{"late", "end-of-frame"}));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    Recorder& r = makeRecorder();
    r.startRoutine(r.throwing());
    r.startRoutine(r.waitThenMark(0.05));
    runFor(0.1);
    // The exception is turned into a log entry that also names the component and its object. The
    // second routine belongs to the same component and still finishes.
    EXPECT_TRUE(log_.contains("boom in routine"));
    EXPECT_TRUE(log_.contains("Recorder on \"recorder\""));
    EXPECT_EQ(r.events.back(), "end");
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    Recorder& r = makeRecorder();
    r.gameObject().setActive(false);
    const auto h = r.startRoutine(r.waitThenMark(0.1));
    EXPECT_FALSE(h.valid());
    // Not even "begin" was recorded: calling the coroutine function only creates the routine, and
    // the refused start leaves its body unrun.
    EXPECT_TRUE(r.events.empty());
}

}  // namespace
