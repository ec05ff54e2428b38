#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/int_grid.h"
#include "board/level_file.h"
#include "board/level_file_names.h"
#include "board/level_header.h"
#include "support/engine_fixture.h"

namespace {

using board::LevelHeader;

// A level file of `lines` lines of 30 fields; the given cells set, empty elsewhere.
struct Cell {
    // Row and column count from 0. A value of 0 is the same as leaving the cell out.
    int row, column, value;
};
// The last field is written as "0" unless `openEnd`: an empty last field without a
// carriage return is no field at all.
std::string levelText(int lines, const std::vector<Cell>& cells = {}, bool carriageReturns = false,
                      bool openEnd = false) {
    // Positions are not checked: cells must lie within `lines` rows of 30 columns, and `lines`
    // must be at least 1 for the pop_back below.
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(lines), std::vector<int>(30, 0));
    for (const Cell& c : cells) rows[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = c.value;
    std::string text;
    for (const auto& row : rows) {
        for (int f = 0; f < 30; ++f) {
            // A zero becomes an empty field, so a line with nothing set is 29 commas followed by
            // "0", or 29 commas alone with `openEnd`.
            const bool written = row[f] != 0 || (f == 29 && !openEnd);
            text += (written ? std::to_string(row[f]) : "") + (f < 29 ? "," : "");
        }
        text += carriageReturns ? "\r\n" : "\n";
    }
    // The last line gets no line break. With carriage returns both characters of the pair have to
    // go, newline first.
    text.pop_back();
    if (carriageReturns) text.pop_back();
    return text;
}

// Goes through the real parser, so the tests depend on its field and line rules too. "test" stands
// in for the file name.
board::IntGrid gridOf(const std::string& text) { return board::LevelFile::fromText(text, "test").grid; }

struct HeaderCase {
    const char* key;
    Cell cell;           // where the key lives
    double zeroReadsAs;  // the cell empty
};

// A key is read twice, from a file with no cell set and from one with just its own cell set, so a
// key that reads a neighbouring cell fails the second check.
TEST(LevelHeader, ZeroCellsReadAsUnusedExceptParameters) {
    const HeaderCase cases[] = {
        {"minimunNumBlockSelection", {0, 0, 3}, 0}, {"avalibleMaterials", {0, 1, 5}, 0},
        {"ornamentFrecuency", {0, 2, 8}, 0},        {"ren", {0, 3, 10}, 0},
        {"numChars", {0, 4, 6}, 0},                 {"waves", {0, 5, 2}, 0},
        {"towerHealt", {0, 6, 3}, 0},               {"moves", {0, 7, 25}, 0},
        {"c1", {0, 8, 7}, -1},                      {"c3", {0, 10, 4}, -1},
        {"c5", {0, 12, 4}, -1},                     {"prisoners", {0, 13, 2}, -1},
        {"bubbles", {0, 17, 9}, -1},                {"jails", {0, 20, 1}, -1},
        {"pup1", {0, 22, 2}, -1},                   {"pup3", {0, 24, 2}, -1},
        {"rewards", {0, 25, 3}, -1},                {"moles", {0, 26, 4}, -1},
        {"star1", {1, 0, 100}, -1},                 {"star3", {1, 2, 300}, -1},
        {"arcade", {1, 3, 1}, 0},                   {"chars", {1, 4, 5}, -1},
        {"ironclad", {1, 5, 3}, -1},                {"ringLeft", {1, 6, 5}, -1},
        {"ringRight", {1, 7, 9}, -1},               {"flyingVuvuzaDpawnCondition3", {1, 28, 2}, -1},
        {"flyingVuvuzaDpawnCondition2", {1, 29, 2}, -1}, {"clams", {2, 1, 2}, -1},
        {"c6", {2, 8, 4}, -1},                      {"c7", {2, 9, 4}, -1},
        {"bbombs", {2, 10, 1}, -1},                 {"voodieBallons", {2, 25, 1}, -1},
        {"flyingVuvuzad", {2, 28, 3}, -1},          {"flyingVuvuzaDpawnCondition1", {2, 29, 1}, -1},
    };
    // Sixteen lines make a full file: five header lines and eleven layout rows.
    const board::IntGrid empty = gridOf(levelText(16));
    for (const HeaderCase& c : cases) {
        EXPECT_EQ(LevelHeader::templateData(empty, c.key), c.zeroReadsAs) << c.key;
        const board::IntGrid filled = gridOf(levelText(16, {c.cell}));
        EXPECT_EQ(LevelHeader::templateData(filled, c.key), c.cell.value) << c.key;
    }
}

TEST(LevelHeader, ConstantsIgnoreTheFileAndUnknownKeysReadUnused) {
    // Row 0, column 3 is the cell of "ren"; its 99 must not show up in any of the constants.
    const board::IntGrid grid = gridOf(levelText(16, {{0, 3, 99}}));
    EXPECT_DOUBLE_EQ(LevelHeader::templateData(grid, "rotationSpeed"), 6.0);
    EXPECT_DOUBLE_EQ(LevelHeader::templateData(grid, "upSpeed"), 3.0);
    // Narrowed to float first, because 0.22f widened to double is not equal to the double 0.22.
    EXPECT_FLOAT_EQ(static_cast<float>(LevelHeader::templateData(grid, "npcBaseSpeed")), 0.22f);
    EXPECT_EQ(LevelHeader::templateData(grid, "col"), 30);
    // An unknown key gives the same -1 as an unused cell, so a caller cannot tell a misspelt key
    // from an absent object.
    EXPECT_EQ(LevelHeader::templateData(grid, "curtainz"), -1);
}

// A meta cell packs two numbers: the last two digits are the initial count and the digits before
// them the frequency.
struct MetaCase {
    const char* key;
    Cell cell;
    int initial;
    int frequency;
};

TEST(LevelHeader, MetaValuesSplitIntoFrequencyAndInitialCount) {
    // 305 splits into 5 and 3, 1205 into 5 and 12, and 7 has no hundreds, so its frequency is 0.
    // The sign goes to both parts, so -305 gives -5 and -3. For "bubbles", "prisoners", "moles",
    // "clams" and "bbombs" the meta cell lies one line below the value cell.
    const MetaCase cases[] = {
        {"bubbles", {1, 17, 305}, 5, 3},  {"prisoners", {1, 13, 1205}, 5, 12}, {"moles", {1, 26, 7}, 7, 0},
        {"clams", {3, 1, -305}, -5, -3},  {"randBObjects", {3, 27, 210}, 10, 2}, {"bbombs", {3, 10, 0}, -1, 0},
        {"flyingVuvuzaDpawnRate", {3, 29, 40}, 40, 0},
    };
    for (const MetaCase& c : cases) {
        const board::IntGrid grid = gridOf(levelText(16, {c.cell}));
        const int meta = LevelHeader::templateMetaData(grid, c.key);
        EXPECT_EQ(LevelHeader::initialCount(meta), c.initial) << c.key;
        EXPECT_EQ(LevelHeader::frequency(meta), c.frequency) << c.key;
    }
    // An empty meta cell: initial count -1 and frequency 0; a key without a meta cell too.
    const board::IntGrid empty = gridOf(levelText(16));
    for (const char* key : {"balls", "c1", "c6", "moves"}) {
        EXPECT_EQ(LevelHeader::initialCount(LevelHeader::templateMetaData(empty, key)), -1) << key;
        EXPECT_EQ(LevelHeader::frequency(LevelHeader::templateMetaData(empty, key)), 0) << key;
    }
}

TEST(LevelHeader, SpawnColumnsAreTheOnesOfRowFour) {
    // A 2 in row 4 does not mark its column; the marks that count below are 1.
    EXPECT_TRUE(LevelHeader::spawnColumns(gridOf(levelText(16, {{4, 3, 2}})), 30).empty());
    const std::vector<int> expected = {0, 7, 29};
    // The cells are given out of order, but the columns come back from left to right.
    EXPECT_EQ(LevelHeader::spawnColumns(gridOf(levelText(16, {{4, 29, 1}, {4, 0, 1}, {4, 7, 1}})), 30), expected);
}

struct RowCase {
    const char* name;
    int lines;
    bool carriageReturns;
    bool openEnd;
    int towerRows;     // R, spare row included
    int firstFileRow;  // lowest tower row read from the file; R when none
};

TEST(LevelHeader, FileRowsMapOntoTheTopOfTheTower) {
    // Tower row ro reads grid row 5 + R - 1 - ro. With 9 lines the last grid row is 8, so for R =
    // 11 the lowest covered row is 7; with 16 lines and R = 15 it is 4. Five lines hold just the
    // header, so firstFileRow equals R.
    const RowCase cases[] = {
        {"Full16Lines", 16, false, false, 11, 0},
        {"Full16LinesWithCarriageReturns", 16, true, false, 11, 0},
        {"CarriageReturnsAndEmptyLastFields", 16, true, true, 11, 0},
        // 29 fields a line: 464 cells over 30 columns count 15 rows.
        {"EmptyLastFieldsWithoutCarriageReturns", 16, false, true, 11, 1},
        {"TwentyLinesKeepSixteen", 20, false, false, 11, 0},
        {"ShortFileTopRowsOnly", 9, false, false, 11, 7},
        {"TallTowerShortFile", 16, false, false, 15, 4},
        {"HeaderOnly", 5, false, false, 11, 11},
    };
    for (const RowCase& c : cases) {
        std::vector<Cell> cells;
        // Marks column 2 of a layout line with 100 plus the line number, so a value read back
        // tells which line it came from. Lines past the sixteenth get no mark.
        for (int line = 5; line < std::min(c.lines, 16); ++line) cells.push_back({line, 2, 100 + line});
        const board::IntGrid grid = gridOf(levelText(c.lines, cells, c.carriageReturns, c.openEnd));
        // Taken from the parsed grid because it can differ from c.lines, as in the case whose
        // lines have 29 fields.
        const int t = LevelHeader::rowCount(grid);
        for (int ro = 0; ro < c.towerRows; ++ro) {
            const bool fromFile = ro >= c.firstFileRow;
            EXPECT_EQ(LevelHeader::validRowTemplate(t, ro, c.towerRows), fromFile) << c.name << " row " << ro;
            // The value is read just for covered rows, since the rows below them have no line in
            // the file.
            if (fromFile) {
                // Grid row 5 is the tower's top (spare) row.
                EXPECT_EQ(LevelHeader::gridData(grid, ro, 2, c.towerRows), 100 + 5 + c.towerRows - 1 - ro)
                    << c.name << " row " << ro;
            }
        }
    }
}

TEST(LevelFileNames, EndlessDrawBoundByHighestLevel) {
    // Both sides of a step are tested: 20 and 21, 60 and 61, and so on up to 750 and 751. The
    // round number still belongs to the lower bound.
    const std::pair<int, int> cases[] = {{0, 0},   {20, 0},  {21, 1},  {60, 1},  {61, 2},  {160, 2}, {161, 3},
                                         {220, 3}, {221, 4}, {700, 4}, {701, 5}, {750, 5}, {751, 6}, {5000, 6}};
    for (const auto& [maxLevel, bound] : cases) {
        EXPECT_EQ(board::LevelFileNames::endlessDrawBound(maxLevel), bound) << maxLevel;
    }
}

TEST(LevelFileNames, NamesByRulesAndMap) {
    using board::LevelFileNames;
    using board::MapMode;
    // The first argument picks the td or tc prefix, the map adds nothing, "se" or "dlc", and the
    // level number comes last.
    EXPECT_EQ(LevelFileNames::levelFile(false, MapMode::Main, 7), "TowerTemplates/td1 - 7");
    EXPECT_EQ(LevelFileNames::levelFile(false, MapMode::SpecialEvent, 3), "TowerTemplates/tdse1 - 3");
    EXPECT_EQ(LevelFileNames::levelFile(false, MapMode::Bonus, 12), "TowerTemplates/tddlc1 - 12");
    EXPECT_EQ(LevelFileNames::levelFile(true, MapMode::Main, 7), "TowerTemplates/tc1 - 7");
    EXPECT_EQ(LevelFileNames::levelFile(true, MapMode::SpecialEvent, 7), "TowerTemplates/tcse1 - 7");
    EXPECT_EQ(LevelFileNames::levelFile(true, MapMode::Bonus, 7), "TowerTemplates/tcdlc1 - 7");
    // Both flags set at once give the special event.
    EXPECT_EQ(board::mapModeOf(true, true), MapMode::SpecialEvent);
    EXPECT_EQ(LevelFileNames::alternateLayout(7), "TowerTemplates/td1 - 7b");
    EXPECT_EQ(LevelFileNames::endlessVariant(10000, 0), "TowerTemplates/td1 - 10000");
    // Variant 0 adds no letter and 6 adds the sixth one, f. These are the ends of the range
    // endlessDrawBound returns above.
    EXPECT_EQ(LevelFileNames::endlessVariant(10000, 6), "TowerTemplates/td1 - 10000f");
    EXPECT_EQ(LevelFileNames::starFile(MapMode::Bonus), "TowerTemplates/starsdlc");
}

class LevelFileLog : public testing_support::EngineTest {};

TEST_F(LevelFileLog, NonIntegerCellReadsZeroAndNamesFileRowAndColumn) {
    // "x5" is rejected whole and not read as 5. Parsing goes on, so the 6 after it keeps its place
    // in column 2, and the message counts rows and columns from 0.
    const board::LevelFile file = board::LevelFile::fromText("1,2,3\n4,x5,6", "TowerTemplates/td1 - 9");
    EXPECT_EQ(file.grid.at(1, 1), 0);
    EXPECT_EQ(file.grid.at(1, 2), 6);
    EXPECT_TRUE(log_.contains("\"TowerTemplates/td1 - 9\": cell at row 1, column 1 is not an integer"));
}

}  // namespace
