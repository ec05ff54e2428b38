/*
 * Converts dates to and from the texts and stored numbers that the save keeps. Each writer has a
 * matching strict parser: the whole text must fit the form and the result must lie in its range,
 * or the caller gets nullopt and never a half-read date. The tick readers share parseTicks() and
 * its upper bound, so DateTime::fromTicks() receives only values the calendar can hold. Only
 * setTicks() and getTicks() touch the preferences store; the rest are pure conversions.
 */
#include "save/time_codec.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/prefs/prefs.h"
#include "save/prefs_x.h"

namespace save {
namespace {

using engine::DateTime;

// The largest tick count of a date the calendar holds (9999-12-31 23:59:59.9999999).
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;

// Strips spaces and tabs only. A line break stays in the text and makes the number parsers refuse
// it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The longest 64-bit value takes 20 characters with its sign, so the buffer cannot run out.
// to_chars writes no terminator, hence the length taken from result.ptr.
std::string int64Text(std::int64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Reads exactly `width` digits at `pos`.
bool digits(std::string_view text, std::size_t& r_pos, std::size_t width, int& r_value) {
    // Checked before the pointers are formed, so from_chars never reads past the end of the view.
    if (r_pos + width > text.size()) return false;
    const char* first = text.data() + r_pos;
    const auto result = std::from_chars(first, first + width, r_value);
    // A short number stops early and is refused: with width 2, "7/" ends after one character.
    if (result.ec != std::errc() || result.ptr != first + width) return false;
    r_pos += width;
    return true;
}

// Moves r_pos only on a match, so a chain of digits() and literal() calls walks the text from left
// to right.
bool literal(std::string_view text, std::size_t& r_pos, char c) {
    if (r_pos >= text.size() || text[r_pos] != c) return false;
    ++r_pos;
    return true;
}

// Tests the characters themselves, so a sign or blank is refused: "-5" and " 5" both fail.
bool twoDigits(std::string_view text, std::size_t pos, int& r_value) {
    if (pos + 2 > text.size()) return false;
    const char a = text[pos];
    const char b = text[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    r_value = (a - '0') * 10 + (b - '0');
    return true;
}

}  // namespace

// The text is not trimmed: the fixed length and the comma positions are part of the check.
// "02,29,24" gives 29 February 2024, while "02,29,23" is refused because that February has 28
// days.
std::optional<DateTime> TimeCodec::parseQueueDate(std::string_view text) {
    constexpr std::size_t kLength = 8;  // "MM,dd,yy"
    int month = 0;
    int day = 0;
    int year = 0;
    if (text.size() != kLength || text[2] != ',' || text[5] != ',' || !twoDigits(text, 0, month) ||
        !twoDigits(text, 3, day) || !twoDigits(text, 6, year)) {
        return std::nullopt;
    }
    DateTime date;
    // The century must be settled before the day check, since leap years depend on the full year:
    // 29 becomes 2029 and 30 becomes 1930.
    date.year = year < 30 ? 2000 + year : 1900 + year;
    // The month is tested first so that daysInMonth() is never asked about a month outside 1 to
    // 12.
    if (month < 1 || month > 12 || day < 1 || day > DateTime::daysInMonth(date.year, month)) return std::nullopt;
    date.month = month;
    date.day = day;
    return date;
}

std::string TimeCodec::ticksText(const DateTime& time) { return int64Text(time.ticks()); }

std::optional<std::int64_t> TimeCodec::parseTicks(std::string_view text) {
    text = trimmed(text);
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing result.ptr with the end refuses trailing characters such as "12x"; ec covers text
    // without a number and values too large for 64 bits.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value > kMaxTicks) return std::nullopt;
    return value;
}

std::optional<DateTime> TimeCodec::parseTicksText(std::string_view text) {
    const auto ticks = parseTicks(text);
    if (!ticks) return std::nullopt;
    return DateTime::fromTicks(*ticks);
}

std::string TimeCodec::secondsText(double secondsSinceYearOne) {
    // Infinity and NaN have no form that parseSeconds() would accept, so they are stored as zero.
    if (!std::isfinite(secondsSinceYearOne)) return "0";
    char buffer[64];
    // Shortest text that reads back as the same double; no locale is involved.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, secondsSinceYearOne, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string TimeCodec::secondsText(const DateTime& time) { return secondsText(time.totalSecondsSinceYearOne()); }

std::optional<double> TimeCodec::parseSeconds(std::string_view text) {
    text = trimmed(text);
    double value = 0.0;
    // The fixed format takes no exponent: "6.3e10" stops at the 'e' and fails the end test below.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    // from_chars also reads the words "inf" and "nan", so a successful parse can still be
    // unusable.
    if (!std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

std::optional<DateTime> TimeCodec::parseSecondsText(std::string_view text) {
    const auto seconds = parseSeconds(text);
    if (!seconds) return std::nullopt;
    // A double this large holds milliseconds exactly, not single ticks: round to the
    // millisecond the date carries.
    const double millis = std::round(*seconds * 1000.0);
    // Must come before the cast, because converting a double outside the 64-bit range is
    // undefined. As an example of the whole path, "63840000000.25" becomes 63840000000250 ms and
    // then 638400000002500000 ticks.
    if (millis > static_cast<double>(kMaxTicks / 10'000)) return std::nullopt;
    return DateTime::fromTicks(static_cast<std::int64_t>(millis) * 10'000);
}

std::string TimeCodec::dateTimeText(const DateTime& time) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", time.month, time.day, time.year, time.hour,
                  time.minute, time.second);
    return buffer;
}

std::optional<DateTime> TimeCodec::parseDateTimeText(std::string_view text) {
    text = trimmed(text);
    DateTime t;
    std::size_t pos = 0;
    // The order of the calls is the format itself: each one continues where the previous one left
    // pos, and the first failure ends the chain. The last test refuses anything after the seconds.
    if (!digits(text, pos, 2, t.month) || !literal(text, pos, '/') || !digits(text, pos, 2, t.day) ||
        !literal(text, pos, '/') || !digits(text, pos, 4, t.year) || !literal(text, pos, ' ') ||
        !digits(text, pos, 2, t.hour) || !literal(text, pos, ':') || !digits(text, pos, 2, t.minute) ||
        !literal(text, pos, ':') || !digits(text, pos, 2, t.second) || pos != text.size()) {
        return std::nullopt;
    }
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DateTime::daysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string TimeCodec::encodedText(const DateTime& time) { return int64Text(time.ticks()); }

std::optional<DateTime> TimeCodec::parseEncodedText(std::string_view text) {
    // The kind bits sit in the top two bits; plain local dates carry none.
    const auto value = parseTicks(text);
    if (!value) return std::nullopt;
    return DateTime::fromTicks(*value & 0x3FFF'FFFF'FFFF'FFFFLL);
}

void TimeCodec::setTicks(const std::string& key, const DateTime& time) { PrefsX::setLong(key, time.ticks()); }

std::optional<DateTime> TimeCodec::getTicks(const std::string& key) {
    engine::Prefs& store = engine::prefs();
    // Tells a missing entry from a stored zero. One half is enough to go on; the range check below
    // then decides whether the combined value is a date.
    if (!store.hasKey(key + "_lowBits") && !store.hasKey(key + "_highBits")) return std::nullopt;
    const std::int64_t ticks = PrefsX::getLong(key);
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime::fromTicks(ticks);
}

}  // namespace save
