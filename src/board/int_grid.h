/*
 * Stores the cells row after row in one vector, so cell (2, 4) of a grid 30 columns wide is
 * element 64. Reads and writes both pass through contains first, which lets callers probe
 * positions a short file does not have.
 */
#pragma once

#include <vector>

namespace board {

// A rectangular grid of integers addressed [row, column]; reads outside it give 0.
class IntGrid {
public:
    IntGrid() = default;
    IntGrid(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns, 0) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellCount() const { return rows_ * columns_; }
    bool empty() const { return cells_.empty(); }
    bool contains(int row, int column) const {
        return row >= 0 && column >= 0 && row < rows_ && column < columns_;
    }

    int at(int row, int column) const {
        return contains(row, column) ? cells_[static_cast<std::size_t>(row) * columns_ + column] : 0;
    }
    // A write outside the grid is dropped and never enlarges it.
    void set(int row, int column, int value) {
        if (contains(row, column)) cells_[static_cast<std::size_t>(row) * columns_ + column] = value;
    }

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> cells_;
};

}  // namespace board
