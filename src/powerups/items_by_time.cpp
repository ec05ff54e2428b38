#include "powerups/items_by_time.h"

#include <cmath>
#include <cstdint>

#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "save/prefs_x.h"

namespace powerups {

void ItemsByTime::registerTimeForItem(const std::string& itemName, int secondsForItemDuration) {
    save::PrefsX::setLong(itemName + "ByTimeStart", engine::WallClock::now().ticks());
    engine::prefs().setInt(itemName + "ByTimeDuration", secondsForItemDuration);
}

bool ItemsByTime::isItemAvailable(const std::string& itemName) {
    const std::string startKey = itemName + "ByTimeStart";
    if (!engine::prefs().hasKey(startKey + "_lowBits") && !engine::prefs().hasKey(startKey + "_highBits")) return false;
    const std::int64_t start = save::PrefsX::getLong(startKey, 0);
    const std::int64_t now = engine::WallClock::now().ticks();
    // A stored start can be any 64-bit value (an old or edited file): a start in the future
    // counts as nothing elapsed, and the difference is taken only where it cannot overflow.
    std::int64_t elapsed = 0;
    if (start <= now) {
        const std::uint64_t span = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(start);
        const std::uint64_t seconds = span / static_cast<std::uint64_t>(engine::DateTime::TicksPerSecond);
        elapsed = seconds > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(seconds);
    }
    if (elapsed < 1) elapsed = 0;
    const int duration = engine::prefs().getInt(itemName + "ByTimeDuration", 0);
    return elapsed != 0 && elapsed <= duration;
}

}  // namespace powerups
