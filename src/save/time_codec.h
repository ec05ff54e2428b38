#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace save {

// The forms in which times are kept in the preferences store, all from the local clock
// and all written and read without any locale (digits, '.', '/', ':' only):
// - ticks as text: 100 ns ticks since 0001-01-01 in decimal ("638400000000000000");
// - seconds since year 1 as decimal text, with its fraction ("63840000000.25");
// - date-time text: "MM/dd/yyyy HH:mm:ss";
// - the 64-bit encoded form as text: the local tick count in decimal (these dates carry
//   no kind bits, so it equals the tick count);
// - ticks through the 64-bit layer (PrefsX::setLong);
// - the window queue's dates: "MM,dd,yy" at local midnight, years 00 to 29 being 2000 to
//   2029 and 30 to 99 being 1930 to 1999.
class TimeCodec final {
public:
    static std::string ticksText(const engine::DateTime& time);
    static std::optional<engine::DateTime> parseTicksText(std::string_view text);
    static std::optional<std::int64_t> parseTicks(std::string_view text);

    static std::string secondsText(const engine::DateTime& time);
    static std::string secondsText(double secondsSinceYearOne);
    static std::optional<engine::DateTime> parseSecondsText(std::string_view text);
    static std::optional<double> parseSeconds(std::string_view text);

    static std::string dateTimeText(const engine::DateTime& time);
    static std::optional<engine::DateTime> parseDateTimeText(std::string_view text);

    static std::string encodedText(const engine::DateTime& time);
    static std::optional<engine::DateTime> parseEncodedText(std::string_view text);

    // Exactly two digits each, a real calendar date; anything else (blanks, other
    // separators, four-digit years) is refused.
    static std::optional<engine::DateTime> parseQueueDate(std::string_view text);

    static void setTicks(const std::string& key, const engine::DateTime& time);
    // Empty when neither half is stored.
    static std::optional<engine::DateTime> getTicks(const std::string& key);
};

}  // namespace save
