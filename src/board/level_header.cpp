/*
 * Finds header values through two tables that map a key to a cell, one for data and one for meta
 * values, and computes where the tower's rows lie in the grid. The meta table is partly derived
 * from the data table, so a change to row 2 there also moves meta cells. Both tables are built on
 * first use and stay unchanged afterwards. The grid is passed into each call, so no level's state
 * is kept here.
 */
#include "board/level_header.h"

#include <string>
#include <unordered_map>

namespace board {
namespace {

struct Cell {
    int row;
    int column;
    bool zeroIsUnused;  // a 0 cell reads as -1
};

using CellTable = std::unordered_map<std::string_view, Cell>;

const CellTable& dataCells() {
    // The keys are views of string literals, which live as long as the program, so the table can
    // hold them without copies.
    static const CellTable table = [] {
        CellTable t;
        const char* row0AsIs[] = {"minimunNumBlockSelection", "avalibleMaterials", "ornamentFrecuency", "ren",
                                  "numChars", "waves", "towerHealt", "moves"};
        for (int c = 0; c < 8; ++c) t.emplace(row0AsIs[c], Cell{0, c, false});
        const char* row0Goals[] = {"c1", "c2", "c3", "c4", "c5", "prisoners", "moneyBoxs", "balls", "ices",
                                   "bubbles", "legos", "colorLegos", "jails"};
        // The goals fill columns 8 to 20. Column 21 has no key, which is why the next entries
        // start at 22.
        for (int c = 0; c < 13; ++c) t.emplace(row0Goals[c], Cell{0, 8 + c, true});
        t.emplace("pup1", Cell{0, 22, true});
        t.emplace("pup2", Cell{0, 23, true});
        t.emplace("pup3", Cell{0, 24, true});
        t.emplace("rewards", Cell{0, 25, true});
        t.emplace("moles", Cell{0, 26, true});

        t.emplace("star1", Cell{1, 0, true});
        t.emplace("star2", Cell{1, 1, true});
        t.emplace("star3", Cell{1, 2, true});
        t.emplace("arcade", Cell{1, 3, false});
        t.emplace("chars", Cell{1, 4, true});
        t.emplace("ironclad", Cell{1, 5, true});
        t.emplace("ringLeft", Cell{1, 6, true});
        t.emplace("ringRight", Cell{1, 7, true});
        t.emplace("flyingVuvuzaDpawnCondition3", Cell{1, 28, true});
        t.emplace("flyingVuvuzaDpawnCondition2", Cell{1, 29, true});

        // The null entry keeps each index equal to its column. The loop must start at 1, since a
        // string_view cannot be built from a null pointer.
        const char* row2[] = {nullptr,          "clams",          "targets",     "jellys",
                              "ufos",           "curtains",       "honeyCombs",  "lightSeries",
                              "c6",             "c7",             "bbombs",      "bchameleons",
                              "randBlocks",     "randObjects",    "toasters",    "poolColors",
                              "pool8s",         "voodieJails",    "sewingMachines", "sandClocks",
                              "secuencers",     "magnets",        "matchers",    "ballons",
                              "laserManuals",   "voodieBallons",  "randomSecuencers", "randBObjects",
                              "flyingVuvuzad",  "flyingVuvuzaDpawnCondition1"};
        for (int c = 1; c < 30; ++c) t.emplace(row2[c], Cell{2, c, true});
        return t;
    }();
    return table;
}

const CellTable& metaCells() {
    static const CellTable table = [] {
        CellTable t;
        // Row 1, columns 13-20 and 22-26: the row-0 object of the same column.
        const char* row1[] = {"prisoners", "moneyBoxs", "balls", "ices", "bubbles", "legos", "colorLegos", "jails"};
        for (int c = 0; c < 8; ++c) t.emplace(row1[c], Cell{1, 13 + c, true});
        const char* row1b[] = {"pup1", "pup2", "pup3", "rewards", "moles"};
        for (int c = 0; c < 5; ++c) t.emplace(row1b[c], Cell{1, 22 + c, true});
        // Row 3, columns 1-7 and 10-28: the row-2 object of the same column.
        for (const auto& [key, cell] : dataCells()) {
            if (cell.row != 2) continue;
            // Columns 8 and 9, the keys "c6" and "c7", get no meta cell. Column 29 is left out
            // because row 3 holds "flyingVuvuzaDpawnRate" there.
            if ((cell.column >= 1 && cell.column <= 7) || (cell.column >= 10 && cell.column <= 28)) {
                t.emplace(key, Cell{3, cell.column, true});
            }
        }
        t.emplace("flyingVuvuzaDpawnRate", Cell{3, 29, true});
        return t;
    }();
    return table;
}

int readCell(const IntGrid& grid, const Cell& cell) {
    const int v = grid.at(cell.row, cell.column);
    // After this a stored 0 under such a key looks the same as a stored -1 or an unknown key.
    return (v == 0 && cell.zeroIsUnused) ? -1 : v;
}

}  // namespace

// The constants are answered before the table is searched, so no cell can override them. The speed
// 0.22 is widened from single precision and therefore differs slightly from the double 0.22.
double LevelHeader::templateData(const IntGrid& grid, std::string_view key) {
    if (key == "rotationSpeed") return 6.0;
    if (key == "upSpeed") return 3.0;
    if (key == "npcBaseSpeed") return static_cast<double>(0.22f);
    if (key == "col") return TowerColumns;
    const auto& table = dataCells();
    auto it = table.find(key);
    return it == table.end() ? -1 : readCell(grid, it->second);
}

// This list of constants must match the one in templateData, or a key would be readable there and
// yet be denied here.
bool LevelHeader::isTemplateKey(std::string_view key) {
    return key == "rotationSpeed" || key == "upSpeed" || key == "npcBaseSpeed" || key == "col" ||
           dataCells().find(key) != dataCells().end();
}

// The constants of templateData have no cell, so they give nothing here.
std::optional<LevelHeader::CellPosition> LevelHeader::dataCell(std::string_view key) {
    auto it = dataCells().find(key);
    if (it == dataCells().end()) return std::nullopt;
    return CellPosition{it->second.row, it->second.column};
}

std::optional<LevelHeader::CellPosition> LevelHeader::metaCell(std::string_view key) {
    auto it = metaCells().find(key);
    if (it == metaCells().end()) return std::nullopt;
    return CellPosition{it->second.row, it->second.column};
}

int LevelHeader::templateMetaData(const IntGrid& grid, std::string_view key) {
    const auto& table = metaCells();
    auto it = table.find(key);
    return it == table.end() ? -1 : readCell(grid, it->second);
}

std::vector<int> LevelHeader::spawnColumns(const IntGrid& grid, int towerColumns) {
    std::vector<int> columns;
    for (int c = 0; c < towerColumns; ++c) {
        // A column beyond the grid's width reads 0 and so is not a spawn column.
        if (grid.at(4, c) == 1) columns.push_back(c);
    }
    return columns;
}

int LevelHeader::rowCount(const IntGrid& grid, int towerColumns) {
    // The division drops any remainder: 480 cells over 30 columns are 16 rows.
    return towerColumns > 0 ? grid.cellCount() / towerColumns : 0;
}

bool LevelHeader::validRowTemplate(int rowCountTmp, int towerRow, int towerRows) {
    if (rowCountTmp <= ReservedRows) return false;
    // The file's rows fill the tower from the top down. With 12 file rows, 7 of them below the
    // header, and 11 tower rows, tower rows 4 to 10 come from the file.
    return towerRow >= towerRows + ReservedRows - rowCountTmp && towerRow <= towerRows - 1;
}

int LevelHeader::gridData(const IntGrid& grid, int towerRow, int column, int towerRows) {
    // The order is reversed because the file lists the top row first: of 11 tower rows, row 10
    // reads grid row 5 and row 4 reads grid row 11.
    return grid.at(ReservedRows + towerRows - 1 - towerRow, column);
}

// A meta value of 250 splits into count 50 and frequency 2. An unused -1 keeps count -1 and gets
// frequency 0, as integer division truncates toward zero.
int LevelHeader::initialCount(int meta, int divisor) { return divisor != 0 ? meta % divisor : meta; }

int LevelHeader::frequency(int meta, int divisor) { return divisor != 0 ? meta / divisor : 0; }

}  // namespace board
