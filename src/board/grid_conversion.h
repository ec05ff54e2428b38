#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/int_grid.h"
#include "board/string_grid.h"

namespace board {

// Turns the text cells of a parsed file into integers. An absent or empty cell is 0; a
// cell that is not a decimal integer (optional sign, blanks around it allowed) is 0 too,
// with a log line naming the file, row and column.
class GridConversion final {
public:
    // Level files: the first min(maxLines, line count) lines, as many columns as the
    // widest line has fields.
    static IntGrid levelGrid(const StringGrid& text, int maxLines, std::string_view fileName);
    // Star-threshold files: every line, fields 0 to 2.
    static IntGrid starGrid(const StringGrid& text, std::string_view fileName);

    // The integer a cell holds, or nothing when it holds something else.
    static std::optional<int> parseInt(std::string_view cell);
};

}  // namespace board
