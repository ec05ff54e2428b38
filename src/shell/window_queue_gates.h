#pragma once

#include <optional>
#include <string_view>

#include "engine/core/wall_clock.h"

// The level and date gates of the map's pop-up queue, and the store pack a level promotes.
namespace shell::window_queue {

// The level list ("7,14") holds `level` when one of its items is the level's decimal text
// exactly: an item with a blank or a leading zero never matches.
bool levelListHolds(std::string_view list, int level);

struct DateRange {
    engine::DateTime start;
    engine::DateTime end;  // its midnight is the range's last instant
};

// The start and the end text of a "MM,dd,yy-MM,dd,yy" range, as written (for the log).
struct DateTexts {
    std::string_view start;
    std::string_view end;
};
DateTexts splitDateRange(std::string_view text);

// Empty unless the text is exactly two dates of the queue's form joined by "-".
std::optional<DateRange> parseDateRange(std::string_view text);

// Start and end included.
bool rangeHolds(const DateRange& range, const engine::DateTime& now);

// The pack the store row promotes at the highest level reached: 7 and 14 -> 1, 21 and
// 62 -> 2, 48 -> 3, 109 and 160 -> 4; 0 (none) at every other level.
int storePackForLevel(int level);

}  // namespace shell::window_queue
