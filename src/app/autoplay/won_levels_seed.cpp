/*
 * Writes won-level rows into the save, taking their scores from the map's star file. Both entry
 * points first read one threshold column into a list indexed by level - 1, then store a row for
 * each level, with score 0 where the list is too short. One path hands over a batch that leaves
 * existing rows alone, the other stores level by level. Exceptions from the save are logged here
 * and become -1, so callers check the return value.
 */
#include "app/autoplay/won_levels_seed.h"

#include <exception>
#include <string>
#include <vector>

#include "board/csv_reader.h"
#include "board/grid_conversion.h"
#include "board/level_header_limits.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "save/sql_query.h"

namespace app {
namespace {

// The map's scores of one threshold (0 one star … 2 three stars), by level - 1; empty when
// the star file is missing.
std::vector<int> thresholdScores(board::MapMode map, int threshold) {
    const std::string name = board::LevelFileNames::starFile(map);
    // Read through the same limit as the level start reads it.
    const auto text = engine::Resources::loadText(name, board::LevelHeaderLimits::MaxFileBytes, nullptr);
    std::vector<int> scores;
    if (!text) return scores;
    const board::StringGrid fields = board::CSVReader::readCSV(*text);
    const auto grid = board::GridConversion::starGrid(fields, name);
    for (int row = 0; grid.contains(row, threshold); ++row) {
        // The grid has a row past the file's last line; only a written field is a star line.
        const auto& field = fields.at(threshold, row);
        // Stops at the first blank field instead of skipping it, so an entry's index stays its
        // level - 1. The raw fields are addressed column first, the converted grid row first.
        if (!field || field->empty()) break;
        scores.push_back(grid.at(row, threshold));
    }
    return scores;
}

std::vector<int> oneStarScores(board::MapMode map) { return thresholdScores(map, 0); }

void storeLevel(board::MapMode map, int level, int stars, int score) {
    switch (map) {
        case board::MapMode::SpecialEvent: save::SqlQuery::insertLevelSE(level, stars, 1, 1, score); break;
        case board::MapMode::Bonus: save::SqlQuery::insertLevelDLC(level, stars, 1, 1, score); break;
        case board::MapMode::Main: save::SqlQuery::insertLevel(level, stars, 1, 1, score); break;
    }
}

}  // namespace

int WonLevelsSeed::storeWinsBelow(board::MapMode map, int below) {
    // No level lies below 1, so the star file is not even read.
    if (below <= 1) return 0;
    const std::vector<int> scores = oneStarScores(map);
    int written = 0;
    try {
        std::vector<save::SqlQuery::LevelRow> rows;
        for (int level = 1; level < below; ++level) {
            // With below = 4 and two star lines, levels 1 and 2 get their scores and level 3 gets
            // 0.
            const int score = level - 1 < static_cast<int>(scores.size()) ? scores[static_cast<std::size_t>(level - 1)] : 0;
            rows.push_back({level, 1, 1, 1, score});
        }
        const int file = map == board::MapMode::SpecialEvent ? 1 : map == board::MapMode::Bonus ? 2 : 0;
        written = save::SqlQuery::insertLevelsWithoutStars(file, rows);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Storing the won levels failed: ") + e.what());
        return -1;
    }
    return written;
}

int WonLevelsSeed::storeWins(board::MapMode map, int upTo, int stars) {
    if (stars < 1 || stars > 3) {
        engine::Log::error("Storing won levels: " + std::to_string(stars) + " stars is not 1 to 3");
        return -1;
    }
    // Stars count from 1 and thresholds from 0, so three stars read column 2.
    const std::vector<int> scores = thresholdScores(map, stars - 1);
    // Only a warning: with 20 star lines and upTo = 25, levels 21 to 25 are named here and still
    // stored below.
    if (upTo > static_cast<int>(scores.size())) {
        engine::Log::warning("Storing won levels: levels " + std::to_string(scores.size() + 1) + " to " +
                             std::to_string(upTo) + " have no star line in " + board::LevelFileNames::starFile(map) +
                             "; they are stored with score 0");
    }
    int written = 0;
    try {
        // A throw partway returns -1, but nothing here undoes the levels stored before it. An upTo
        // below 1 stores nothing and returns 0.
        for (int level = 1; level <= upTo; ++level) {
            const auto at = static_cast<std::size_t>(level - 1);
            storeLevel(map, level, stars, at < scores.size() ? scores[at] : 0);
            ++written;
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Storing the won levels failed: ") + e.what());
        return -1;
    }
    return written;
}

}  // namespace app
