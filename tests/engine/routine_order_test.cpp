// The order in which routines resume within a frame, and how their waits follow the clocks.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "support/engine_fixture.h"

using engine::Routine;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Writes "<label>@<frame>" to a shared journal each time one of its routines steps.
class Journal : public engine::Component {
public:
    // Must be set before a routine calls note(); make() does so right after adding the component.
    std::vector<std::string>* journal = nullptr;
    void note(const std::string& label) {
        journal->push_back(label + "@" + std::to_string(engine::Time::frameCount()));
    }
    bool wantsUpdate() const override { return false; }
};

using WaitMaker = std::function<engine::WaitAwaiter()>;

// The label and the wait maker are taken by value, so they live in the coroutine's own frame after
// the caller's temporaries are gone. The component is a reference and has to outlive the routine.
// Calling wait() inside the body means the wait is created when the routine runs, not when it is
// built.
Routine waitOnce(Journal& self, std::string label, WaitMaker wait) {
    co_await wait();
    self.note(label);
}

// Waits `frames` frames, then `wait`.
Routine delayedWait(Journal& self, std::string label, int frames, WaitMaker wait) {
    for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
    // The deadline of this second wait counts from the frame reached here, not from the routine's
    // start.
    co_await wait();
    self.note(label);
}

// The condition is constantly false, so its label in the journal would reveal a routine that was
// resumed after being ended.
Routine waitForever(Journal& self, std::string label) {
    co_await engine::waitUntil([] { return false; });
    self.note(label);
}

class RoutineOrderTest : public testing_support::EngineTest {
protected:
    Journal& make(const std::string& name) {
        Journal& j = engine::GameObject::create(name).addComponent<Journal>();
        j.journal = &journal;
        return j;
    }
    // One list shared by the components that make() builds, so the order between different objects
    // can be read from it as well.
    std::vector<std::string> journal;
};

