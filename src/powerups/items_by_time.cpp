#include "powerups/items_by_time.h"

#include <cmath>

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
    std::int64_t elapsed = (now - start) / engine::DateTime::TicksPerSecond;
    if (elapsed < 1) elapsed = 0;
    const int duration = engine::prefs().getInt(itemName + "ByTimeDuration", 0);
    return elapsed != 0 && elapsed <= duration;
}

}  // namespace powerups
