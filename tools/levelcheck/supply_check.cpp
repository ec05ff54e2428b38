/*
 * Compares the goals of a level grid with what its cells, waves, start counts and drops can
 * supply, and returns a fault for each shortfall, along with faults for waves and drops that bring
 * nothing. The grid's cells are tallied once, under goal keys and under obstacle codes, and the
 * later checks read those tallies. Drops are worked out before the obstacle goals, since a goal
 * whose objects a flying enemy drops is excused from the count. Where a source has no fixed total,
 * such as a refill or a box, the comparison is skipped.
 */
#include "levelcheck/supply_check.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "board/cell_code.h"
#include "board/level_header.h"
#include "game/goal_keys.h"
#include "levelcheck/cell_codes.h"
#include "levelcheck/header_reads.h"

namespace levelcheck {
namespace {

using board::LevelHeader;

constexpr int kIceGeneratorCode = 91;
// Below this a flying enemy's drop rate reads as 2: a drop every second move.
constexpr int kLowestDropRate = 3;

// The goal key an obstacle code's object counts toward ("" for none), as the placement
// reads the code: the ice digit wins over most conditions.
std::string goalOfCode(int code) {
    const board::CellCode cell = board::decodeCellCode(code, 1);
    if (code == 99 || code == 98) return "";
    const int cond = cell.placesCondition ? cell.condition : 0;
    // A final digit 9 stands for ice unless the decoded condition is listed here, where the code
    // keeps its own kind.
    const bool keepsDigitNine = cond == 1 || cond == 2 || cond == 3 || cond == 8 || cond == 51 || cond == 52 || cond == 56;
    // Of the codes from 100 up, these ranges let just 119, 149 and 329 count as ice; 219, say,
    // ends in 9 too but goes on to the table.
    const bool randomRange = (code >= 110 && code <= 119) || (code >= 140 && code <= 149) || (code >= 320 && code <= 329);
    if (code % 10 == 9 && !keepsDigitNine && (code < 100 || randomRange)) return "ices";
    static const std::map<int, std::string> kinds = {
        {1, "bubbles"},      {2, "legos"},       {3, "colorLegos"}, {4, "jails"},        {6, "prisoners"},
        {7, "moneyBoxs"},    {8, "balls"},       {11, "bbombs"},    {12, "bchameleons"}, {13, "randBlocks"},
        {14, "randObjects"}, {15, "toasters"},   {16, "poolColors"}, {18, "voodieJails"}, {20, "sewingMachines"},
        {21, "sandClocks"},  {22, "secuencers"}, {23, "magnets"},   {24, "matchers"},    {25, "ballons"},
        {26, "laserManuals"}, {31, "randomSecuencers"}, {32, "randBObjects"}, {33, "flyingVuvuzad"},
        {37, "rewards"},     {46, "laserManuals"}, {51, "moles"},   {52, "clams"},       {53, "targets"},
        {55, "ufos"},        {56, "curtains"},   {57, "honeyCombs"}, {58, "lightSeries"}};
    // A condition absent from the table gives "", which countCells leaves out of the tally and
    // placesObject treats as placing nothing.
    const auto it = kinds.find(cond);
    return it == kinds.end() ? "" : it->second;
}

// Whether a code places anything at all (a drop that names no placement leaves the pillow as it is).
bool placesObject(int code) {
    // Of the codes up to 9, 9 is the one that places something. Larger codes must pass all three
    // tests below: a placed condition, a goal key and a known description.
    if (code <= 9) return code == 9;
    const board::CellCode cell = board::decodeCellCode(code, 1);
    return cell.placesCondition && !goalOfCode(code).empty() &&
           CellCodes::describe(code, 1).known;
}

// Kinds that something besides their cells and start count keeps bringing.
bool spreads(std::string_view goal, const std::map<int, int>& conditions) {
    auto has = [&conditions](int cond) { return conditions.count(cond) != 0; };
    // countCells files ice generators under 91 itself, while its other keys are a code divided by
    // ten, so the 27 below means the codes 270 to 279.
    if (goal == "ices") return has(kIceGeneratorCode);
    if (goal == "ballons") return has(27);
    if (goal == "jellys") return true;  // jelly spreads from any jelly
    return false;
}

struct Supply {
    std::map<std::string, int> cells;  // goal key -> objects placed by cells
    std::map<int, int> conditions;     // obstacle code -> cells; ice generators under their cell code 91
};

Supply countCells(const board::IntGrid& grid, int towerRows, int rowCountTmp) {
    Supply s;
    for (int r = 0; r < towerRows; ++r) {
        if (!LevelHeader::validRowTemplate(rowCountTmp, r, towerRows)) continue;
        for (int c = 0; c < LevelHeader::TowerColumns; ++c) {
            const int code = LevelHeader::gridData(grid, r, c, towerRows);
            const std::string goal = goalOfCode(code);
            if (!goal.empty()) ++s.cells[goal];
            // A generator cell counts twice: under 91 here, where spreads looks for it, and under
            // 9 on the next line, as 91 / 10 is 9.
            if (code == kIceGeneratorCode) ++s.conditions[kIceGeneratorCode];
            if (code >= 10) ++s.conditions[code / 10];
        }
    }
    return s;
}

std::string n(int v) { return std::to_string(v); }

}  // namespace

std::vector<Fault> SupplyCheck::faults(const board::IntGrid& grid, int towerRows, int rowCountTmp) {
    std::vector<Fault> out;
    const Supply supply = countCells(grid, towerRows, rowCountTmp);
    auto cellsOf = [&supply](const std::string& key) {
        const auto it = supply.cells.find(key);
        return it == supply.cells.end() ? 0 : it->second;
    };
    const std::vector<int> spawnColumns = LevelHeader::spawnColumns(grid, LevelHeader::TowerColumns);
    const int numChars = intKey(grid, "numChars");
    const int waves = intKey(grid, "waves");
    const int spawners = static_cast<int>(spawnColumns.size());

    // Invaders: a wave is numChars / waves invaders on the bottom row, or one per spawn
    // column; waves follow one another while invaders are left to come.
    int perWave = 0;
    // Spawn columns take precedence: with three of them a wave is three invaders, whatever "waves"
    // says.
    if (spawners > 0) {
        perWave = spawners;
    } else if (numChars > 0 && waves < 1) {
        out.push_back({"no-spawn", "\"numChars\" " + n(numChars) + " with no spawn column and \"waves\" " + n(waves) +
                                       ": no invader ever spawns"});
    } else if (waves >= 1 && numChars / waves < 1) {
        // This is integer division: 5 invaders in 8 waves gives 0 per wave.
        out.push_back({"empty-wave", "\"numChars\" " + n(numChars) + " in " + n(waves) +
                                         " waves and no spawn column: numChars / waves is 0, so a wave holds no invader"});
    } else if (numChars > 0) {
        perWave = numChars / waves;
    }
    // Boxes count as a possible source of other objects, so one box, or a refill of them, switches
    // off the "chars" check and the counted goals further down.
    const bool boxes = cellsOf("randObjects") + cellsOf("randBObjects") + startCount(grid, "randObjects") +
                           startCount(grid, "randBObjects") > 0 ||
                       refillFrequency(grid, "randObjects") > 0 || refillFrequency(grid, "randBObjects") > 0;
    const int charsGoal = intKey(grid, "chars");
    if (charsGoal > 0 && refillFrequency(grid, "voodieJails") <= 0 && !boxes) {
        // Rounds up to whole waves, since a wave starts while invaders are left: 20 in 3 waves
        // gives 6 per wave, then (20 + 5) / 6 = 4 waves and 24 invaders. A perWave of 0 brings
        // none and must not reach the division.
        const int fromWaves = perWave > 0 ? (numChars + perWave - 1) / perWave * perWave : 0;
        const int fromJails = cellsOf("voodieJails") + startCount(grid, "voodieJails");
        if (charsGoal > fromWaves + fromJails) {
            out.push_back({"chars-goal", "the \"chars\" goal " + n(charsGoal) + " is above the " + n(fromWaves) +
                                             " invaders the waves bring and the " + n(fromJails) +
                                             " the voodoo jails hold"});
        }
    }

    // Flying enemies and what they drop.
    const int flying = cellsOf("flyingVuvuzad") + startCount(grid, "flyingVuvuzad");
    const int flyingGoal = intKey(grid, "flyingVuvuzad");
    // Of the two box kinds, randBObjects alone lifts this check; a goal equal to the supply
    // passes.
    if (flyingGoal > flying && !(cellsOf("randBObjects") + startCount(grid, "randBObjects") > 0 ||
                                 refillFrequency(grid, "randBObjects") > 0)) {
        out.push_back({"flying-goal", "the \"flyingVuvuzad\" goal " + n(flyingGoal) + " is above the " + n(flying) +
                                          " flying enemies the level brings"});
    }
    // Serves as a set of goal keys. Obstacle goals found in it are not counted below, because
    // drops repeat and have no fixed total.
    std::map<std::string, bool> dropped;
    if (flying > 0) {
        for (const char* key : {"flyingVuvuzaDpawnCondition1", "flyingVuvuzaDpawnCondition2", "flyingVuvuzaDpawnCondition3"}) {
            const int code = intKey(grid, key);
            // Zero or a negative value marks an unused drop slot and is no fault.
            if (code <= 0) continue;
            if (!placesObject(code)) {
                out.push_back({"drop-code", "\"" + std::string(key) + "\" " + n(code) +
                                                " names no placement: the flying enemy's drop would leave the pillow as it is"});
            } else {
                dropped[goalOfCode(code)] = true;
            }
        }
        const int rate = LevelHeader::initialCount(LevelHeader::templateMetaData(grid, "flyingVuvuzaDpawnRate"), kMetaDivisor);
        // Without a drop code the enemy drops nothing, whatever its rate.
        if (!dropped.empty() && rate < kLowestDropRate) {
            out.push_back({"drop-rate", "\"flyingVuvuzaDpawnRate\" " + n(rate) + " is below " + n(kLowestDropRate) +
                                            ": the flying enemy reads it as 2 and drops every second move"});
        }
    }

    // Obstacle goals against their cells and start counts, when nothing else brings more.
    for (const game::GoalKey& goal : game::kGoalKeys) {
        const std::string key(goal.fileKey);
        const int value = intKey(grid, key);
        if (value <= 0) continue;
        if (key == "voodieBallons") {
            out.push_back({"voodoo-balloon-goal", "a \"voodieBallons\" goal of " + n(value) +
                                                      ": no goal slot shows it and nothing lowers it, so the level is never won"});
            continue;
        }
        if (key == "targets") {
            // The test is for the presence of a target, not the number: a goal of 10 with one
            // target cell passes.
            if (cellsOf("targets") == 0 && refillFrequency(grid, "targets") <= 0) {
                out.push_back({"targets-none", "a \"targets\" goal of " + n(value) +
                                                   " with no target cell and no target refill"});
            }
            continue;
        }
        // Colours, power-ups, invaders and per-hit goals have sources of their own.
        if (key.rfind("c", 0) == 0 && key.size() == 2) continue;
        if (key.rfind("pup", 0) == 0 || key == "chars" || key == "flyingVuvuzad" || key == "sewingMachines" ||
            key == "rewards" || key == "jellys") {
            continue;
        }
        // Each of these can bring objects without a fixed total, so no shortfall can be proved.
        if (refillFrequency(grid, key) > 0 || boxes || dropped.count(key) != 0 || spreads(key, supply.conditions)) continue;
        // With 8 cells and a start count of 3, a goal of 11 passes and 12 is a fault.
        const int have = cellsOf(key) + startCount(grid, key);
        if (value > have) {
            out.push_back({"goal-above-supply", "the \"" + key + "\" goal " + n(value) + " is above the " + n(have) +
                                                    " the level brings (cells and start count), and nothing else brings more"});
        }
    }
    return out;
}

}  // namespace levelcheck
