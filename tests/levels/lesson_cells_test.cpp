// The cells each level lesson points at lie inside the shipped level's tower, below its
// spare row, and hold what the lesson table says: the group the hand points at, a plain
// pillow, or the lesson's object. The only exceptions are a few cells of row 10, which on
// the tallest tower the level scene holds (ten playable rows) is the hidden spare row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "board/cell_code.h"
#include "board/level_file.h"
#include "board/level_header.h"
#include "levels/test_paths.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;
using board::LevelHeader;

struct Cell {
    int row;
    int column;
    bool operator<(const Cell& o) const { return row != o.row ? row < o.row : column < o.column; }
};

struct LessonRow {
    int line;
    int level;
    std::vector<Cell> cells;
    std::string what;   // group, pillow, a kind, or "-"
    std::string group;  // the group whose colour the cell has; may be empty
};

std::vector<LessonRow> lessonTable() {
    std::ifstream in(fs::path(PLUMWICK_SOURCE_DIR) / "tools/levelgen/lesson_cells.csv");
    std::vector<LessonRow> rows;
    std::string line;
    bool header = false;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            header = true;
            continue;
        }
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
        if (f.size() != 5) {
            ADD_FAILURE() << "lesson_cells.csv:" << n << " has " << f.size() << " fields";
            continue;
        }
        LessonRow row{n, std::stoi(f[0]), {}, f[4].substr(0, f[4].find(':')), ""};
        if (f[4].find(':') != std::string::npos) row.group = f[4].substr(f[4].find(':') + 1);
        std::stringstream cells(f[3]);
        for (std::string item; cells >> item;) {
            row.cells.push_back({std::stoi(item.substr(0, item.find(':'))), std::stoi(item.substr(item.find(':') + 1))});
        }
        rows.push_back(row);
    }
    return rows;
}

// The obstacle code each lesson object is placed by, and the digit it needs when the digit
// is a parameter rather than the pillow's colour (0: any digit).
struct KindCode {
    int condition;
    int digit;
};
const std::map<std::string, KindCode> kKinds = {
    {"bone", {8, 1}},          {"ball2", {8, 2}},       {"prisoner", {6, 0}},     {"bubble", {1, 0}},
    {"lego", {2, 1}},          {"colorLego", {3, 0}},   {"jail", {4, 0}},         {"moneyBox", {7, 1}},
    {"randBlock", {13, 0}},    {"arrow", {34, 0}},      {"bomb", {35, 0}},        {"poolColor", {16, 0}},
    {"pool8", {17, 0}},        {"iceGenerator", {9, 1}}, {"sewingMachine", {20, 0}}, {"voodieJail", {18, 0}},
    {"sandClock", {21, 0}},    {"secuencer", {22, 0}},  {"ice", {0, 9}},  // ice is the digit 9, checked on its own
    {"matcher", {24, 0}},      {"moneyBox3", {7, 3}},   {"ballon", {25, 0}},      {"laserAuto", {28, 3}},
    {"laserManual", {26, 0}},  {"voodieBallon", {29, 0}}, {"eater", {9, 8}},       {"clam", {52, 0}},
    {"mole", {51, 0}},
};

// Lesson cells in the spare row of a ten-row tower: the tutorial highlights hidden pillows there.
const std::set<std::pair<int, int>> kSpareRowCells = {{251, 1}, {251, 2}, {251, 28}, {328, 0}, {434, 1}, {434, 29}};
constexpr int kSpareRow = 10;

bool inSpareRow(int level, const Cell& c) { return c.row == kSpareRow && kSpareRowCells.count({level, c.column}) != 0; }

bool isPlainPillow(int code) { return code >= 0 && code <= 8; }

class LessonCells : public ::testing::Test {
protected:
    struct Level {
        board::IntGrid grid;
        int towerRows = 0;  // spare row included
        int code(const Cell& c) const { return LevelHeader::gridData(grid, c.row, c.column, towerRows); }
    };

    static bool load(int level, Level& out) {
        const fs::path file = shippedTemplates() / ("td1 - " + std::to_string(level) + ".csv");
        if (!fs::exists(file)) return false;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out.grid = board::LevelFile::fromText(text.str(), file.stem().string()).grid;
        out.towerRows = static_cast<int>(LevelHeader::templateData(out.grid, "ren")) + 1;
        return true;
    }
};

