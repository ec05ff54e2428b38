#include "powerups/items_by_time.h"

#include <cstdint>
#include <limits>

#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "save/prefs_x.h"

namespace powerups {
namespace {

int storedDuration(const std::string& itemName) { return engine::prefs().getInt(itemName + "ByTimeDuration", 0); }

}  // namespace

void ItemsByTime::registerTimeForItem(const std::string& itemName, int secondsForItemDuration) {
    save::PrefsX::setLong(itemName + "ByTimeStart", engine::WallClock::now().ticks());
    engine::prefs().setInt(itemName + "ByTimeDuration", secondsForItemDuration);
}

int ItemsByTime::getTimeForItem(const std::string& itemName) {
    const std::string startKey = itemName + "ByTimeStart";
    if (!engine::prefs().hasKey(startKey + "_lowBits") && !engine::prefs().hasKey(startKey + "_highBits")) {
        return NeverStarted;
    }
    const std::int64_t start = save::PrefsX::getLong(startKey, 0);
    const std::int64_t now = engine::WallClock::now().ticks();
    // A stored start can be any 64-bit value (an old or edited file): a start still ahead
    // of the clock counts as nothing elapsed, and the difference is taken where it cannot
    // overflow.
    if (start >= now) return 0;
    const std::uint64_t span = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(start);
    const std::uint64_t seconds = span / static_cast<std::uint64_t>(engine::DateTime::TicksPerSecond);
    if (seconds > static_cast<std::uint64_t>(NeverStarted)) return NeverStarted;
    return static_cast<int>(seconds);  // below 1 reads 0 by itself
}

int ItemsByTime::getRamainingTimeForItem(const std::string& itemName) {
    const std::int64_t left = static_cast<std::int64_t>(storedDuration(itemName)) - getTimeForItem(itemName);
    if (left < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(left);
}

bool ItemsByTime::isItemAvailable(const std::string& itemName) {
    const int elapsed = getTimeForItem(itemName);
    // Even a duration of the whole integer range does not make an item never started run.
    return elapsed != 0 && elapsed != NeverStarted && elapsed <= storedDuration(itemName);
}

}  // namespace powerups
