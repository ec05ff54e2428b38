#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/int_grid.h"

namespace board {

// Decoding of a level file's five header rows and the mapping of its grid rows onto the
// tower. Works on the integer grid of one level file and knows nothing else.
//
// Row 0 holds level parameters and goal counts, row 1 thresholds, modes and the meta
// values of row 0's objects, row 2 more goal counts, row 3 their meta values, row 4
// the columns where characters enter. A meta value is frequency x 100 + initial count.
class LevelHeader final {
public:
    static constexpr int ReservedRows = 5;
    static constexpr int MaxGridHeight = 11;
    static constexpr int TowerColumns = 30;

    // Header cell of rows 0 to 2 by key. Most keys read a 0 cell as -1 (not used in the
    // level); the level parameters read as stored. "rotationSpeed" 6, "upSpeed" 3,
    // "npcBaseSpeed" 0.22 and "col" 30 ignore the file; unknown keys read -1.
    static double templateData(const IntGrid& grid, std::string_view key);
    // Meta cell of rows 1 and 3 by key; a 0 cell and unknown keys read -1.
    static int templateMetaData(const IntGrid& grid, std::string_view key);
    // True when `key` names a cell or constant of templateData.
    static bool isTemplateKey(std::string_view key);
    // Where a key's cell lies in the header (row, column), for writers of level files.
    struct CellPosition {
        int row;
        int column;
    };
    static std::optional<CellPosition> dataCell(std::string_view key);
    static std::optional<CellPosition> metaCell(std::string_view key);

    // Columns 0 to towerColumns - 1 whose row-4 cell is 1, ascending.
    static std::vector<int> spawnColumns(const IntGrid& grid, int towerColumns);

    // Rows of the file: the cell count over the tower's 30 columns.
    static int rowCount(const IntGrid& grid, int towerColumns = TowerColumns);
    // Whether tower row `towerRow` (of `towerRows`, spare row included) comes from the file.
    static bool validRowTemplate(int rowCountTmp, int towerRow, int towerRows);
    // The cell code of tower row `towerRow`, column `column`: grid row 5 + R - 1 - row.
    static int gridData(const IntGrid& grid, int towerRow, int column, int towerRows);

    // The two halves of a meta value; `divisor` 0 gives the value itself as count, frequency 0.
    static int initialCount(int meta, int divisor = 100);
    static int frequency(int meta, int divisor = 100);
};

}  // namespace board
