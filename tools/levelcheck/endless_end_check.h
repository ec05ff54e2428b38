#pragma once

#include <optional>

#include "board/int_grid.h"
#include "levelcheck/level_check.h"

namespace levelcheck {

// An arcade level of mode 1 has no move limit and is never won: only a count-down bomb going
// off, invaders reaching the top of a tower with a health, a voodoo balloon at the top or an
// eight ball hit can end its run. A file with none of them would run for ever.
class EndlessEndCheck final {
public:
    // `towerRows` counts the spare row; `rowCountTmp` is the file's line count as the game reads it.
    static std::optional<Fault> fault(const board::IntGrid& grid, int towerRows, int rowCountTmp);
};

}  // namespace levelcheck
