#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// A local calendar date and time, with the conversions the game stores:
// .NET-style ticks (100 ns since 0001-01-01 00:00:00) and seconds since year 1.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // The last instant of 9999-12-31: the calendar's end, where shifts and stored ticks stop.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    std::int64_t ticks() const;
    static DateTime fromTicks(std::int64_t ticks);
    double totalSecondsSinceYearOne() const;
    int dayOfYear() const;  // 1 to 366
    int dayOfWeek() const;  // 0 = Sunday

    DateTime addSeconds(double seconds) const;
    // "YYYY-MM-DDTHH:MM:SS"; parse accepts that form (and a space instead of the 'T').
    std::string toIsoString() const;
    static bool parseIso(const std::string& text, DateTime& r_value);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The one wall clock the game reads. Tests and scenario scripts replace or shift it.
class WallClock final {
public:
    using Source = std::function<DateTime()>;

    static DateTime now();
    // Replaces the source; an empty function restores the system's local time.
    static void setSource(Source source);
    // Pins the clock to a fixed instant (tests, "clock YYYY-MM-DDTHH:MM:SS").
    static void setFixed(const DateTime& value);
    // Moves the clock by a number of seconds from now on ("clock +S").
    static void advance(double seconds);
    static void reset();
};

}  // namespace engine
