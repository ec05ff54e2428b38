/*
 * Copies a text grid into an integer grid cell by cell, with levelGrid and starGrid differing only
 * in the size they choose. Both send each cell through cellValue, which settles absent cells
 * itself and leaves the rest to parseInt. A bad cell never stops the conversion.
 */
#include "board/grid_conversion.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"

namespace board {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

int cellValue(const StringGrid& text, int field, int line, std::string_view fileName) {
    // The text grid is addressed field first and the integer grid row first, so the indices swap
    // here.
    const auto& cell = text.at(field, line);
    if (!cell || cell->empty()) return 0;
    if (auto value = GridConversion::parseInt(*cell)) return *value;
    engine::Log::warning("Level file \"" + std::string(fileName) + "\": cell at row " + std::to_string(line) +
                         ", column " + std::to_string(field) + " is not an integer (\"" + *cell + "\"), read as 0");
    return 0;
}

}  // namespace

std::optional<int> GridConversion::parseInt(std::string_view cell) {
    std::size_t begin = 0;
    std::size_t end = cell.size();
    while (begin < end && isBlank(cell[begin])) ++begin;
    while (end > begin && isBlank(cell[end - 1])) --end;
    if (begin == end) return std::nullopt;
    // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand. The check
    // after it keeps "+-5" from passing as -5.
    if (cell[begin] == '+') {
        ++begin;
        if (begin == end || cell[begin] == '-') return std::nullopt;
    }
    int value = 0;
    const char* first = cell.data() + begin;
    const char* last = cell.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Requiring the parse to reach the end rejects "12a", and a number too large for int fails
    // through ec.
    if (ec != std::errc{} || ptr != last) return std::nullopt;
    return value;
}

IntGrid GridConversion::levelGrid(const StringGrid& text, int maxLines, std::string_view fileName) {
    // The text grid carries one spare line and field beyond the file's own.
    const int lines = std::max(0, std::min(maxLines, text.lineCount() - 1));
    // The floor of 0 matters because IntGrid turns its dimensions into an unsigned size.
    const int columns = std::max(0, text.fieldCount() - 1);
    IntGrid grid(lines, columns);
    for (int row = 0; row < lines; ++row) {
        for (int col = 0; col < columns; ++col) grid.set(row, col, cellValue(text, col, row, fileName));
    }
    return grid;
}

IntGrid GridConversion::starGrid(const StringGrid& text, std::string_view fileName) {
    const int lines = std::max(0, text.lineCount() - 1);
    IntGrid grid(lines, 3);
    for (int row = 0; row < lines; ++row) {
        for (int col = 0; col < 3; ++col) grid.set(row, col, cellValue(text, col, row, fileName));
    }
    return grid;
}

}  // namespace board
