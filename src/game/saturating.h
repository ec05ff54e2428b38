#pragma once

#include <cstdint>
#include <limits>

namespace game {

// Counters that can start near the top of the integer range ("moves" 2147483547 on
// arcade and first levels) plus bonuses: every raise and fall goes through here so a
// counter stops at the range's ends instead of overflowing.
inline int saturatingAdd(int value, int delta) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

inline int saturatingSub(int value, int delta) {
    const std::int64_t diff = static_cast<std::int64_t>(value) - delta;
    if (diff > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (diff < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(diff);
}

}  // namespace game
