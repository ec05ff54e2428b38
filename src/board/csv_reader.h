#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/string_grid.h"

namespace board {

// Splits the text of a level or star-threshold file into fields. Stateless.
//
// Lines are cut at every line feed (a carriage return stays at the end of its line and
// yields one more empty field). On each line a field is, tried in this order: empty (the
// next character is a comma, carriage return or line feed), quoted (a double quote, one
// or more characters that are not a lone double quote, a closing quote), or plain (the
// longest run without comma, carriage return or line feed); each may be followed by one
// comma. Pairs of double quotes inside a stored field become one double quote.
class CSVReader final {
public:
    // [field, line] grid of (widest line's field count + 1) x (line count + 1).
    static StringGrid readCSV(std::string_view text);

    // The fields of one line, before the quote pairs are folded (exposed for tests and
    // the level checker).
    static std::vector<std::string> splitLine(std::string_view line);
};

}  // namespace board
