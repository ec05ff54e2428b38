#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/int_grid.h"

namespace board {

// What a level file may hold for the game to play it: its size, and the range of every
// header value. The level checker refuses what falls outside, and a level start handed
// such a file anyway logs the fault and goes back to the map, as for a missing file.
class LevelHeaderLimits final {
public:
    // Level and star files above this size are refused unread (the shipped ones are about
    // 1 KB; a level file has at most 16 lines of 30 fields).
    static constexpr std::size_t MaxFileBytes = 1 << 20;
    // Counts are exact up to here on every path the game takes them (some pass through
    // single precision); every header cell stays within 0 and this.
    static constexpr int MaxCount = 1 << 24;
    static constexpr int MaxCharacters = 1000;
    static constexpr int MaxWaves = 1000;
    static constexpr int MaxTowerHealth = 1000;
    static constexpr int MaxAlternatePlays = 1000;
    // Every so many cells an ornament stands; below one a row, no row may be left to play.
    static constexpr int MinOrnamentSpacing = 30;

    struct Range {
        std::string_view key;
        long long min;
        long long max;
        std::string_view meaning;
    };
    // The keys with a range of their own, for the checker's table (the rest: 0 to MaxCount).
    static const std::vector<Range>& ranges();

    struct Fault {
        std::string key;      // the header key, or "" for a cell no key of its own bounds
        std::string message;  // names the key (or cell), its value and its range
    };
    // Each header value outside its range; empty when the header is playable.
    // `tallestTower` counts rows with the spare row, `colours` the level scene's colours.
    // Without `designRules` the lower ends a level start already mends or ends at once on
    // (no moves, no tower health, a minimum group or tower below 1, fewer than two colours),
    // an arcade mode past 2 (read as a normal level) and a tower taller than the scene's
    // are let through: what is left is what a level start cannot play at all (values past
    // the top of their range or below 0, a minimum group no group can reach, ornaments
    // that leave no row to play).
    static std::vector<Fault> faults(const IntGrid& grid, bool conquer, int tallestTower, int colours,
                                     bool designRules = true);
};

}  // namespace board