// The five waits share one due frame: 0.001 s is shorter than a frame of about 0.0167 s, the zero
// wait and the true condition are already satisfied, and a frame wait ends with the next frame.
// What is left to decide the order is the start order.
TEST_F(RoutineOrderTest, WaitsOfEveryKindDueInOneFrameResumeInStartOrder) {
    const std::vector<std::pair<std::string, WaitMaker>> kinds = {
        {"seconds", [] { return engine::waitSeconds(0.001); }},
        {"frame", [] { return engine::nextFrame(); }},
        {"condition", [] { return engine::waitUntil([] { return true; }); }},
        {"real", [] { return engine::waitRealSeconds(0.001); }},
        {"zero", [] { return engine::waitSeconds(0.0); }},
    };
    // Forward and backward, so no kind wins by being looked at first.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "forward");
        journal.clear();
        std::vector<std::string> expected;
        for (std::size_t n = 0; n < kinds.size(); ++n) {
            // With five kinds, the reversed pass maps n = 0 to index 4 and n = 4 to index 0.
            const auto& [label, wait] = kinds[reversed ? kinds.size() - 1 - n : n];
            Journal& j = make(label);
            j.startRoutine(waitOnce(j, label, wait));
        }
        // Taken before step(), while the counter still shows the frame in which the routines were
        // started.
        const std::string next = std::to_string(engine::Time::frameCount() + 1);
        for (std::size_t n = 0; n < kinds.size(); ++n) {
            expected.push_back(kinds[reversed ? kinds.size() - 1 - n : n].first + "@" + next);
        }
        step();
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(RoutineOrderTest, TimedWaitsDueInOneFrameResumeInStartOrderNotDeadlineOrder) {
    Journal& j = make("timer");
    struct Case {
        const char* name;
        // Armed at frame 5, about 0.0833 s, so its deadline is 0.0833 + 0.1 = 0.1833 s. The other
        // routine's 0.175 s lies between frame 10 (0.1667 s) and frame 11 (0.1833 s), so both
        // resume in frame 11 although their deadlines differ.
        double firstWait;   // armed five frames after the start
        double secondWait;  // armed at once
    };
    // Both come due in frame 11 (0.1833 s); the second routine's deadline is earlier or the same.
    for (const Case& c : {Case{"same instant", 0.1, 0.1 + 5 * Frame}, Case{"second earlier", 0.1, 0.175}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The cases share one running clock, so frame numbers are counted from here and not from
        // zero.
        const std::uint64_t base = engine::Time::frameCount();
        j.startRoutine(delayedWait(j, "first", 5, [w = c.firstWait] { return engine::waitSeconds(w); }));
        j.startRoutine(waitOnce(j, "second", [w = c.secondWait] { return engine::waitSeconds(w); }));
        step(11);
        const std::string due = std::to_string(base + 11);
        EXPECT_EQ(journal, (std::vector<std::string>{"first@" + due, "second@" + due}));
    }
}

TEST_F(RoutineOrderTest, ARoutineArmedOrStoppedByAnotherInTheSameFrameWaitsItsTurn) {
    Journal& a = make("a");
    Journal& b = make("b");
    engine::RoutineHandle victim;
    // Frame 1: "a" steps first, stops "victim" (due the same frame, started later) and
    // starts a routine on "b" whose zero wait is already over: neither steps in frame 1.
    auto boss = [&](Journal& self) -> Routine {
        // This suspension comes before the first use of victim, which is assigned after the boss
        // has started. The lambda reads its captures through the closure object, so boss must stay
        // a named local that outlives the routine.
        co_await engine::nextFrame();
        self.note("boss");
        self.stopRoutine(victim);
        b.startRoutine(waitOnce(b, "armed", [] { return engine::waitSeconds(0.0); }));
        co_await engine::waitSeconds(0.0);  // re-arms itself: steps again in frame 2
        self.note("boss again");
    };
    // The start order matters: the boss has to precede the victim, or the victim would already
    // have stepped in frame 1 before it could be stopped.
    a.startRoutine(boss(a));
    victim = a.startRoutine(waitOnce(a, "victim", [] { return engine::nextFrame(); }));
    step();
    EXPECT_EQ(journal, std::vector<std::string>{"boss@1"});
    EXPECT_FALSE(victim.isRunning());
    step();
    // "armed" began its wait before the boss began its second one, yet the boss comes first
    // because it was started earlier.
    EXPECT_EQ(journal, (std::vector<std::string>{"boss@1", "boss again@2", "armed@2"}));
}

// Later-started routines arm first, so each earlier one is placed before them; most are
// stopped while they wait. The survivors, all due at one instant, resume in start order.
TEST_F(RoutineOrderTest, ManyWaitsArmedAgainstStartOrderAndThinnedOutResumeInStartOrder) {
    constexpr int Count = 100;
    Journal& j = make("many");
    std::vector<engine::RoutineHandle> handles;
    for (int i = 0; i < Count; ++i) {
        const int frames = Count - 1 - i;
        // Routine 0 waits 99 frames and then 6 more; routine 99 waits 0 frames and then 105. The
        // two parts add up to 105 frames for each i.
        const double wait = (Count + 5 - frames) * Frame;  // every deadline (Count + 5) frames from now
        handles.push_back(j.startRoutine(delayedWait(j, std::to_string(i), frames, [wait] { return engine::waitSeconds(wait); })));
    }
    // The slowest routine arms its timed wait at frame 99, so after 100 steps all of them are
    // waiting on a deadline and none is due yet.
    step(Count);
    std::vector<std::string> expected;
    for (int i = 0; i < Count; ++i) {
        // Keeps 0, 3, 6 and so on up to 99, which is 34 survivors scattered among 66 removed
        // waits.
        if (i % 3 != 0) {
            j.stopRoutine(handles[static_cast<std::size_t>(i)]);
        } else {
            expected.push_back(std::to_string(i));
        }
    }
    // Runs to frame 110, comfortably past the common deadline at frame 105.
    step(10);
    std::vector<std::string> labels;
    std::vector<std::string> frames;
    for (const std::string& line : journal) {
        labels.push_back(line.substr(0, line.find('@')));
        frames.push_back(line.substr(line.find('@')));
    }
    EXPECT_EQ(labels, expected);
    ASSERT_FALSE(frames.empty());
    // Compares the frames with each other and not with a fixed number, since the deadlines are
    // floating-point sums that may round to either side of a frame.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), frames.front()), static_cast<std::ptrdiff_t>(frames.size()));
}

TEST_F(RoutineOrderTest, EndOfFrameWaitsResumeAfterTheFrameWaitsInStartOrder) {
    Journal& j = make("j");
    // Moves past frame 1, so the routines below start in it and their first waits end in frame 2.
    step();
    auto twice = [](Journal& self, std::string label) -> Routine {
        co_await engine::endOfFrame();
        self.note(label);
        co_await engine::endOfFrame();  // armed during the end of frame 2: the end of frame 3
        self.note(label + " again");
    };
    j.startRoutine(twice(j, "first"));
    j.startRoutine(waitOnce(j, "frame", [] { return engine::nextFrame(); }));
    j.startRoutine(twice(j, "second"));
    step();
    // The frame wait was started between the two others but resumes before both: the end of the
    // frame is a later phase, and start order applies within a phase.
    EXPECT_EQ(journal, (std::vector<std::string>{"frame@2", "first@2", "second@2"}));
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"frame@2", "first@2", "second@2", "first again@3", "second again@3"}));
}

