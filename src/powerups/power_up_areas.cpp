#include "powerups/power_up_areas.h"

#include <cstddef>
#include <cstdint>

namespace powerups {
namespace {

// Builds one area: cells are taken in the order given, each once, and the neighbour
// steps follow the tower's own rules (columns wrap, rows stay on the last playable row).
class AreaBuilder {
public:
    AreaBuilder(int rows, int columns)
        : rows_(rows), columns_(columns), seen_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0) {}

    int wrap(int column) const {
        const int m = column % columns_;
        return m < 0 ? m + columns_ : m;
    }
    int up(int row) const { return row < rows_ - 1 ? row + 1 : row; }
    int down(int row) const { return row < 1 ? 0 : row - 1; }
    bool playable(int row) const { return row >= 0 && row < rows_; }
    // The two sides of a row walked outwards from a column have not met yet.
    bool sidesApart(int k) const { return 2 * k < columns_; }
    // The column where the two sides meet, on a tower of an even number of columns.
    bool sidesMeet() const { return columns_ >= 2 && columns_ % 2 == 0; }
    int half() const { return columns_ / 2; }

    void add(int row, int column) {
        if (!playable(row)) return;
        const int c = wrap(column);
        const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                              static_cast<std::size_t>(c);
        if (seen_[i] != 0) return;
        seen_[i] = 1;
        cells_.push_back({row, c});
    }
    // The cell in three rows of one column: above, at and below `row`.
    void threeRows(int row, int column) {
        add(up(row), column);
        add(row, column);
        add(down(row), column);
    }
    // Right, centre and left of `column` in one row.
    void threeColumns(int row, int column) {
        add(row, column + 1);
        add(row, column);
        add(row, column - 1);
    }

    // The columns of a row walked outwards from `c`: c, then c + k and c − k for k = 1, 2, …
    // until the two sides meet, the meeting column last.
    template <class Visit>
    void outwards(int c, Visit visit) {
        visit(c);
        for (int k = 1; sidesApart(k); ++k) {
            visit(c + k);
            visit(c - k);
        }
        if (sidesMeet()) visit(c + half());
    }

    // The rows of a column walked outwards from `r`: r + k, then r − k, for k = 0, 1, …
    // while either is a playable row (a row off the tower adds nothing).
    template <class Visit>
    void upAndDown(int r, Visit visit) {
        for (int k = 0; playable(r + k) || playable(r - k); ++k) {
            visit(r + k);
            visit(r - k);
        }
    }
    // A row and a column at once: for k = 1, 2, …, the row's columns k away while the two
    // sides have not met, then the column's rows k − 1 away; the meeting column last.
    template <class RowPart, class ColumnPart>
    void crosswise(int r, int c, RowPart rowPart, ColumnPart columnPart) {
        for (int k = 1; sidesApart(k) || playable(r + k - 1) || playable(r - k + 1); ++k) {
            if (sidesApart(k)) {
                rowPart(c + k);
                rowPart(c - k);
            }
            columnPart(r + k - 1);
            columnPart(r - k + 1);
        }
        if (sidesMeet()) rowPart(c + half());
    }

    void row(int r, int c) {
        outwards(c, [&](int column) { add(r, column); });
    }
    void column(int r, int c) {
        upAndDown(r, [&](int row) { add(row, c); });
    }
    void diamond2(int r, int c) {
        const int u = up(r);
        const int d = down(r);
        add(r, c);
        add(r, c - 1);
        add(r, c + 1);
        add(u, c);
        add(d, c);
        add(u, c - 1);
        add(u, c + 1);
        add(d, c - 1);
        add(d, c + 1);
        add(r, c - 2);
        add(r, c + 2);
        add(up(u), c);
        add(down(d), c);
    }
    void diamond3(int r, int c) {
        diamond2(r, c - 1);
        diamond2(r, c + 1);
        diamond2(up(r), c);
        diamond2(down(r), c);
    }
    void diamond4(int r, int c) {
        diamond2(r, c - 2);
        diamond2(r, c + 2);
        diamond2(up(up(r)), c);
        diamond2(down(down(r)), c);
    }
    void cross(int r, int c) {
        add(r, c);
        crosswise(r, c, [&](int column) { add(r, column); }, [&](int row) { add(row, c); });
    }
    void threeRowsAround(int r, int c) {
        outwards(c, [&](int column) { threeRows(r, column); });
    }
    void threeColumnsAround(int r, int c) {
        upAndDown(r, [&](int row) { threeColumns(row, c); });
    }
    void threeRowsAndColumns(int r, int c) {
        crosswise(r, c, [&](int column) { threeRows(r, column); }, [&](int row) { threeColumns(row, c); });
    }

    std::vector<Cell> take() { return std::move(cells_); }

private:
    int rows_;
    int columns_;
    std::vector<std::uint8_t> seen_;
    std::vector<Cell> cells_;
};

}  // namespace

std::vector<Cell> areaCells(Area area, Cell centre, int playableRows, int columns) {
    if (playableRows <= 0 || columns <= 0 || centre.row < 0 || centre.row >= playableRows || centre.column < 0 ||
        centre.column >= columns) {
        return {};
    }
    AreaBuilder b(playableRows, columns);
    const int r = centre.row;
    const int c = centre.column;
    switch (area) {
        case Area::Row: b.row(r, c); break;
        case Area::Column: b.column(r, c); break;
        case Area::Diamond2: b.diamond2(r, c); break;
        case Area::Diamond3: b.diamond3(r, c); break;
        case Area::Diamond4: b.diamond4(r, c); break;
        case Area::Cross: b.cross(r, c); break;
        case Area::ThreeRows: b.threeRowsAround(r, c); break;
        case Area::ThreeColumns: b.threeColumnsAround(r, c); break;
        case Area::ThreeRowsAndColumns: b.threeRowsAndColumns(r, c); break;
        case Area::None:
        case Area::Colour: break;
    }
    return b.take();
}

Area firingArea(int code) {
    switch (code) {
        case 1: case 51: case 52: return Area::Row;
        case 2: case 61: case 62: return Area::Column;
        case 3: return Area::Diamond2;
        case 7: return Area::Diamond3;
        case 4: case 8: return Area::Colour;
        case 11: case 21: case 22: case 41: case 42: return Area::Cross;
        case 31: return Area::ThreeRows;
        case 32: return Area::ThreeColumns;
        case 33: case 43: return Area::Diamond4;
        case 44: return Area::ThreeRowsAndColumns;
        default: return Area::None;
    }
}

// A preview shows what a pillow's power-up or a combination of them would clear; the
// boosters' TNT and megaphone and the lasers are never previewed this way.
Area previewArea(int code) {
    switch (code) {
        case 7: case 8: case 51: case 52: case 61: case 62: return Area::None;
        default: return firingArea(code);
    }
}

}  // namespace powerups