TEST_F(LessonCells, EveryNamedCellLiesBelowTheSpareRowAndHoldsItsContent) {
    const auto table = lessonTable();
    ASSERT_FALSE(table.empty());
    std::set<int> checked;
    std::map<int, std::map<std::string, int>> groupColour;  // level -> group -> colour digit
    std::map<int, std::set<Cell>> lessonCells;
    std::set<std::pair<int, int>> spareRowCellsSeen;
    for (const LessonRow& row : table) {
        for (const Cell& c : row.cells) lessonCells[row.level].insert(c);
    }
    for (const LessonRow& row : table) {
        Level level;
        if (!load(row.level, level)) continue;  // a lesson of a level not shipped yet
        checked.insert(row.level);
        for (const Cell& cell : row.cells) {
            SCOPED_TRACE("lesson_cells.csv:" + std::to_string(row.line) + " level " + std::to_string(row.level) +
                         " cell " + std::to_string(cell.row) + ":" + std::to_string(cell.column));
            ASSERT_GE(cell.row, 0);
            if (inSpareRow(row.level, cell)) {
                EXPECT_EQ(level.towerRows - 1, kSpareRow) << "only the tallest tower's spare row is row 10";
                spareRowCellsSeen.insert({row.level, cell.column});
                continue;
            }
            ASSERT_LT(cell.row, level.towerRows - 1) << "the cell must lie below the spare row";
            ASSERT_TRUE(LevelHeader::validRowTemplate(LevelHeader::rowCount(level.grid), cell.row, level.towerRows));
            const int code = level.code(cell);
            if (row.what == "-") continue;
            const int colourDigit = code % 10;
            if (row.what == "group" || row.what == "pillow") {
                EXPECT_TRUE(isPlainPillow(code)) << "code " << code;
                if (row.what == "group") {
                    EXPECT_NE(code, 0) << "a group has a colour";
                }
            } else {
                const auto kind = kKinds.find(row.what);
                ASSERT_NE(kind, kKinds.end()) << "no such kind " << row.what;
                if (row.what == "ice") {
                    EXPECT_EQ(code % 10, 9) << "code " << code;
                    EXPECT_TRUE(code == 9 || code == 119) << "code " << code;
                } else {
                    EXPECT_EQ(code / 10, kind->second.condition) << "code " << code;
                    if (kind->second.digit != 0) {
                        EXPECT_EQ(code % 10, kind->second.digit) << "code " << code;
                    }
                }
            }
            if (row.group.empty()) continue;
            auto [it, fresh] = groupColour[row.level].emplace(row.group, colourDigit);
            if (!fresh) {
                EXPECT_EQ(colourDigit, it->second) << "every cell of group " << row.group << " has its colour";
            }
        }
    }
    // A group's neighbours outside the lesson are of other colours, so the hand points at
    // exactly the group the lesson names.
    for (const LessonRow& row : table) {
        Level level;
        if (row.what != "group" || !load(row.level, level)) continue;
        const int colour = groupColour[row.level][row.group];
        for (const Cell& cell : row.cells) {
            for (const Cell& near : {Cell{cell.row + 1, cell.column}, Cell{cell.row - 1, cell.column},
                                     Cell{cell.row, (cell.column + 1) % 30}, Cell{cell.row, (cell.column + 29) % 30}}) {
                if (near.row < 0 || near.row >= level.towerRows - 1 || lessonCells[row.level].count(near)) continue;
                const int code = level.code(near);
                EXPECT_FALSE(isPlainPillow(code) && code == colour)
                    << "level " << row.level << ": " << near.row << ":" << near.column << " beside group " << row.group;
            }
        }
    }
    // Every lesson of the table has its level on the map, and every listed exception was met.
    for (const LessonRow& row : table) EXPECT_EQ(checked.count(row.level), 1u) << "level " << row.level << " is not shipped";
    EXPECT_EQ(spareRowCellsSeen, kSpareRowCells);
}

}  // namespace
}  // namespace levels_test
