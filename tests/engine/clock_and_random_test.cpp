/*
 * Covers the calendar, the adjustable wall clock, seeded random draws and the rounding helpers.
 * Dates are checked through their tick counts and ISO text, with out-of-range shifts stopping at
 * the calendar's ends. The clock and the random generator are shared static state, so tests pin or
 * seed them before relying on their values.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"

namespace {

TEST(DateTimeTest, TicksMatchTheDotNetEpoch) {
    struct Case {
        engine::DateTime date;
        std::int64_t ticks;
        int dayOfYear;
    };
    // A tick is 100 ns, counted from the start of year 1. 2024 is a leap year, so its last day is
    // 366; 1 March 2026 is 31 + 28 + 1 = 60.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0, 1},
        {{2000, 1, 1, 0, 0, 0, 0}, 630822816000000000LL, 1},
        {{2024, 12, 31, 23, 59, 59, 0}, 638712863990000000LL, 366},
        {{2026, 3, 1, 12, 0, 0, 0}, 639079632000000000LL, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ticks(), c.ticks) << c.date.toIsoString();
        EXPECT_EQ(engine::DateTime::fromTicks(c.ticks), c.date);
        EXPECT_EQ(c.date.dayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ((engine::DateTime{2026, 12, 27, 0, 0, 0, 0}).dayOfWeek(), 0);  // a Sunday
}

TEST(DateTimeTest, ParsesIsoAndRejectsNonsense) {
    engine::DateTime d;
    ASSERT_TRUE(engine::DateTime::parseIso("2026-02-28T23:59:30", d));
    // 31 s after 23:59:30 is one second past midnight, and February 2026 has 28 days, so the month
    // turns too.
    EXPECT_EQ(d.addSeconds(31).toIsoString(), "2026-03-01T00:00:01");
    // Well-formed text is not enough: 30 February and month 13 are refused along with a wrong
    // separator.
    for (const char* bad : {"", "2026-02-30T00:00:00", "2026-13-01T00:00:00", "yesterday", "2026-01-01X00:00:00"}) {
        EXPECT_FALSE(engine::DateTime::parseIso(bad, d)) << bad;
    }
}

TEST(DateTimeTest, ShiftsPastTheCalendarStopAtItsEnds) {
    const engine::DateTime start{2026, 6, 1, 12, 0, 0, 0};
    struct Case {
        double seconds;
        const char* expected;
    };
    // At ten million ticks a second, 9.3e11 s is 9.3e18 ticks, just over what a signed 64-bit
    // count holds, so the limit must apply before conversion to an integer.
    const Case cases[] = {
        {1e300, "9999-12-31T23:59:59"},
        {9.3e11, "9999-12-31T23:59:59"},  // past the end by a few thousand years
        {-1e300, "0001-01-01T00:00:00"},
        {-1e18, "0001-01-01T00:00:00"},
        {86400.0, "2026-06-02T12:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(start.addSeconds(c.seconds).toIsoString(), c.expected) << c.seconds;
    EXPECT_EQ(engine::DateTime::fromTicks(INT64_MAX).toIsoString(), "9999-12-31T23:59:59");
    // Kept to the millisecond, as every date is.
    EXPECT_EQ(engine::DateTime::fromTicks(INT64_MAX).ticks(), engine::DateTime::MaxTicks - 9'999);
}

TEST(WallClockTest, CanBePinnedAndMoved) {
    engine::WallClock::setFixed({2026, 1, 1, 10, 0, 0, 0});
    engine::WallClock::advance(3600);
    EXPECT_EQ(engine::WallClock::now().toIsoString(), "2026-01-01T11:00:00");
    // Unpins the shared clock, so that later readers get real time again.
    engine::WallClock::reset();
    EXPECT_GE(engine::WallClock::now().year, 2024);
}

TEST(RandomTest, IntegerRangeExcludesTheMaximumFloatRangeIncludesIt) {
    engine::Random::seed(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin = sawMin || v == 0;
        const float f = engine::Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(engine::Random::range(5, 5), 5) << "an empty range gives its minimum";
    engine::Random::seed(99);
    const int a = engine::Random::range(0, 1000000);
    engine::Random::seed(99);
    EXPECT_EQ(engine::Random::range(0, 1000000), a) << "the same seed gives the same draws";
}

TEST(MathTest, RoundingAndSafeConversions) {
    // Ties go to the even neighbour. The last check cannot tell -0.0 from 0.0, as the two compare
    // equal.
    EXPECT_EQ(engine::roundHalfEven(2.5), 2.0);
    EXPECT_EQ(engine::roundHalfEven(3.5), 4.0);
    EXPECT_EQ(engine::roundHalfEven(-0.5), -0.0);
    // The second argument is what comes back when no int can hold the result, as for NaN or 1e20.
    EXPECT_EQ(engine::safeRoundToInt(std::nan(""), -1), -1);
    EXPECT_EQ(engine::safeFloorToInt(1e20, 0), 0);
    EXPECT_EQ(engine::safeFloorToInt(-1.5), -2);
    EXPECT_FLOAT_EQ(engine::normalizeAngle(-30.0f), 330.0f);
    // The short way from 350 to 10 passes through 0, giving +20 and not -340.
    EXPECT_FLOAT_EQ(engine::deltaAngle(350.0f, 10.0f), 20.0f);
}

}  // namespace
