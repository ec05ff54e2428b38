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

namespace {

// Whole seconds from a start to `now`; 0 while the clock stands before the start.
int elapsedSeconds(std::int64_t start, std::int64_t now) {
    // A stored start can be any 64-bit value (an old or edited file): a start still ahead
    // of the clock counts as nothing elapsed, and the difference is taken where it cannot
    // overflow.
    if (start >= now) return 0;
    const std::uint64_t span = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(start);
    const std::uint64_t seconds = span / static_cast<std::uint64_t>(engine::DateTime::TicksPerSecond);
    if (seconds > static_cast<std::uint64_t>(ItemsByTime::NeverStarted)) return ItemsByTime::NeverStarted;
    return static_cast<int>(seconds);  // below 1 reads 0 by itself
}

int remaining(int duration, int elapsed) {
    const std::int64_t left = static_cast<std::int64_t>(duration) - elapsed;
    if (left < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(left);
}

}  // namespace

int ItemsByTime::getTimeForItem(const std::string& itemName) {
    const std::string startKey = itemName + "ByTimeStart";
    if (!engine::prefs().hasKey(startKey + "_lowBits") && !engine::prefs().hasKey(startKey + "_highBits")) {
        return NeverStarted;
    }
    return elapsedSeconds(save::PrefsX::getLong(startKey, 0), engine::WallClock::now().ticks());
}

int ItemsByTime::getRamainingTimeForItem(const std::string& itemName) {
    return remaining(storedDuration(itemName), getTimeForItem(itemName));
}

ItemsByTime::Period ItemsByTime::periodOf(const std::string& itemName) {
    const std::string startKey = itemName + "ByTimeStart";
    Period p;
    p.started = engine::prefs().hasKey(startKey + "_lowBits") || engine::prefs().hasKey(startKey + "_highBits");
    p.startTicks = p.started ? save::PrefsX::getLong(startKey, 0) : 0;
    p.duration = storedDuration(itemName);
    return p;
}

int ItemsByTime::remainingSeconds(const Period& period, std::int64_t nowTicks) {
    return remaining(period.duration, period.started ? elapsedSeconds(period.startTicks, nowTicks) : NeverStarted);
}

bool ItemsByTime::isItemAvailable(const std::string& itemName) {
    const int elapsed = getTimeForItem(itemName);
    // Even a duration of the whole integer range does not make an item never started run.
    return elapsed != 0 && elapsed != NeverStarted && elapsed <= storedDuration(itemName);
}

}  // namespace powerups
