/*
 * Checks the values written on a first run and the tools that wipe them again. Three writers
 * compete through FirstRun::apply, and the FirstTime key lets only the first one write. The Reset
 * component takes the same step when it starts, clears groups of keys on request, and drives the
 * special-event clock through an object found by tag. DeveloperClear is checked last for what each
 * of its clears leaves behind.
 */
#include "save/first_run.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "save/developer_clear.h"
#include "save/pref_keys.h"
#include "save/reset.h"
#include "save/special_event_timer_control.h"
#include "save/sqlite_queries_class.h"
#include "support/engine_fixture.h"

namespace {

using save::FirstRun;
using save::FirstRunWriter;
namespace keys = save::keys;

class FirstRunTest : public testing_support::EngineTest {};

// One order of the three writers with the state expected after all of them have run.
struct OrderCase {
    const char* name;
    std::vector<FirstRunWriter> order;
    int coins;  // -1: never written (the coin counter gives the starting 25)
    const char* segundospause;  // nullptr: never written
};

TEST_F(FirstRunTest, TheFirstWriterDecides) {
    using W = FirstRunWriter;
    // All 3! = 6 orders are listed. Within each pair that shares a first writer the expectations
    // are equal, and segundospause appears only when the reset tool comes first.
    const std::vector<OrderCase> cases = {
        {"lives clock first", {W::LivesClock, W::LivesReadout, W::ResetTool}, -1, nullptr},
        {"lives clock, reset tool", {W::LivesClock, W::ResetTool, W::LivesReadout}, -1, nullptr},
        {"read-out first", {W::LivesReadout, W::LivesClock, W::ResetTool}, -1, nullptr},
        {"read-out, reset tool", {W::LivesReadout, W::ResetTool, W::LivesClock}, -1, nullptr},
        {"reset tool first", {W::ResetTool, W::LivesClock, W::LivesReadout}, -1, "0"},
        {"reset tool, read-out", {W::ResetTool, W::LivesReadout, W::LivesClock}, -1, "0"},
    };
    for (const auto& c : cases) {
        // Without this wipe, FirstTime from the previous case would make every apply return false.
        engine::prefs().deleteAll();
        std::vector<bool> wrote;
        for (W writer : c.order) wrote.push_back(FirstRun::apply(writer));
        // Only the first call reports a write; the two later ones find FirstTime set and return
        // false.
        EXPECT_EQ(wrote, (std::vector<bool>{true, false, false})) << c.name;
        EXPECT_EQ(keys::Lifes.get(), 5) << c.name;
        EXPECT_EQ(keys::FirstTime.get(), 1) << c.name;
        EXPECT_EQ(keys::coins.exists(), c.coins >= 0) << c.name;
        // The marker -1 becomes 0 here, the value a missing coins key reads as.
        EXPECT_EQ(keys::coins.get(), std::max(c.coins, 0)) << c.name;
        // A non-null pointer means that the key must exist after the three calls.
        EXPECT_EQ(keys::segundospause.exists(), c.segundospause != nullptr) << c.name;
    }
}

// With FirstTime set but Lifes missing, apply still refuses and Lifes keeps reading 0. The marker
// alone decides, not the presence of the other keys.
TEST_F(FirstRunTest, LivesClockMarksAMissingKeyFirst) {
    keys::FirstTime.set(1);
    EXPECT_FALSE(FirstRun::apply(FirstRunWriter::LivesClock));
    EXPECT_EQ(keys::Lifes.get(), 0);
}

// A stand-in for the special-event clock that records what the reset tool asks of it.
class RecordingClock : public engine::Component, public save::SpecialEventTimerControl {
public:
    // Calls are kept in order with their argument, so a test can compare the whole sequence and
    // not only its parts.
    std::vector<std::string> calls;
    void showTimer() override { calls.push_back("show"); }
    void hideTimer() override { calls.push_back("hide"); }
    void setTime(int seconds) override { calls.push_back("set " + std::to_string(seconds)); }
    void stopTIMER() override { calls.push_back("stop"); }
    void startTime() override { calls.push_back("start"); }
};

class ResetToolTest : public testing_support::EngineTest {
protected:
    save::Reset& makeTool() {
        save::Reset& tool = engine::GameObject::create("Reset").addComponent<save::Reset>();
        // The component starts during this step and takes the first-run step then, so the keys are
        // already written when the tool is returned.
        step();
        return tool;
    }
};

TEST_F(ResetToolTest, StartTakesTheFirstRunStepAndResetRunsItAgain) {
    save::Reset& tool = makeTool();
    // Writing segundospause but leaving coins out is the mark of the reset tool as first writer,
    // as in the order table above.
    EXPECT_FALSE(keys::coins.exists());
    EXPECT_EQ(keys::segundospause.get(), "0");
    // Values other than 0 are stored so that the zeros after reset() can only come from it.
    keys::coins.set(40);
    keys::EventoActivo.set(1);
    tool.reset();
    EXPECT_TRUE(log_.contains("Reseted"));
    // Setting FirstTime back to 0 is what lets the next start take the first-run step again; the
    // last line sees it return to 1.
    EXPECT_EQ(keys::FirstTime.get(), 0);
    EXPECT_EQ(keys::coins.get(), 0);
    EXPECT_EQ(keys::EventoActivo.get(), 0);
    EXPECT_EQ(keys::segundospauseSE.get(), "0");
    makeTool();  // the next start of the tool's scene
    EXPECT_EQ(keys::coins.get(), 0);
    EXPECT_EQ(keys::FirstTime.get(), 1);
}

TEST_F(ResetToolTest, ResetAllClearsEveryKey) {
    save::Reset& tool = makeTool();
    // A key no save class knows about must go too, since resetAll empties the whole store.
    engine::prefs().setString("whatever", "x");
    tool.resetAll();
    EXPECT_EQ(engine::prefs().size(), 0u);
    EXPECT_EQ(keys::Lifes.get(), 0);
}

TEST_F(ResetToolTest, SpecialEventOperationsDriveTheClock) {
    save::Reset& tool = makeTool();
    engine::GameObject& director = engine::GameObject::create("TimerSE");
    // The tool finds the clock through this tag, so it must be set before the first special-event
    // call.
    director.setTag("TimerDirector");
    RecordingClock& clock = director.addComponent<RecordingClock>();
    keys::EventEnded.set(1);
    tool.resetSE();
    tool.runSE(0);
    tool.hideSE();
    // The 60 is resetSE's own time, while the 0 is the argument given to runSE. Both show the
    // clock first and stop it before starting it again; hideSE hides it and then stops it.
    EXPECT_EQ(clock.calls, (std::vector<std::string>{"show", "set 60", "stop", "start", "show", "set 0", "stop",
                                                      "start", "hide", "stop"}));
    EXPECT_EQ(keys::EventEnded.get(), 0);
    // The object found by tag is kept in timerSE.
    EXPECT_EQ(tool.timerSE.get(), &director);
    EXPECT_TRUE(log_.contains("Reseted StartTimer"));
}

TEST_F(ResetToolTest, WithoutATimerDirectorItLogsAndDoesNothingMore) {
    save::Reset& tool = makeTool();
    keys::EventEnded.set(1);
    keys::segundosRelojSE.set(300);
    tool.runSE(30);
    tool.hideSE();
    tool.resetSE();
    // One log line for each of the three calls. The stored values 1 and 300 must survive, so the
    // lookup has to fail before a key is touched.
    EXPECT_EQ(log_.count("no object tagged \"TimerDirector\""), 3);
    EXPECT_EQ(tool.timerSE.get(), nullptr);
    EXPECT_EQ(keys::EventEnded.get(), 1);
    EXPECT_EQ(keys::segundosRelojSE.get(), 300);
    EXPECT_FALSE(log_.contains("Reseted StartTimer"));
}

TEST_F(ResetToolTest, ResetPromosDropsOnlyTheOfferKeys) {
    save::Reset& tool = makeTool();
    // With no offer keys stored, resetPromos must neither create nor remove a key, so the size
    // stays equal.
    const std::size_t before = engine::prefs().size();
    tool.resetPromos();
    EXPECT_EQ(engine::prefs().size(), before);
    keys::promo.set(1);
    keys::promo3.set(3);
    // PromoController resembles the offer keys by name but is not one of them, so its 9 has to
    // stay.
    keys::PromoController.set(9);
    tool.resetPromos();
    EXPECT_FALSE(keys::promo.exists());
    EXPECT_FALSE(keys::promo3.exists());
    EXPECT_EQ(keys::PromoController.get(), 9);
}

TEST_F(FirstRunTest, DeveloperClearsLeaveOnlyTheirOwnKeys) {
    FirstRun::apply(FirstRunWriter::LivesReadout);
    save::DeveloperClear::deleteAll();
    EXPECT_EQ(keys::Lifes.get(), 0);
    // Also shows that the read of Lifes just above did not create the key.
    EXPECT_EQ(engine::prefs().size(), 0u);

    FirstRun::apply(FirstRunWriter::LivesReadout);
    bool restarted = false;
    // cleanDB hands the restart to its caller through this callback, which must have run by the
    // time it returns.
    save::DeveloperClear::cleanDB([&] { restarted = true; });
    EXPECT_TRUE(restarted);
    EXPECT_EQ(keys::totalcoins.get(), 3000);
    EXPECT_FALSE(keys::Lifes.exists());
    EXPECT_EQ(save::SQLiteQueriesClass::getPower("Swap"), 0);

    // Runs on the state cleanDB left: the coins stay at 3000 while the Swap power goes from 0 to
    // 99.
    save::DeveloperClear::cheatSave();
    EXPECT_EQ(keys::totalcoins.get(), 3000);
    EXPECT_EQ(save::SQLiteQueriesClass::getPower("Swap"), 99);
}

}  // namespace
