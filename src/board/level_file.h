#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/int_grid.h"

namespace board {

// One level file read into its integer grid: at most 16 lines (five header rows and up
// to eleven tower rows) and as many columns as its widest line has fields.
struct LevelFile {
    std::string name;
    IntGrid grid;

    static LevelFile fromText(std::string_view text, std::string name);
    // Reads the resource `name` ("TowerTemplates/td1 - 7"); nothing when it is missing or
    // larger than a level file can be (then `*r_fault` says so, when given).
    static std::optional<LevelFile> load(const std::string& name, std::string* r_fault = nullptr);
};

}  // namespace board
