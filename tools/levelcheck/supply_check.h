#pragma once

#include <vector>

#include "board/int_grid.h"
#include "levelcheck/level_check.h"

namespace levelcheck {

// Faults of a Defend level's goals against what the level can bring: invaders from its
// waves, flying enemies and their drops, obstacles from cells, start counts, refill, boxes
// and spreading sources. A goal above every source can never be met.
class SupplyCheck final {
public:
    // `towerRows` counts the spare row; `rowCountTmp` is the file's line count as the game
    // reads it (rows it leaves out hold random pillows and no obstacle).
    static std::vector<Fault> faults(const board::IntGrid& grid, int towerRows, int rowCountTmp);
};

}  // namespace levelcheck
