#pragma once

#include <algorithm>
#include <string_view>

#include "board/int_grid.h"
#include "board/level_header.h"

namespace levelcheck {

// Header values as the level start reads them, for the checks that weigh what a level brings.
inline constexpr int kMetaDivisor = 100;

inline int intKey(const board::IntGrid& grid, std::string_view key) {
    return static_cast<int>(board::LevelHeader::templateData(grid, key));
}

// Objects of a kind placed at the start (0 when the meta cell is empty).
inline int startCount(const board::IntGrid& grid, std::string_view key) {
    return std::max(0, board::LevelHeader::initialCount(board::LevelHeader::templateMetaData(grid, key), kMetaDivisor));
}

// Destroyed pillows between two refills of a kind (0 or less: never).
inline int refillFrequency(const board::IntGrid& grid, std::string_view key) {
    return board::LevelHeader::frequency(board::LevelHeader::templateMetaData(grid, key), kMetaDivisor);
}

}  // namespace levelcheck
