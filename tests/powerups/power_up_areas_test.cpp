/*
 * Checks which cells of a round tower a power-up reaches and in what order they are listed.
 * Expected lists written out by hand fix the order, while sets built from a plain distance rule
 * check that shapes are complete and free of duplicates at edges and across the seam. The helpers
 * build, compare and print such lists, and areaCells is called with the centre, the number of
 * playable rows and the number of columns. The last test checks which area each power-up code
 * selects, once for firing and once for the preview.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "powerups/power_up_areas.h"

namespace {

using powerups::Area;
using powerups::Cell;
using powerups::areaCells;

// A tower of 9 playable rows (the spare row above them never joins) and 30 columns.
constexpr int kRows = 9;
// The number is even, so one single column lies opposite any centre, 15 away both ways round.
// Shapes that run round the tower must list it once.
constexpr int kCols = 30;

// The remainder of a negative number is negative in C++, so kCols is added before the second
// remainder: -1 gives -1, then 29, and 30 gives 0.
int wrapped(int c) { return ((c % kCols) + kCols) % kCols; }

// Cells given as (row, column) pairs; columns wrap.
std::vector<Cell> cells(std::initializer_list<std::pair<int, int>> list) {
    // The order of the list is kept, as the comparisons depend on it.
    std::vector<Cell> v;
    for (auto [r, c] : list) v.push_back({r, wrapped(c)});
    return v;
}

// One row's cells, the columns in the order given.
std::vector<Cell> inRow(int row, std::initializer_list<int> columns) {
    // Columns are taken as they stand, without wrapping, so they must already lie in 0 to 29.
    std::vector<Cell> v;
    for (int c : columns) v.push_back({row, c});
    return v;
}

std::vector<Cell> inColumn(int column, std::initializer_list<int> rows) {
    std::vector<Cell> v;
    for (int r : rows) v.push_back({r, column});
    return v;
}

// Makes a failed comparison readable by printing the cells in order as (row,column).
std::string text(const std::vector<Cell>& v) {
    std::string s;
    for (const Cell& c : v) s += "(" + std::to_string(c.row) + "," + std::to_string(c.column) + ") ";
    return s;
}

// Counts steps along rows and columns, going the shorter way round the tower. Columns 29 and 1
// differ by 28, but 30 - 28 = 2 is the distance. Both columns must be in 0 to 29, or the second
// term could turn negative.
int distance(Cell a, Cell b) {
    const int dc = std::abs(a.column - b.column);
    return std::abs(a.row - b.row) + std::min(dc, kCols - dc);
}

// Drops order and duplicates. Comparing its size with that of the list therefore reveals a cell
// listed twice.
std::set<std::pair<int, int>> asSet(const std::vector<Cell>& v) {
    std::set<std::pair<int, int>> s;
    for (const Cell& c : v) s.insert({c.row, c.column});
    return s;
}

// Every cell of the playable rows for which `inside` holds.
template <class F>
std::set<std::pair<int, int>> cellsWhere(int rows, F inside) {
    // Tries every cell in turn instead of using areaCells, so the expected set does not depend on
    // the code under test.
    std::set<std::pair<int, int>> s;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (inside(Cell{r, c})) s.insert({r, c});
        }
    }
    return s;
}

// One centre on a tower of `rows` playable rows, with the cells expected in their exact order.
struct AreaCase {
    const char* name;
    Cell centre;
    int rows;
    std::vector<Cell> expected;
};

// Vector equality covers length, order and duplicates at once, so a right set in the wrong order
// fails too.
void expectOrder(Area area, const AreaCase& c) {
    SCOPED_TRACE(c.name);
    const std::vector<Cell> got = areaCells(area, c.centre, c.rows, kCols);
    EXPECT_EQ(got, c.expected) << "got      " << text(got) << "\nexpected " << text(c.expected);
}

// --- Row and column ------------------------------------------------------------------------

TEST(PowerUpAreas, RowGoesOutBothWaysRightFirstAndEndsOnTheOppositeColumn) {
    // Each step takes the column to the right, then the one to the left. From column 10 this gives
    // 11, 9, 12, 8 and so on, until both ways would meet at column 25, which is listed once: 1 + 2
    // × 14 + 1 = 30 cells.
    const std::vector<AreaCase> cases = {
        {"centre", {4, 10}, kRows,
         inRow(4, {10, 11, 9, 12, 8, 13, 7, 14, 6, 15, 5, 16, 4, 17, 3, 18, 2, 19, 1, 20, 0, 21, 29, 22, 28, 23, 27,
                   24, 26, 25})},
        {"seam", {4, 29}, kRows,
         inRow(4, {29, 0, 28, 1, 27, 2, 26, 3, 25, 4, 24, 5, 23, 6, 22, 7, 21, 8, 20, 9, 19, 10, 18, 11, 17, 12, 16,
                   13, 15, 14})},
        {"row 0", {0, 0}, kRows,
         inRow(0, {0, 1, 29, 2, 28, 3, 27, 4, 26, 5, 25, 6, 24, 7, 23, 8, 22, 9, 21, 10, 20, 11, 19, 12, 18, 13, 17,
                   14, 16, 15})},
        {"top row", {8, 0}, kRows,
         inRow(8, {0, 1, 29, 2, 28, 3, 27, 4, 26, 5, 25, 6, 24, 7, 23, 8, 22, 9, 21, 10, 20, 11, 19, 12, 18, 13, 17,
                   14, 16, 15})},
        {"one row", {0, 0}, 1,
         inRow(0, {0, 1, 29, 2, 28, 3, 27, 4, 26, 5, 25, 6, 24, 7, 23, 8, 22, 9, 21, 10, 20, 11, 19, 12, 18, 13, 17,
                   14, 16, 15})},
    };
    for (const AreaCase& c : cases) expectOrder(Area::Row, c);
    EXPECT_EQ(areaCells(Area::Row, {4, 10}, kRows, kCols).size(), 30u);
}

TEST(PowerUpAreas, ColumnGoesOutFromTheCentreUpFirstAndNeverTakesTheSpareRow) {
    // Once one direction runs out of rows the other goes on alone: row 0 only climbs and row 8
    // only descends. With 9 playable rows the last index is 8, so a 9 in any list would be the
    // spare row.
    const std::vector<AreaCase> cases = {
        {"centre", {4, 10}, kRows, inColumn(10, {4, 5, 3, 6, 2, 7, 1, 8, 0})},
        {"seam", {4, 29}, kRows, inColumn(29, {4, 5, 3, 6, 2, 7, 1, 8, 0})},
        {"row 0", {0, 10}, kRows, inColumn(10, {0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {"top row", {8, 0}, kRows, inColumn(0, {8, 7, 6, 5, 4, 3, 2, 1, 0})},
        {"one row", {0, 10}, 1, inColumn(10, {0})},
    };
    for (const AreaCase& c : cases) expectOrder(Area::Column, c);
}

// --- Diamonds ------------------------------------------------------------------------------

TEST(PowerUpAreas, BombDiamondOrderAndItsNineCellsAtTheBottomAndTop) {
    // Unlike the row, the diamond goes left before right. Cells off the tower are skipped without
    // disturbing the order of the rest: at row 0 the three cells of row -1 and the one of row -2
    // drop out, leaving 13 - 4 = 9.
    const std::vector<AreaCase> cases = {
        {"centre", {4, 10}, kRows,
         cells({{4, 10}, {4, 9}, {4, 11}, {5, 10}, {3, 10}, {5, 9}, {5, 11}, {3, 9}, {3, 11}, {4, 8}, {4, 12}, {6, 10},
                {2, 10}})},
        {"seam", {4, 0}, kRows,
         cells({{4, 0}, {4, 29}, {4, 1}, {5, 0}, {3, 0}, {5, 29}, {5, 1}, {3, 29}, {3, 1}, {4, 28}, {4, 2}, {6, 0},
                {2, 0}})},
        {"row 0", {0, 10}, kRows, cells({{0, 10}, {0, 9}, {0, 11}, {1, 10}, {1, 9}, {1, 11}, {0, 8}, {0, 12}, {2, 10}})},
        {"top row", {8, 10}, kRows,
         cells({{8, 10}, {8, 9}, {8, 11}, {7, 10}, {7, 9}, {7, 11}, {8, 8}, {8, 12}, {6, 10}})},
        {"one row", {0, 10}, 1, cells({{0, 10}, {0, 9}, {0, 11}, {0, 8}, {0, 12}})},
    };
    for (const AreaCase& c : cases) expectOrder(Area::Diamond2, c);
}

TEST(PowerUpAreas, TntDiamondIsTheBombDiamondsOfTheFourNeighbours) {
    // Cells already listed are not repeated, so the left neighbour gives 13 cells, the right one 8
    // new ones, and those above and below 2 each, 25 in all. The centre itself comes third, as the
    // right-hand cell of the left diamond.
    const std::vector<AreaCase> cases = {
        {"centre", {4, 10}, kRows,
         cells({// around the left neighbour
                {4, 9}, {4, 8}, {4, 10}, {5, 9}, {3, 9}, {5, 8}, {5, 10}, {3, 8}, {3, 10}, {4, 7}, {4, 11}, {6, 9}, {2, 9},
                // the right one
                {4, 12}, {5, 11}, {3, 11}, {5, 12}, {3, 12}, {4, 13}, {6, 11}, {2, 11},
                // above, then below
                {6, 10}, {7, 10}, {2, 10}, {1, 10}})},
        {"one row", {0, 10}, 1, cells({{0, 9}, {0, 8}, {0, 10}, {0, 7}, {0, 11}, {0, 12}, {0, 13}})},
    };
    for (const AreaCase& c : cases) expectOrder(Area::Diamond3, c);
}

TEST(PowerUpAreas, BigDiamondIsTheBombDiamondsOfTheCellsTwoAway) {
    // The left and right diamonds share only the centre and give 13 + 12 cells. The upper and
    // lower ones each overlap them in 5 cells and add 8, which makes 41.
    const std::vector<AreaCase> cases = {
        {"centre", {4, 10}, kRows,
         cells({// around two left
                {4, 8}, {4, 7}, {4, 9}, {5, 8}, {3, 8}, {5, 7}, {5, 9}, {3, 7}, {3, 9}, {4, 6}, {4, 10}, {6, 8}, {2, 8},
                // two right
                {4, 12}, {4, 11}, {4, 13}, {5, 12}, {3, 12}, {5, 11}, {5, 13}, {3, 11}, {3, 13}, {4, 14}, {6, 12}, {2, 12},
                // two above
                {6, 10}, {6, 9}, {6, 11}, {7, 10}, {5, 10}, {7, 9}, {7, 11}, {8, 10},
                // two below
                {2, 10}, {2, 9}, {2, 11}, {3, 10}, {1, 10}, {1, 9}, {1, 11}, {0, 10}})},
    };
    for (const AreaCase& c : cases) expectOrder(Area::Diamond4, c);
}

// Whatever the centre, a diamond holds exactly the cells within its radius on the rows
// that exist: the unions of radius-2 diamonds leave no hole, even where rows end.
TEST(PowerUpAreas, DiamondsHoldEveryCellWithinTheirRadiusWhereverTheyStand) {
    const std::pair<Area, int> diamonds[] = {{Area::Diamond2, 2}, {Area::Diamond3, 3}, {Area::Diamond4, 4}};
    // Rows 1 and 7 are the hard places for radius 4. From (1,10) the cell two below is row -1, off
    // the tower, yet (0,10) lies within 2 of that cell alone and not of the other three. Skipping
    // a diamond because its own centre is off the tower would leave a hole there.
    const std::pair<Cell, int> places[] = {{{4, 10}, kRows}, {{4, 0}, kRows}, {{4, 29}, kRows}, {{0, 10}, kRows},
                                           {{1, 10}, kRows}, {{8, 10}, kRows}, {{7, 10}, kRows}, {{0, 10}, 1}};
    for (auto [area, radius] : diamonds) {
        for (auto [centre, rows] : places) {
            SCOPED_TRACE("radius " + std::to_string(radius) + " at " + std::to_string(centre.row) + "," +
                         std::to_string(centre.column) + " on " + std::to_string(rows) + " rows");
            const std::vector<Cell> got = areaCells(area, centre, rows, kCols);
            // Checked apart from the next comparison, because a set would hide a duplicate.
            EXPECT_EQ(asSet(got).size(), got.size()) << "a cell listed twice";
            EXPECT_EQ(asSet(got), cellsWhere(rows, [&](Cell c) { return distance(c, centre) <= radius; }));
        }
    }
    // On open rows a diamond of radius r has 2r² + 2r + 1 cells: 13 for 2, 25 for 3 and 41 for 4.
    EXPECT_EQ(areaCells(Area::Diamond2, {4, 10}, kRows, kCols).size(), 13u);
    EXPECT_EQ(areaCells(Area::Diamond3, {4, 10}, kRows, kCols).size(), 25u);
    EXPECT_EQ(areaCells(Area::Diamond4, {4, 10}, kRows, kCols).size(), 41u);
}

// --- Combinations of rows and columns ------------------------------------------------------

TEST(PowerUpAreas, CrossAlternatesTheRowAndTheColumnAndEndsOnTheOppositeColumn) {
    // The column runs one step behind the row: the row's cells at distance 2 come before the
    // column's at distance 1. When the column has no more rows the row finishes alone. The centre
    // belongs to both but is listed once, so the full cross has 30 + 9 - 1 = 38 cells.
    const std::vector<AreaCase> cases = {
        {"centre", {4, 10}, kRows,
         cells({{4, 10}, {4, 11}, {4, 9}, {4, 12}, {4, 8}, {5, 10}, {3, 10}, {4, 13}, {4, 7}, {6, 10}, {2, 10},
                {4, 14}, {4, 6}, {7, 10}, {1, 10}, {4, 15}, {4, 5}, {8, 10}, {0, 10}, {4, 16}, {4, 4}, {4, 17}, {4, 3},
                {4, 18}, {4, 2}, {4, 19}, {4, 1}, {4, 20}, {4, 0}, {4, 21}, {4, 29}, {4, 22}, {4, 28}, {4, 23},
                {4, 27}, {4, 24}, {4, 26}, {4, 25}})},
        {"row 0 at the seam", {0, 29}, kRows,
         cells({{0, 29}, {0, 0}, {0, 28}, {0, 1}, {0, 27}, {1, 29}, {0, 2}, {0, 26}, {2, 29}, {0, 3}, {0, 25},
                {3, 29}, {0, 4}, {0, 24}, {4, 29}, {0, 5}, {0, 23}, {5, 29}, {0, 6}, {0, 22}, {6, 29}, {0, 7},
                {0, 21}, {7, 29}, {0, 8}, {0, 20}, {8, 29}, {0, 9}, {0, 19}, {0, 10}, {0, 18}, {0, 11}, {0, 17},
                {0, 12}, {0, 16}, {0, 13}, {0, 15}, {0, 14}})},
        {"one row", {0, 10}, 1,
         inRow(0, {10, 11, 9, 12, 8, 13, 7, 14, 6, 15, 5, 16, 4, 17, 3, 18, 2, 19, 1, 20, 0, 21, 29, 22, 28, 23, 27,
                   24, 26, 25})},
    };
    for (const AreaCase& c : cases) expectOrder(Area::Cross, c);
}

TEST(PowerUpAreas, ThreeRowsGoColumnByColumnAboveFirst) {
    const std::vector<Cell> got = areaCells(Area::ThreeRows, {4, 10}, kRows, kCols);
    ASSERT_EQ(got.size(), 90u);
    // Twelve cells are four columns of three, enough to show both orders: columns 10, 11, 9, 12
    // and, within each, above, centre, below.
    const std::vector<Cell> start(got.begin(), got.begin() + 12);
    EXPECT_EQ(start, cells({{5, 10}, {4, 10}, {3, 10}, {5, 11}, {4, 11}, {3, 11}, {5, 9}, {4, 9}, {3, 9}, {5, 12},
                            {4, 12}, {3, 12}}));
    const std::vector<Cell> end(got.end() - 6, got.end());
    EXPECT_EQ(end, cells({{5, 26}, {4, 26}, {3, 26}, {5, 25}, {4, 25}, {3, 25}})) << "the opposite column last";

    // At row 0 the row below is row 0 itself: rows 0 and 1 only.
    const std::vector<Cell> bottom = areaCells(Area::ThreeRows, {0, 10}, kRows, kCols);
    // Each column gives two cells here instead of three, since row 0 must not be listed again in
    // place of the missing row below.
    EXPECT_EQ(std::vector<Cell>(bottom.begin(), bottom.begin() + 4), cells({{1, 10}, {0, 10}, {1, 11}, {0, 11}}));
    EXPECT_EQ(asSet(bottom), cellsWhere(kRows, [](Cell c) { return c.row <= 1; }));
    // From the top row, the row above would be the spare one, so only rows 7 and 8 remain.
    EXPECT_EQ(asSet(areaCells(Area::ThreeRows, {8, 10}, kRows, kCols)),
              cellsWhere(kRows, [](Cell c) { return c.row >= 7; }));
    // With a single row the shape shrinks to the plain row, in the same order.
    expectOrder(Area::ThreeRows,
                {"one row", {0, 10}, 1,
                 inRow(0, {10, 11, 9, 12, 8, 13, 7, 14, 6, 15, 5, 16, 4, 17, 3, 18, 2, 19, 1, 20, 0, 21, 29, 22, 28, 23,
                           27, 24, 26, 25})});
}

TEST(PowerUpAreas, ThreeColumnsGoRowByRowRightCentreLeftAndMissNoColumn) {
    // Rows are taken as in the single column, upwards first, and each gives its right, centre and
    // left cell before the next begins. At column 0 the left cell is column 29.
    const std::vector<AreaCase> cases = {
        {"centre", {4, 10}, kRows,
         cells({{4, 11}, {4, 10}, {4, 9}, {5, 11}, {5, 10}, {5, 9}, {3, 11}, {3, 10}, {3, 9}, {6, 11}, {6, 10},
                {6, 9}, {2, 11}, {2, 10}, {2, 9}, {7, 11}, {7, 10}, {7, 9}, {1, 11}, {1, 10}, {1, 9}, {8, 11}, {8, 10},
                {8, 9}, {0, 11}, {0, 10}, {0, 9}})},
        {"seam", {8, 0}, kRows,
         cells({{8, 1}, {8, 0}, {8, 29}, {7, 1}, {7, 0}, {7, 29}, {6, 1}, {6, 0}, {6, 29}, {5, 1}, {5, 0}, {5, 29},
                {4, 1}, {4, 0}, {4, 29}, {3, 1}, {3, 0}, {3, 29}, {2, 1}, {2, 0}, {2, 29}, {1, 1}, {1, 0}, {1, 29},
                {0, 1}, {0, 0}, {0, 29}})},
        {"one row", {0, 10}, 1, cells({{0, 11}, {0, 10}, {0, 9}})},
    };
    for (const AreaCase& c : cases) expectOrder(Area::ThreeColumns, c);
    for (const Cell centre : {Cell{0, 10}, Cell{8, 29}}) {
        // Both cells are given the same row, so the distance is only the way round between the
        // columns. For a centre at column 29 this accepts 28, 29 and 0.
        EXPECT_EQ(asSet(areaCells(Area::ThreeColumns, centre, kRows, kCols)),
                  cellsWhere(kRows, [&](Cell c) { return distance({c.row, c.column}, {c.row, centre.column}) <= 1; }));
    }
}

TEST(PowerUpAreas, ThreeRowsAndColumnsWidenBothWaysAndEndOnTheOppositeColumn) {
    const std::vector<Cell> got = areaCells(Area::ThreeRowsAndColumns, {4, 10}, kRows, kCols);
    // The first 17 cells cover two full rounds of 7 and 8 and the beginning of the third, which
    // shows how each round takes the side columns before the middles.
    const std::vector<Cell> start(got.begin(), got.begin() + 17);
    EXPECT_EQ(start, cells({// k = 1: the columns beside the centre, then the centre row's middle
                            {5, 11}, {4, 11}, {3, 11}, {5, 9}, {4, 9}, {3, 9}, {4, 10},
                            // k = 2: the next columns, then the middles of the rows beside the centre
                            {5, 12}, {4, 12}, {3, 12}, {5, 8}, {4, 8}, {3, 8}, {5, 10}, {3, 10},
                            // k = 3
                            {5, 13}, {4, 13}}));
    EXPECT_EQ(std::vector<Cell>(got.end() - 3, got.end()), cells({{5, 25}, {4, 25}, {3, 25}}));
    // States the shape as a rule: a cell belongs if its row or its column is within one of the
    // centre's. Rows off the tower need no special case, as cellsWhere does not visit them.
    const auto threeRowsAndColumns = [](Cell centre) {
        return cellsWhere(kRows, [centre](Cell c) {
            return std::abs(c.row - centre.row) <= 1 || distance({c.row, c.column}, {c.row, centre.column}) <= 1;
        });
    };
    // An inner centre, then the bottom and top rows with centres on either side of the seam, so
    // that cut-off rows and wrapping columns occur together.
    for (const Cell centre : {Cell{4, 10}, Cell{0, 29}, Cell{8, 0}}) {
        const std::vector<Cell> area = areaCells(Area::ThreeRowsAndColumns, centre, kRows, kCols);
        EXPECT_EQ(asSet(area).size(), area.size());
        EXPECT_EQ(asSet(area), threeRowsAndColumns(centre));
    }
    EXPECT_EQ(got.size(), 108u);  // 90 in the rows, 27 in the columns, 9 in both
}

// A centre must lie in rows 0 to rows - 1 and columns 0 to 29. Column 30 is not wrapped to 0 but
// gives an empty list, as does a tower without rows. Colour and None give no cells even for a
// valid centre.
TEST(PowerUpAreas, NoCellsOffTheTowerOrForShapesWithoutCells) {
    EXPECT_TRUE(areaCells(Area::Row, {9, 0}, kRows, kCols).empty()) << "the spare row is no centre";
    EXPECT_TRUE(areaCells(Area::Row, {0, 30}, kRows, kCols).empty());
    EXPECT_TRUE(areaCells(Area::Row, {-1, 0}, kRows, kCols).empty());
    EXPECT_TRUE(areaCells(Area::Diamond2, {0, 0}, 0, kCols).empty());
    EXPECT_TRUE(areaCells(Area::Colour, {4, 10}, kRows, kCols).empty());
    EXPECT_TRUE(areaCells(Area::None, {4, 10}, kRows, kCols).empty());
}

// Each code's area in firing and in the preview.
TEST(PowerUpAreas, EachCodeFiresItsAreaAndPreviewsItsShape) {
    struct Row {
        int code;
        Area fired;
        Area previewed;
    };
    // Firing and preview are separate columns because some codes, such as 7 and 51, fire an area
    // but preview none. The order of the digits matters: 21 is a cross, while 12 is unknown and,
    // like 0 and 99, gives None for both.
    const Row table[] = {
        {1, Area::Row, Area::Row},
        {2, Area::Column, Area::Column},
        {3, Area::Diamond2, Area::Diamond2},
        {4, Area::Colour, Area::Colour},
        {7, Area::Diamond3, Area::None},
        {8, Area::Colour, Area::None},
        {11, Area::Cross, Area::Cross},
        {21, Area::Cross, Area::Cross},
        {22, Area::Cross, Area::Cross},
        {31, Area::ThreeRows, Area::ThreeRows},
        {32, Area::ThreeColumns, Area::ThreeColumns},
        {33, Area::Diamond4, Area::Diamond4},
        {41, Area::Cross, Area::Cross},
        {42, Area::Cross, Area::Cross},
        {43, Area::Diamond4, Area::Diamond4},
        {44, Area::ThreeRowsAndColumns, Area::ThreeRowsAndColumns},
        {51, Area::Row, Area::None},
        {52, Area::Row, Area::None},
        {61, Area::Column, Area::None},
        {62, Area::Column, Area::None},
        {0, Area::None, Area::None},
        {12, Area::None, Area::None},
        {99, Area::None, Area::None},
    };
    for (const Row& r : table) {
        EXPECT_EQ(powerups::firingArea(r.code), r.fired) << r.code;
        EXPECT_EQ(powerups::previewArea(r.code), r.previewed) << r.code;
    }
}

}  // namespace
