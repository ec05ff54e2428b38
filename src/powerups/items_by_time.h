#pragma once

#include <string>

namespace powerups {

// Items that are free for a time: the start (a tick count through the 64-bit layer) and
// the duration in seconds, per item name, in the preferences.
class ItemsByTime final {
public:
    // Starts a period of `secondsForItemDuration` now; 0 s ends a running one.
    static void registerTimeForItem(const std::string& itemName, int secondsForItemDuration);
    // The period runs: at least one whole second has passed and no more than its length.
    static bool isItemAvailable(const std::string& itemName);
};

}  // namespace powerups
