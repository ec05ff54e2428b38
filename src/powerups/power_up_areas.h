#pragma once

#include <vector>

namespace powerups {

// A tower cell: row 0 at the bottom, columns around the cylinder.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// The shapes a power-up clears. Colour areas depend on the pillows, not on the cells,
// and are collected by the tower itself.
enum class Area {
    None,
    Row,                  // the whole row, the opposite column last
    Column,               // the whole column of playable rows, outwards from the centre
    Diamond2,             // every cell within 2 steps (13 on an open tower)
    Diamond3,             // the radius-2 diamonds of the four neighbours (25)
    Diamond4,             // the radius-2 diamonds of the cells two steps away (41)
    Cross,                // the row and the column
    ThreeRows,            // the rows below, at and above the centre
    ThreeColumns,         // the columns left of, at and right of the centre
    ThreeRowsAndColumns,  // both of the above
    Colour,               // every pillow of one colour
};

// The cells of an area around `centre` on a tower of `playableRows` rows (the spare row
// above them never joins) and `columns` columns, in the order they join the selection:
// the order of the opening wave. Columns wrap; a step above the top playable row or
// below row 0 stays on that row, so it only repeats a cell, and each cell is listed
// once, where it first comes. A centre outside the tower gives no cells.
std::vector<Cell> areaCells(Area area, Cell centre, int playableRows, int columns);

// What a firing of `code` collects, and what its preview shows before the finger is
// lifted (the colour part of codes 41 to 44 comes on top of the preview's shape).
Area firingArea(int code);
Area previewArea(int code);

}  // namespace powerups
