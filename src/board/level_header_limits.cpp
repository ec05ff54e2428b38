#include "board/level_header_limits.h"

#include <algorithm>

#include "board/level_header.h"
#include "game/goal_keys.h"

namespace board {
namespace {

std::string outside(std::string_view key, long long value, long long min, long long max, std::string_view why) {
    return "\"" + std::string(key) + "\" " + std::to_string(value) + " is outside " + std::to_string(min) + " to " +
           std::to_string(max) + (why.empty() ? "" : " (" + std::string(why) + ")");
}

}  // namespace

const std::vector<LevelHeaderLimits::Range>& LevelHeaderLimits::ranges() {
    static const std::vector<Range> table = {
        {"minimunNumBlockSelection", 1, 330, "the smallest group a tap blasts; at most the tower's \"ren\" x 30 pillows"},
        {"avalibleMaterials", 2, 7, "pillow colours of the level scene"},
        {"ornamentFrecuency", MinOrnamentSpacing, MaxCount, "cells between ornaments; 0 for none"},
        {"ren", 1, 10, "playable rows; the tower adds a spare row on top"},
        {"numChars", 0, MaxCharacters, "characters of the level"},
        {"waves", 0, MaxWaves, "character waves"},
        {"towerHealt", 1, MaxTowerHealth, "characters that may reach the top; 0 only on conquer levels"},
        {"moves", 1, MaxCount, "moves of the level; 0 only on arcade levels"},
        {"arcade", 0, 2, "0 a normal level, 1 and 2 the arcade modes"},
        {"alternatePlays", 0, MaxAlternatePlays, "first starts that play an alternate layout (row 3, field 1)"},
    };
    return table;
}

std::vector<LevelHeaderLimits::Fault> LevelHeaderLimits::faults(const IntGrid& grid, bool conquer, int tallestTower,
                                                                int colours, bool designRules) {
    std::vector<Fault> found;
    const auto raw = [&](std::string_view key) { return static_cast<long long>(LevelHeader::templateData(grid, key)); };
    const long long ren = raw("ren");
    // As the controller takes it: outside 0 to 2 a normal level.
    const long long stored = raw("arcade");
    const long long arcade = stored < 0 || stored > 2 ? 0 : stored;
    for (const Range& r : ranges()) {
        long long min = r.min;
        long long max = r.max;
        const long long value = r.key == "alternatePlays" ? grid.at(2, 0) : raw(r.key);
        // A level start reads a stored arcade mode outside its range as a normal level and
        // builds a tower of any height the stock fills; only the checker holds those to it.
        if (!designRules && r.key == "arcade") continue;
        if (r.key == "ren") max = designRules ? tallestTower - 1 : MaxCount;
        if (r.key == "avalibleMaterials") max = colours;
        if (r.key == "minimunNumBlockSelection" && ren >= 1 && ren * LevelHeader::TowerColumns < max) {
            max = ren * LevelHeader::TowerColumns;
        }
        if (r.key == "ornamentFrecuency" && value == 0) continue;
        if (r.key == "towerHealt" && conquer) min = 0;
        // A Conquer level has no move limit: its start reads no "moves".
        if (r.key == "moves" && conquer) continue;
        if (r.key == "moves" && arcade != 0) min = 0;
        const bool mendedLow = r.key == "moves" || r.key == "towerHealt" || r.key == "minimunNumBlockSelection" ||
                               r.key == "avalibleMaterials" || r.key == "ren";
        if (!designRules && mendedLow) min = std::min<long long>(min, 0);
        if (value < min || value > max) found.push_back({std::string(r.key), outside(r.key, value, min, max, r.meaning)});
    }
    // An arcade level reads the goal cells of its refill kinds as the steps of their
    // frequencies, and a step below 0 makes the kind come less often.
    std::vector<LevelHeader::CellPosition> intervals;
    if (arcade != 0) {
        for (std::string_view key : game::kArcadeIntervalKeys) {
            if (const auto cell = LevelHeader::dataCell(key)) intervals.push_back(*cell);
        }
    }
    auto isInterval = [&intervals](int row, int column) {
        return std::any_of(intervals.begin(), intervals.end(),
                           [&](const LevelHeader::CellPosition& p) { return p.row == row && p.column == column; });
    };
    // Every other header cell (goals, objects and their meta values) as stored. The keys
    // above stand in line 1, fields 1 to 8, line 2, field 4, and line 3, field 1.
    for (int row = 0; row < LevelHeader::ReservedRows - 1; ++row) {
        for (int column = 0; column < LevelHeader::TowerColumns; ++column) {
            if ((row == 0 && column < 8) || (row == 1 && column == 3) || (row == 2 && column == 0)) continue;
            const int value = grid.at(row, column);
            const int lowest = isInterval(row, column) ? -MaxCount : 0;
            if (value < lowest || value > MaxCount) {
                found.push_back({"", "header line " + std::to_string(row + 1) + ", field " + std::to_string(column + 1) +
                                         " holds " + std::to_string(value) + ", outside " + std::to_string(lowest) +
                                         " to " + std::to_string(MaxCount) + " (the counts the game keeps exact)"});
            }
        }
    }
    return found;
}

}  // namespace board