TEST_F(RoutineOrderTest, ParentsWaitingOnRoutinesResumeInTheStepTheirChildEnds) {
    Journal& j = make("j");
    auto child = [](Journal& self, std::string label, int frames) -> Routine {
        for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
        self.note(label);
    };
    auto parent = [&child](Journal& self, std::string label, int frames) -> Routine {
        // Awaiting a routine directly runs it as a child; the parent's own note follows once the
        // child has ended.
        co_await child(self, label + " child", frames);
        self.note(label);
    };
    auto grandparent = [&parent](Journal& self) -> Routine {
        co_await parent(self, "parent", 2);
        self.note("grandparent");
    };
    // Three levels deep. The innermost child ends in frame 2, and both levels above it must finish
    // in that same step rather than one frame later per level.
    j.startRoutine(grandparent(j));
    const auto watched = j.startRoutine(child(j, "watched", 1));
    auto watcher = [](Journal& self, engine::RoutineHandle h) -> Routine {
        // Unlike the direct await above, this follows a routine that was started on its own and is
        // known here by its handle.
        co_await engine::waitRoutine(h);
        self.note("watcher");
    };
    j.startRoutine(watcher(j, watched));
    step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"watched@1", "watcher@1", "parent child@2", "parent@2",
                                                 "grandparent@2"}));
}

