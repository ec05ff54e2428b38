/*
 * Converts calendar dates to and from a single tick count, and serves the current time from a
 * source that can be swapped or shifted. A shift goes through ticks: addSeconds turns the fields
 * into a count, moves it and has fromTicks rebuild the fields. The clock reads its source, or the
 * system's local time when none is set, then adds a stored offset. Setting a source clears that
 * offset, so a shift has to follow it.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t TicksPerDay = 86'400LL * DateTime::TicksPerSecond;

// Days from 0001-01-01 to the given date (proleptic Gregorian).
std::int64_t daysFromYearOne(int year, int month, int day) {
    // Counts the whole years before this one, so year 1 gives 0. For 2001-01-01, y is 2000 and the
    // sum is 730000 + 500 - 20 + 5 = 730485 days.
    const std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += DateTime::daysInMonth(year, m);
    return days + (day - 1);
}

DateTime systemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm stops at whole seconds, so the milliseconds come from the same instant's time since
    // the epoch.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    DateTime d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    d.millisecond = static_cast<int>(ms);
    return d;
}

struct ClockState {
    WallClock::Source source;
    double offsetSeconds = 0.0;
};

ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets 30 instead of an index past the table.
    if (month < 1 || month > 12) return 30;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

std::int64_t DateTime::ticks() const {
    const std::int64_t days = daysFromYearOne(year, month, day);
    const std::int64_t seconds = hour * 3600LL + minute * 60LL + second;
    return days * TicksPerDay + seconds * TicksPerSecond + millisecond * 10'000LL;
}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    if (ticks < 0) ticks = 0;
    if (ticks > MaxTicks) ticks = MaxTicks;
    std::int64_t days = ticks / TicksPerDay;
    std::int64_t rest = ticks % TicksPerDay;
    DateTime d;
    // Walk 400-year cycles first so the loops below stay short.
    const std::int64_t daysPer400 = 146'097;
    d.year = 1 + static_cast<int>(days / daysPer400) * 400;
    // Every 400-year cycle has the same length, so at most 399 years are left to step through. Day
    // 730485 is 5 full cycles with 0 days over, which gives year 2001.
    days %= daysPer400;
    while (true) {
        const int len = isLeapYear(d.year) ? 366 : 365;
        if (days < len) break;
        days -= len;
        ++d.year;
    }
    d.month = 1;
    while (days >= daysInMonth(d.year, d.month)) {
        days -= daysInMonth(d.year, d.month);
        ++d.month;
    }
    d.day = static_cast<int>(days) + 1;
    d.hour = static_cast<int>(rest / (3600LL * TicksPerSecond));
    rest %= 3600LL * TicksPerSecond;
    d.minute = static_cast<int>(rest / (60LL * TicksPerSecond));
    rest %= 60LL * TicksPerSecond;
    d.second = static_cast<int>(rest / TicksPerSecond);
    rest %= TicksPerSecond;
    // Anything under a millisecond is dropped: 15'000 ticks give 1.
    d.millisecond = static_cast<int>(rest / 10'000LL);
    return d;
}

double DateTime::totalSecondsSinceYearOne() const { return static_cast<double>(ticks()) / TicksPerSecond; }

int DateTime::dayOfYear() const {
    return static_cast<int>(daysFromYearOne(year, month, day) - daysFromYearOne(year, 1, 1)) + 1;
}

// Adding 1 makes remainder 0 a Sunday: 2000-01-01 is day 730119, and 730120 % 7 is 6, a Saturday.
int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((daysFromYearOne(year, month, day) + 1) % 7);
}

DateTime DateTime::addSeconds(double seconds) const {
    if (!std::isfinite(seconds)) return *this;
    // Summed in double and clamped to the calendar's range before the conversion back, so
    // a shift far past either end stops at that end instead of overflowing.
    const double sum = static_cast<double>(ticks()) + seconds * TicksPerSecond;
    if (sum <= 0.0) return fromTicks(0);
    if (sum >= static_cast<double>(MaxTicks)) return fromTicks(MaxTicks);
    return fromTicks(static_cast<std::int64_t>(std::llround(sum)));
}

std::string DateTime::toIsoString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

bool DateTime::parseIso(const std::string& text, DateTime& r_value) {
    DateTime d;
    char sep = 0;
    // %c skips no white space, so a space between date and time lands in sep.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &d.year, &d.month, &d.day, &sep, &d.hour, &d.minute,
                    &d.second) != 7) {
        return false;
    }
    if ((sep != 'T' && sep != ' ') || d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > daysInMonth(d.year, d.month) || d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 ||
        d.second < 0 || d.second > 59) {
        return false;
    }
    // Written only once all checks pass, so a failed parse leaves the caller's value alone.
    r_value = d;
    return true;
}

DateTime WallClock::now() {
    ClockState& s = state();
    const DateTime base = s.source ? s.source() : systemNow();
    // A zero offset hands back the source's value as it is, with no round trip through ticks.
    return s.offsetSeconds == 0.0 ? base : base.addSeconds(s.offsetSeconds);
}

void WallClock::setSource(Source source) {
    state().source = std::move(source);
    state().offsetSeconds = 0.0;
}

void WallClock::setFixed(const DateTime& value) {
    // The lambda keeps its own copy of the value, and advance can still shift the pinned time.
    setSource([value] { return value; });
}

void WallClock::advance(double seconds) {
    // Shifts add up. NaN or infinity is ignored, as it would stay in the sum for later readings.
    if (std::isfinite(seconds)) state().offsetSeconds += seconds;
}

void WallClock::reset() {
    state().source = nullptr;
    state().offsetSeconds = 0.0;
}

}  // namespace engine
