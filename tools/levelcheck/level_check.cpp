/*
 * Checks the text of a level or star file and builds a JSON report from it. The file name picks
 * the branch. Each branch first examines raw lines and fields, then lets the board code turn them
 * into numbers and tests those values against each other. Faults gather in a FaultList that limits
 * repeats, while a LogCollector records what the decoding logs. Both are emptied into the report
 * at the end, and the file counts as valid only when no fault was found.
 */
#include "levelcheck/level_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "board/csv_reader.h"
#include "board/grid_conversion.h"
#include "board/level_file.h"
#include "board/level_header.h"
#include "board/level_header_limits.h"
#include "engine/core/log.h"
#include "game/goal_keys.h"
#include "levelcheck/cell_codes.h"
#include "levelcheck/endless_end_check.h"
#include "levelcheck/header_keys.h"
#include "levelcheck/supply_check.h"
#include "levelcheck/text_lines.h"
#include "levelcheck/utf8_text.h"

namespace levelcheck {
namespace {

using board::LevelHeader;
using Json = nlohmann::ordered_json;

constexpr int kFieldsPerLine = LevelHeader::TowerColumns;
constexpr int kMostGoals = 4;
// The file only ever covers the top rows, so the listing stops after this many.
constexpr int kMostRowsListed = 64;
// Caps the tower height at 1,048,576 rows, which also bounds the row loops of the checks that
// receive it.
constexpr long long kTallestRowsDecoded = 1 << 20;
// A file full of bad cells would bury the other faults; past this many of one kind the
// rest are counted in one line.
constexpr int kFaultsShownPerKind = 5;

// Collects faults, keeping at most a few of each kind.
class FaultList {
public:
    // A new id starts at 0 in the map. Counting goes on after the limit, because finish needs the
    // full total.
    void add(const std::string& id, const std::string& message) {
        int& seen = perKind_[id];
        ++seen;
        if (seen <= kFaultsShownPerKind) faults_.push_back({id, message});
    }
    // Call this once, after the last add, since it moves the list out. Seven faults of one kind
    // give five messages and "and 2 more of this kind"; these closing lines follow the other
    // faults, sorted by id.
    std::vector<Fault> finish() {
        for (const auto& [id, seen] : perKind_) {
            if (seen > kFaultsShownPerKind) {
                faults_.push_back({id, "and " + std::to_string(seen - kFaultsShownPerKind) + " more of this kind"});
            }
        }
        return std::move(faults_);
    }

private:
    std::vector<Fault> faults_;
    std::map<std::string, int> perKind_;
};

// Keeps the lines the game logs while a file is decoded, for the report.
class LogCollector {
public:
    // The sink writes to lines_ through this, so lines_ is declared before id_ and exists before
    // the sink is registered. The object must not be copied or moved, and the destructor has to
    // remove the sink before the vector goes.
    LogCollector()
        : id_(engine::Log::addSink([this](engine::LogLevel level, const std::string& line) {
              lines_.push_back(std::string(engine::toString(level)) + ": " + line);
          })) {}
    ~LogCollector() { engine::Log::removeSink(id_); }
    LogCollector(const LogCollector&) = delete;
    LogCollector& operator=(const LogCollector&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int id_;
};

// Drops folder and extension: "levels/tc12.csv" gives "tc12".
std::string baseName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::string lineName(std::size_t index) { return "line " + std::to_string(index + 1); }

// A tower cell and the file line it stands on.
std::string cellName(int row, int column, int towerRows) {
    return "tower row " + std::to_string(row) + ", column " + std::to_string(column) + " (" +
           lineName(static_cast<std::size_t>(LevelHeader::ReservedRows + towerRows - 1 - row)) + ")";
}

// Every field that holds text must be a decimal integer; empty fields read as 0.
void checkIntegers(const board::StringGrid& cells, std::size_t lineCount, int fieldsToCheck, FaultList& faults) {
    for (std::size_t y = 0; y < lineCount; ++y) {
        // Stops at the shorter of the two widths, so a short line is not read past its end.
        // StringGrid::at takes the column first, while IntGrid::at takes the row first.
        const int width = std::min(fieldsToCheck, cells.fieldsIn(static_cast<int>(y)));
        for (int x = 0; x < width; ++x) {
            const auto& cell = cells.at(x, static_cast<int>(y));
            if (!cell || cell->empty() || board::GridConversion::parseInt(*cell)) continue;
            faults.add("not-integer", lineName(y) + ", field " + std::to_string(x + 1) + " holds \"" + *cell +
                                          "\", which is not an integer (the game reads it as 0)");
        }
    }
}

// The fault names kept from before the range table, so scripts that grep for them still work.
std::string headerFaultId(const std::string& key) {
    if (key == "ren") return "tower-height";
    if (key == "towerHealt") return "tower-health";
    if (key == "moves") return "moves";
    if (key == "minimunNumBlockSelection") return "min-group";
    if (key == "avalibleMaterials") return "colours";
    return "header-range";
}

// Bytes that are not UTF-8 (a spreadsheet's Latin-1 export, say), in the text or the name.
void checkUtf8(const std::vector<std::string_view>& lines, const std::string& path, FaultList& faults) {
    for (std::size_t y = 0; y < lines.size(); ++y) {
        const std::size_t at = firstInvalidUtf8(lines[y]);
        if (at == std::string_view::npos) continue;
        // Quotes at most eight bytes from the first bad one, and only the first bad place of a
        // line is named. The bytes are escaped so that the message itself is valid UTF-8.
        faults.add("not-utf8", lineName(y) + " holds bytes that are not UTF-8 (\"" + escapeInvalidUtf8(lines[y].substr(at, 8)) +
                                   "\" at byte " + std::to_string(at + 1) + "); save the file as UTF-8");
    }
    if (firstInvalidUtf8(path) != std::string::npos) {
        faults.add("not-utf8", "the file name \"" + escapeInvalidUtf8(path) + "\" holds bytes that are not UTF-8");
    }
}

// The cast cuts a fractional value towards zero.
int intKey(const board::IntGrid& grid, std::string_view key) {
    return static_cast<int>(LevelHeader::templateData(grid, key));
}

Json headerJson(const board::IntGrid& grid) {
    Json header = Json::object();
    for (std::string_view key : kTemplateKeys) {
        const double value = LevelHeader::templateData(grid, key);
        // These three keep their fraction in the report; the other keys are written as whole
        // numbers.
        if (key == "rotationSpeed" || key == "upSpeed" || key == "npcBaseSpeed") {
            header[std::string(key)] = value;
        } else {
            header[std::string(key)] = static_cast<int>(value);
        }
    }
    return header;
}

Json metaJson(const board::IntGrid& grid) {
    Json meta = Json::object();
    for (std::string_view key : kMetaKeys) {
        const int value = LevelHeader::templateMetaData(grid, key);
        meta[std::string(key)] = {{"meta", value},
                                  {"initial", LevelHeader::initialCount(value)},
                                  {"frequency", LevelHeader::frequency(value)}};
    }
    return meta;
}

}  // namespace

// rfind with position 0 matches only at the start of the name, so "stars2" counts and "mystars"
// does not. The match is case-sensitive.
bool LevelCheck::isStarFile(const std::string& path) { return baseName(path).rfind("stars", 0) == 0; }

bool LevelCheck::isConquerFile(const std::string& path) { return baseName(path).rfind("tc", 0) == 0; }

Json LevelCheck::faultsJson(const std::vector<Fault>& faults) {
    Json list = Json::array();
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    for (const Fault& f : faults) list.push_back({{"fault", f.id}, {"message", f.message}});
    return list;
}

// Only the name decides the kind of file; the text is not consulted. Star files have no use for
// the scene limits.
Report LevelCheck::check(std::string_view text, const std::string& path, const SceneLimits& limits) {
    return isStarFile(path) ? checkStars(text, path) : checkLevel(text, path, limits);
}

Report LevelCheck::checkLevel(std::string_view text, const std::string& path, const SceneLimits& limits) {
    Report report;
    FaultList faults;
    // Must exist before any decoding starts, or the lines logged by then would be absent from the
    // report.
    LogCollector log;
    const bool conquer = isConquerFile(path);

    // The text as lines and fields, before the game turns it into numbers.
    const std::vector<std::string_view> lines = textLines(text);
    for (std::size_t y = 0; y < lines.size(); ++y) {
        // Decided line by line, so a file that mixes both line endings can still pass.
        const bool carriageReturn = !lines[y].empty() && lines[y].back() == '\r';
        const int expected = kFieldsPerLine + (carriageReturn ? 1 : 0);
        const int got = static_cast<int>(board::CSVReader::splitLine(lines[y]).size());
        if (got != expected) {
            faults.add("field-count", lineName(y) + " has " + std::to_string(got) + " fields; a level line has " +
                                          std::to_string(kFieldsPerLine) + " (" + std::to_string(kFieldsPerLine + 1) +
                                          " when it ends with a carriage return)");
        }
    }
    checkUtf8(lines, path, faults);
    const board::StringGrid cells = board::CSVReader::readCSV(text);
    checkIntegers(cells, lines.size(), cells.fieldCount(), faults);

    // The game's own reading of the file.
    const board::LevelFile file = board::LevelFile::fromText(text, baseName(path));
    const board::IntGrid& grid = file.grid;
    const int ren = intKey(grid, "ren");
    // Any "ren" is reported without overflow; the accessors get a height they can add to.
    const long long wantedRows = static_cast<long long>(ren) + 1;
    // A "ren" of 2147483647 wants 2147483648 rows, which fits only the wider type, and is cut to
    // the cap. A "ren" of -5 gives 0 rows, so the tower loops do not run.
    const int towerRows = static_cast<int>(std::clamp(wantedRows, 0LL, kTallestRowsDecoded));
    const int rowCountTmp = LevelHeader::rowCount(grid);
    const int colours = intKey(grid, "avalibleMaterials");
    const int arcade = intKey(grid, "arcade");
    // As the controller takes it: above 2 (and below 0) a normal level.
    const int arcadeMode = (arcade < 0 || arcade > 2) ? 0 : arcade;

    const int gridRows = std::max(0, static_cast<int>(lines.size()) - LevelHeader::ReservedRows);
    // A file shorter than the header gets this message alone, not a second one about tower rows.
    // Otherwise the uncapped count is compared: "ren" 9 needs 10 tower rows, so 15 lines in total.
    if (static_cast<int>(lines.size()) < LevelHeader::ReservedRows) {
        faults.add("grid-rows", "the file has " + std::to_string(lines.size()) +
                                    " lines, fewer than the five header lines a level starts with");
    } else if (gridRows != wantedRows) {
        faults.add("grid-rows", "the file has " + std::to_string(gridRows) + " tower rows but \"ren\" " +
                                    std::to_string(ren) + " needs " + std::to_string(wantedRows) +
                                    " (its playable rows and the hidden spare row on top)");
    }
    // Every header value against the range the game plays (the checker's table in the README).
    for (const board::LevelHeaderLimits::Fault& fault : board::LevelHeaderLimits::faults(grid, conquer, limits.tallestTower, limits.colours)) {
        faults.add(headerFaultId(fault.key), fault.message);
    }

    // A Conquer level's climbers stand on the wall at its start: numChars / waves of them,
    // the first on the bottom row, climber i on row i + 1 over a ledge opened for it.
    if (conquer) {
        const int climbers = intKey(grid, "numChars");
        const int waves = intKey(grid, "waves");
        if (climbers < 1) {
            faults.add("climbers", "\"numChars\" " + std::to_string(climbers) +
                                       ": a Conquer level needs at least one climber, or it is lost at once");
        }
        if (waves < 1) {
            faults.add("waves", "\"waves\" " + std::to_string(waves) +
                                    ": a Conquer level needs at least one wave (its wall holds numChars / waves climbers)");
        }
        // Both values must be positive here, since waves is the divisor below and each bad value
        // has already been reported.
        if (climbers >= 1 && waves >= 1) {
            const int wall = climbers / waves;
            // With 12 climbers in 3 waves the wall holds 4: the first on row 0, the others on rows
            // 2, 3 and 4. The last row is therefore 4 and "ren" must be at least 5. A lone climber
            // stays on row 0.
            const int lastRow = wall == 1 ? 0 : wall;
            // Integer division makes 2 climbers in 3 waves a wall of 0. This comes first because
            // lastRow would then be 0 and could pass the height test.
            if (wall < 1) {
                faults.add("wall-empty", std::to_string(climbers) + " climbers in " + std::to_string(waves) +
                                             " waves put no climber on the wall (numChars / waves is 0)");
            } else if (lastRow >= ren) {
                faults.add("wall-height", std::to_string(wall) + " climbers on the wall: the last would stand on row " +
                                              std::to_string(lastRow) + ", at or above the spare row of a tower of " +
                                              std::to_string(ren) + " playable rows (at most \"ren\" - 1 climbers)");
            }
        }
    }

    // The tower as the build will fill it, top row first; rows the file leaves out get
    // random pillows.
    std::set<int> coloursUsed;
    // Indexes start at 0 here, so 4 colours give 0 to 3, never beyond what the scene has. Cells
    // that name a colour add theirs below, which can bring in one above the level's own count.
    for (int c = 0; c < std::min(colours, limits.colours); ++c) coloursUsed.insert(c);
    Json tower = Json::array();
    // Starts at the spare row and goes down at most 64 rows. Rows below that are neither listed
    // nor checked for bad codes.
    for (int r = towerRows - 1; r >= std::max(0, towerRows - kMostRowsListed); --r) {
        Json row = {{"row", r}, {"spare", r == towerRows - 1}};
        if (!LevelHeader::validRowTemplate(rowCountTmp, r, towerRows)) {
            // Null marks a row the file does not cover, as distinct from a list of codes. Skipping
            // it here also keeps its cells out of the code checks.
            row["cells"] = nullptr;
            tower.push_back(std::move(row));
            continue;
        }
        Json codes = Json::array();
        for (int c = 0; c < LevelHeader::TowerColumns; ++c) {
            const int code = LevelHeader::gridData(grid, r, c, towerRows);
            codes.push_back(code);
            const CellMeaning meaning = CellCodes::describe(code, limits.colours);
            if (!meaning.known) {
                faults.add("unknown-cell", cellName(r, c, towerRows) + " holds code " + std::to_string(code) +
                                               ", which names nothing the game places");
            } else if (meaning.colour >= 0) {
                coloursUsed.insert(meaning.colour);
            }
            // Both sides count from 1: in a level of 4 colours, code 44 passes and code 45 is a
            // fault.
            if (const int forced = CellCodes::forcedColour(code); forced > colours) {
                faults.add("forced-colour", cellName(r, c, towerRows) + " holds code " + std::to_string(code) +
                                                ": an obstacle of colour " + std::to_string(forced) +
                                                ", above the level's " + std::to_string(colours) +
                                                " colours, so no group can hit it");
            }
        }
        row["cells"] = std::move(codes);
        tower.push_back(std::move(row));
    }

    // Rings turn playable rows: a mask bit for the spare row or above turns nothing a player
    // can play (and, past the tower, finds no pillow).
    for (const char* key : {"ringLeft", "ringRight"}) {
        const int mask = intKey(grid, key);
        // A mask of 0 or less is skipped, so the shifts below work on a positive value whose
        // highest possible bit is 30.
        if (mask < 1) continue;
        // Begins at the spare row. With "ren" 9, mask 511 sets only bits 0 to 8 and passes, while
        // 512 sets bit 9 and is reported.
        for (int bit = std::max(0, ren); bit < 31; ++bit) {
            if (((mask >> bit) & 1) == 0) continue;
            faults.add("ring-row", "\"" + std::string(key) + "\" " + std::to_string(mask) + " sets the bit of row " +
                                       std::to_string(bit) + ", the spare row or above it; rings turn rows 0 to " +
                                       std::to_string(ren - 1));
        }
    }

    if (!conquer) {
        if (const auto endless = EndlessEndCheck::fault(grid, towerRows, rowCountTmp)) faults.add(endless->id, endless->message);
    }

    // Goals as a normal level start loads them; arcade levels clear them.
    Json goals = Json::object();
    // The list goes into the report for arcade levels too; only the checks on it depend on the
    // mode.
    for (const game::GoalKey& goal : game::kGoalKeys) {
        const int value = intKey(grid, goal.fileKey);
        if (value > 0) goals[std::string(goal.key)] = value;
    }
    if (arcadeMode == 0) {
        // Conquer levels may have no goals, so this test and the supply check below leave them
        // out.
        if (!conquer && goals.empty()) {
            faults.add("no-goal", "no goal is above 0, so the level is won at its first end test");
        }
        if (static_cast<int>(goals.size()) > kMostGoals) {
            faults.add("too-many-goals", std::to_string(goals.size()) + " goals; the goal panel shows at most " +
                                             std::to_string(kMostGoals));
        }
        if (!conquer) {
            for (const Fault& f : SupplyCheck::faults(grid, towerRows, rowCountTmp)) faults.add(f.id, f.message);
        }
        for (int n = 1; n <= 7; ++n) {
            const std::string key = "color" + std::to_string(n);
            // Goal names count from 1 and the set from 0: "color6" needs index 5, either from the
            // level's colour count or from a cell that names it.
            if (goals.contains(key) && coloursUsed.count(n - 1) == 0) {
                faults.add("unused-colour-goal", "goal \"c" + std::to_string(n) + "\" asks for colour " +
                                                     std::to_string(n) + ", which the level does not use");
            }
        }
    }

    // No fault may be added after this point. The "valid" flag and the fault list are both taken
    // from the result.
    report.faults = faults.finish();
    Json& j = report.json;
    j["file"] = path;
    j["kind"] = "level";
    j["family"] = conquer ? "conquer" : "defend";
    j["valid"] = report.faults.empty();
    j["faults"] = faultsJson(report.faults);
    j["header"] = headerJson(grid);
    j["meta"] = metaJson(grid);
    j["alternatePlays"] = grid.at(2, 0);
    j["arcadeMode"] = arcadeMode;
    j["goals"] = std::move(goals);
    j["spawnColumns"] = LevelHeader::spawnColumns(grid, LevelHeader::TowerColumns);
    j["rowCountTmp"] = rowCountTmp;
    // The uncapped height, so it can be larger than the number of rows in "tower", and even
    // negative for a bad "ren".
    j["towerRows"] = wantedRows;
    j["tower"] = std::move(tower);
    j["log"] = log.lines();
    return report;
}

Report LevelCheck::checkStars(std::string_view text, const std::string& path) {
    Report report;
    FaultList faults;
    LogCollector log;

    const std::vector<std::string_view> lines = textLines(text);
    // Remembers which lines have three thresholds, so the order and size tests below skip the
    // short ones.
    std::vector<bool> complete(lines.size(), true);
    for (std::size_t y = 0; y < lines.size(); ++y) {
        const int got = static_cast<int>(board::CSVReader::splitLine(lines[y]).size());
        if (got < 3) {
            complete[y] = false;
            faults.add("star-fields", lineName(y) + " has " + std::to_string(got) +
                                          " fields; a star line needs the three thresholds");
        }
    }
    checkUtf8(lines, path, faults);
    const board::StringGrid cells = board::CSVReader::readCSV(text);
    // Only the three thresholds have to be integers; later fields may hold a mark in any form.
    checkIntegers(cells, lines.size(), 3, faults);

    const board::IntGrid grid = board::GridConversion::starGrid(cells, baseName(path));
    Json levels = Json::array();
    for (std::size_t y = 0; y < lines.size(); ++y) {
        const int row = static_cast<int>(y);
        const int s1 = grid.at(row, 0);
        const int s2 = grid.at(row, 1);
        const int s3 = grid.at(row, 2);
        // Any text in the fifth field marks the level as difficult. Its presence is tested before
        // its content, because a line may end earlier.
        const auto& mark = cells.at(4, row);
        const bool difficult = mark && !mark->empty();
        // A line already named as too short would only add noise about its missing thresholds.
        if (complete[y] && !(s1 < s2 && s2 < s3)) {
            faults.add("star-order", lineName(y) + ": thresholds " + std::to_string(s1) + ", " + std::to_string(s2) +
                                         ", " + std::to_string(s3) + " do not ascend");
        }
        // Not covered by the order test, since -3, -2, -1 ascend and still fail here.
        if (complete[y] && s3 <= 0) {
            faults.add("star-three", lineName(y) + ": the three-star threshold " + std::to_string(s3) +
                                         " is not above 0 (the star marks are scaled by it)");
        }
        // The level number is the line number counted from 1. Lines with too few fields are listed
        // too, which keeps the numbering in step with the file.
        levels.push_back({{"level", row + 1}, {"star1", s1}, {"star2", s2}, {"star3", s3}, {"difficult", difficult}});
    }

    report.faults = faults.finish();
    Json& j = report.json;
    j["file"] = path;
    j["kind"] = "stars";
    j["valid"] = report.faults.empty();
    j["faults"] = faultsJson(report.faults);
    j["levels"] = std::move(levels);
    j["log"] = log.lines();
    return report;
}

}  // namespace levelcheck
