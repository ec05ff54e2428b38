#pragma once

#include <cstdint>
#include <string>

namespace powerups {

// Items that are free for a time: the start (a tick count through the 64-bit layer) and
// the duration in seconds, per item name, in the preferences. All times are whole seconds
// in integer arithmetic, so "available at 1 s" and "59 s left" hold exactly.
class ItemsByTime final {
public:
    // What the elapsed time reads for an item never started, or one started so long ago
    // that its seconds leave the integer range.
    static constexpr int NeverStarted = 2147483647;

    // Starts a period of `secondsForItemDuration` now; 0 s ends a running one.
    static void registerTimeForItem(const std::string& itemName, int secondsForItemDuration);
    // Whole seconds since the item's start: 0 in its first second and while the clock
    // stands before the start, NeverStarted for an item never started.
    static int getTimeForItem(const std::string& itemName);
    // The duration minus the elapsed seconds, not floored: negative once the time is up
    // (far below zero for an item never started).
    static int getRamainingTimeForItem(const std::string& itemName);
    // The period runs: at least one whole second has passed and no more than its length.
    static bool isItemAvailable(const std::string& itemName);

    // An item's stored period, read once, for a caller that asks every frame: its
    // remaining seconds then need no store reads.
    struct Period {
        bool started = false;
        std::int64_t startTicks = 0;
        int duration = 0;
    };
    static Period periodOf(const std::string& itemName);
    // As getRamainingTimeForItem, of a period read before, at the wall clock's `nowTicks`.
    static int remainingSeconds(const Period& period, std::int64_t nowTicks);
};

}  // namespace powerups