TEST_F(RoutineOrderTest, AWaiterResumesInTheFrameTheRoutineItWaitsOnEnds) {
    auto watcher = [](Journal& self, engine::RoutineHandle h) -> Routine {
        co_await engine::waitRoutine(h);
        self.note("watcher");
    };
    struct Case {
        const char* name;
        std::function<void(Journal& target, engine::RoutineHandle h)> end;
    };
    const Case cases[] = {
        {"owner destroyed", [](Journal& t, engine::RoutineHandle) { engine::GameObject::destroy(&t.gameObject()); }},
        {"owner deactivated", [](Journal& t, engine::RoutineHandle) { t.gameObject().setActive(false); }},
        {"stopped", [](Journal& t, engine::RoutineHandle h) { t.stopRoutine(h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The watcher lives on a separate object, so destroying or deactivating the target's owner
        // does not end the watcher too.
        Journal& a = make("a");
        Journal& b = make("b");
        const auto target = b.startRoutine(waitForever(b, "target"));
        a.startRoutine(watcher(a, target));
        step();
        // Ends the target between two steps. The watcher is not resumed on the spot but in the
        // step that follows.
        c.end(b, target);
        const std::string next = std::to_string(engine::Time::frameCount() + 1);
        step();
        EXPECT_FALSE(target.isRunning());
        // The single entry also shows that the target's own note was not reached, so ending a
        // routine from outside does not run the rest of its body.
        EXPECT_EQ(journal, std::vector<std::string>{"watcher@" + next});
    }
}

TEST_F(RoutineOrderTest, ScaledDeadlinesFollowTheTimeScaleAndRealOnesDoNot) {
    struct Case {
        float scale;
        // Half a second passes before the change, and the remaining 0.5 scaled seconds take 0.5 /
        // scale real ones: 0.5 + 1.0 = 1.5 at scale 0.5, and 0.5 + 0.25 = 0.75 at scale 2.
        double scaledResumesAt;  // real seconds; < 0: never
    };
    // Half a second at scale 1, then the scale changes: 0.5 scaled seconds remain.
    for (const Case& c : {Case{0.0f, -1.0}, Case{0.5f, 1.5}, Case{2.0f, 0.75}, Case{1.0f, 1.0}}) {
        SCOPED_TRACE(c.scale);
        // The previous case leaves its own scale behind, and the first half second must run at
        // scale 1.
        engine::Time::setTimeScale(1.0f);
        Journal& j = make("clock");
        // Negative means not resumed yet; the checks below rely on it.
        double scaledAt = -1.0;
        double realAt = -1.0;
        auto scaled = [&scaledAt]() -> Routine {
            co_await engine::waitSeconds(1.0);
            scaledAt = engine::Time::unscaledTime();
        };
        auto real = [&realAt]() -> Routine {
            co_await engine::waitRealSeconds(1.0);
            realAt = engine::Time::unscaledTime();
        };
        const double start = engine::Time::unscaledTime();
        j.startRoutine(scaled());
        j.startRoutine(real());
        runFor(0.5);
        engine::Time::setTimeScale(c.scale);
        // Brings the total to 3 real seconds, twice the longest expected resume time of 1.5 s.
        runFor(2.5);
        ASSERT_GE(realAt, 0.0);
        EXPECT_NEAR(realAt - start, 1.0, Frame + 1e-9);
        if (c.scaledResumesAt < 0.0) {
            EXPECT_LT(scaledAt, 0.0);
        } else {
            ASSERT_GE(scaledAt, 0.0);
            EXPECT_NEAR(scaledAt - start, c.scaledResumesAt, Frame + 1e-9);
        }
        // At scale 0 the scaled routine is still waiting here and refers to locals of this
        // iteration, so it has to be stopped before they go out of scope.
        j.stopAllRoutines();
        engine::GameObject::destroy(&j.gameObject());
        step();
    }
}

TEST_F(RoutineOrderTest, RoutinesThatComeAndGoByTheHundredThousandLeaveNothingBehind) {
    // Routines of every kind live throughout, so the books are never simply empty.
    Journal& keeper = make("keeper");
    // A million seconds is far beyond the roughly 2000 frames simulated here, about 34 s, so these
    // waits stay pending to the end.
    const auto longWait = keeper.startRoutine(waitOnce(keeper, "long", [] { return engine::waitSeconds(1e6); }));
    keeper.startRoutine(waitOnce(keeper, "real", [] { return engine::waitRealSeconds(1e6); }));
    keeper.startRoutine(waitForever(keeper, "condition"));
    auto everyFrame = [](bool endOfFrame) -> Routine {
        for (;;) co_await (endOfFrame ? engine::endOfFrame() : engine::nextFrame());
    };
    keeper.startRoutine(everyFrame(false));
    keeper.startRoutine(everyFrame(true));
    auto follower = [](engine::RoutineHandle h) -> Routine { co_await engine::waitRoutine(h); };
    keeper.startRoutine(follower(longWait));
    // The baseline is read after two frames, with the long-lived routines already waiting and the
    // two per-frame ones having gone round.
    step(2);
    const engine::RoutineScheduler& routines = engine().routines();
    const std::size_t running = routines.runningCount();
    const std::size_t books = routines.bookkeepingSize();

    auto nested = [](Journal& self) -> Routine {
        // The wait sits in a child, so ending the parent has to release the child's entries as
        // well.
        co_await waitOnce(self, "nested", [] { return engine::waitSeconds(30.0); });
    };
    constexpr int Batches = 1000;
    constexpr int PerBatch = 100;
    for (int batch = 0; batch < Batches; ++batch) {
        std::vector<Journal*> made;
        for (int i = 0; i < PerBatch; ++i) {
            Journal& j = make("cycle");
            j.startRoutine(waitOnce(j, "scaled", [] { return engine::waitSeconds(60.0); }));
            j.startRoutine(waitOnce(j, "real", [] { return engine::waitRealSeconds(60.0); }));
            j.startRoutine(waitForever(j, "condition"));
            j.startRoutine(everyFrame(i % 2 == 0));
            // These followers wait on a routine that does not end during the test, so their
            // entries can go away only through their own removal.
            j.startRoutine(follower(longWait));
            j.startRoutine(nested(j));
            made.push_back(&j);
        }
        step();
        for (int i = 0; i < PerBatch; ++i) {
            Journal& j = *made[static_cast<std::size_t>(i)];
            // Takes turns between the three ways a routine can be ended from outside: destroying
            // the owner, stopping its routines and deactivating its object.
            switch (i % 3) {
                case 0: engine::GameObject::destroy(&j.gameObject()); break;
                case 1: j.stopAllRoutines(); break;
                default: j.gameObject().setActive(false); break;
            }
            // The stopped and deactivated objects still exist and would pile up over 1000 batches.
            // Those of case 0 are skipped because they have already been destroyed.
            if (i % 3 != 0) engine::GameObject::destroy(&j.gameObject());
        }
        step();
    }
    step();
    EXPECT_EQ(routines.runningCount(), running);
    EXPECT_EQ(routines.bookkeepingSize(), books);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

}  // namespace
