/*
 * Tests two kinds of time keeping for power-ups. The first half drives ItemsByTime, static
 * functions that work on saved preferences and the wall clock; its fixture pins that clock, so
 * elapsed and remaining seconds come out exact. The second half drives TimerPowerUp, an on-screen
 * count-down whose label, visibility and buy button change as the tests run time forward. Each
 * half has its own fixture on the shared engine test base.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "powerups/items_by_time.h"
#include "powerups/timer_power_up.h"
#include "support/engine_fixture.h"

namespace {

using engine::DateTime;
using engine::GameObject;
using engine::WallClock;
using powerups::ItemsByTime;
using powerups::TimerPowerUp;

class TimedItems : public testing_support::EngineTest {
protected:
    TimedItems() {
        EXPECT_TRUE(DateTime::parseIso("2024-05-01T12:00:00", start_));
        WallClock::setFixed(start_);
    }
    // The wall clock `seconds` after the start (before it when negative).
    void clockAt(double seconds) {
        // One second is 10,000,000 ticks, so 0.5 moves the clock by 5,000,000 ticks. The offset is
        // taken from start_ and not from the current clock, so calls do not add up.
        WallClock::setFixed(DateTime::fromTicks(start_.ticks() + static_cast<std::int64_t>(seconds * 1e7)));
    }
    DateTime start_;
};

// One reading of the clock. Elapsed counts whole seconds, and remaining is the duration minus
// elapsed, which goes below zero once the time has run out.
struct Check {
    double at;  // seconds after the registration
    bool available;
    int elapsed;
    int remaining;
};

struct ItemCase {
    const char* name;
    std::optional<int> duration;  // none: the item is never registered
    std::vector<Check> checks;
};

// An item is available from its first whole second up to and including its last. With 60 seconds,
// 0.5 gives elapsed 0 and is too early, 60.0 leaves 0 and still counts, and 61.0 leaves -1 and
// does not. A clock earlier than the start reads as elapsed 0. With no registration, elapsed is
// the largest integer.
TEST_F(TimedItems, AvailabilityElapsedAndRemainingOnTheWallClock) {
    const std::vector<ItemCase> cases = {
        {"sixty seconds",
         60,
         {{0.5, false, 0, 60}, {1.0, true, 1, 59}, {59.9, true, 59, 1}, {60.0, true, 60, 0}, {61.0, false, 61, -1}}},
        {"zero seconds never runs", 0, {{0.0, false, 0, 0}, {1.0, false, 1, -1}, {30.0, false, 30, -30}}},
        {"a negative duration never runs", -5, {{1.0, false, 1, -6}, {10.0, false, 10, -15}}},
        {"never registered", std::nullopt, {{0.0, false, 2147483647, -2147483647}, {90.0, false, 2147483647, -2147483647}}},
        {"clock set back before the start, then past it",
         60,
         {{-3600.0, false, 0, 60}, {-1.0, false, 0, 60}, {0.5, false, 0, 60}, {2.0, true, 2, 58}}},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The row without a registration relies on no start being left from the row before.
        engine::prefs().deleteAll();
        // The clock must stand at the start before registering, because the elapsed times are
        // measured from that moment.
        clockAt(0.0);
        if (c.duration) ItemsByTime::registerTimeForItem("RowPowerUp", *c.duration);
        // The checks share one registration, so the row with the clock set back also shows that an
        // early reading leaves the stored start alone.
        for (const Check& k : c.checks) {
            SCOPED_TRACE(k.at);
            clockAt(k.at);
            EXPECT_EQ(ItemsByTime::isItemAvailable("RowPowerUp"), k.available);
            EXPECT_EQ(ItemsByTime::getTimeForItem("RowPowerUp"), k.elapsed);
            EXPECT_EQ(ItemsByTime::getRamainingTimeForItem("RowPowerUp"), k.remaining);
        }
    }
}

TEST_F(TimedItems, AStartFarInThePastOrADamagedStartStaysInTheIntegerRange) {
    // A start of tick 1 (year 1): the seconds since then leave the integer range.
    engine::prefs().setInt("ColPowerUpByTimeStart_lowBits", 1);
    engine::prefs().setInt("ColPowerUpByTimeStart_highBits", 0);
    engine::prefs().setInt("ColPowerUpByTimeDuration", 2147483647);
    // The seconds since year 1 are far above the integer limit, so elapsed stops there. With the
    // duration at the same limit, remaining is 0.
    EXPECT_EQ(ItemsByTime::getTimeForItem("ColPowerUp"), 2147483647);
    EXPECT_EQ(ItemsByTime::getRamainingTimeForItem("ColPowerUp"), 0);
    // A remaining time of 0 is not enough here: an elapsed time at the integer limit counts as not
    // available.
    EXPECT_FALSE(ItemsByTime::isItemAvailable("ColPowerUp"));
    // The highest start there is: far ahead of the clock.
    engine::prefs().setInt("ColPowerUpByTimeStart_lowBits", -1);
    // The start is stored as two 32-bit halves. All bits set in the low half and 0x7fffffff in the
    // high half make the largest signed 64-bit value.
    engine::prefs().setInt("ColPowerUpByTimeStart_highBits", 0x7fffffff);
    EXPECT_EQ(ItemsByTime::getTimeForItem("ColPowerUp"), 0);
    EXPECT_FALSE(ItemsByTime::isItemAvailable("ColPowerUp"));
    engine::prefs().setInt("ColPowerUpByTimeDuration", -2147483647);
    engine::prefs().deleteKey("ColPowerUpByTimeStart_lowBits");
    engine::prefs().deleteKey("ColPowerUpByTimeStart_highBits");
    // With the start deleted, elapsed is 2147483647, and -2147483647 minus that would leave the
    // integer range.
    EXPECT_EQ(ItemsByTime::getRamainingTimeForItem("ColPowerUp"), -2147483647 - 1) << "floored at the range's end";
}

// --- The count-down ---------------------------------------------------------------------

class CountDown : public testing_support::EngineTest {
protected:
    CountDown() {
        GameObject& timerObject = GameObject::create("btnTimer");
        timer = &timerObject.addComponent<TimerPowerUp>();
        GameObject& textObject = GameObject::create("clock", &timerObject);
        text = &textObject.addComponent<engine::Text>();
        textObject.setActive(false);  // the count-down finds its label even when hidden
        buy = &GameObject::create("btnBuy");
        buy->setActive(false);
        timer->BtnBuy = buy;
        // One frame is run so that the components are started before a test uses them.
        step(1);
    }
    bool timerShown() const { return timer->gameObject().activeSelf(); }
    TimerPowerUp* timer = nullptr;
    engine::Text* text = nullptr;
    GameObject* buy = nullptr;
};

// The first tick happens inside runTimer and takes one second off at once: 125 shows 124 seconds
// as 02:04. Longer times switch to hours and minutes: 3700 leaves 3699, shown as 01:01. Hours do
// not wrap at a day, so 90001 gives 25:00.
TEST_F(CountDown, FirstTextsOfRuns) {
    struct Case {
        int seconds;
        const char* shown;
    };
    for (const Case& c : {Case{125, "02:04"}, Case{3700, "01:01"}, Case{3599, "59:58"}, Case{90001, "25:00"},
                          Case{60, "00:59"}, Case{36001, "10:00"}}) {
        timer->runTimer(c.seconds);
        EXPECT_EQ(text->text(), c.shown) << c.seconds << " s";
        EXPECT_TRUE(timerShown());
    }
}

TEST_F(CountDown, HidesAtZeroAndShowsTheBuyButton) {
    timer->setName("NumberArrowPowers");
    timer->runTimer(125);
    EXPECT_EQ(text->text(), "02:04");
    // The label stands at 124 seconds, and 123 further ticks leave 1. The extra half second keeps
    // the check away from a tick's edge.
    runFor(123.5);
    EXPECT_EQ(text->text(), "00:01");
    EXPECT_TRUE(timerShown());
    EXPECT_FALSE(buy->activeSelf());
    runFor(1.0);
    EXPECT_EQ(text->text(), "00:00");
    EXPECT_TRUE(timer->exito);
    EXPECT_FALSE(timerShown());
    EXPECT_TRUE(buy->activeSelf());

    // A second run, once the panel shows the timer again, starts afresh.
    timer->gameObject().setActive(true);
    buy->setActive(false);
    timer->runTimer(10);
    EXPECT_EQ(text->text(), "00:09");
    EXPECT_FALSE(timer->exito);
    // Three ticks fall within 3.5 seconds, taking 9 down to 6.
    runFor(3.5);
    EXPECT_EQ(text->text(), "00:06");
    EXPECT_EQ(timer->contSegundos, 6);
}

// The whole ending, label, hiding and buy button, happens within the call, with no time run.
TEST_F(CountDown, ARunOfZeroHidesAtItsFirstTick) {
    timer->runTimer(0);
    EXPECT_EQ(text->text(), "00:00");
    EXPECT_FALSE(timerShown());
    EXPECT_TRUE(buy->activeSelf());
}

TEST_F(CountDown, StopEndsTheCountDownAtItsNextTick) {
    timer->runTimer(30);
    // The call shows 29 and two ticks bring it to 27.
    runFor(2.5);
    EXPECT_EQ(text->text(), "00:27");
    timer->StopTimer();
    runFor(5.0);
    EXPECT_EQ(text->text(), "00:27");
    EXPECT_TRUE(timerShown()) << "a stopped count-down leaves the panel as it is";
    EXPECT_FALSE(buy->activeSelf());
}

}  // namespace
