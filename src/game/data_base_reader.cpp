// The level-file side of DataBase: choosing, reading and holding the running level's
// file and the star thresholds of its map.
#include <cstdint>

#include "board/csv_reader.h"
#include "board/grid_conversion.h"
#include "board/level_file.h"
#include "board/level_header.h"
#include "board/level_header_limits.h"
#include "board/level_tower_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace game {
namespace {

using board::LevelFile;
using board::LevelFileNames;

// Endless variants 1 to 6 carry the suffixes "a" to "f".
std::string endlessLogLine(int variant) {
    // Variant 1 gives "LEVEL ENDLESS A" and 6 gives "LEVEL ENDLESS F"; 0 or a number out of range
    // leaves the line without a letter.
    std::string line = "LEVEL ENDLESS";
    if (variant >= 1 && variant <= 6) {
        line.push_back(' ');
        line.push_back(static_cast<char>('A' + variant - 1));
    }
    return line;
}

}  // namespace

// Only gathers the request from the running controller; the overload below does the reading.
// Without a controller the request keeps its own defaults.
bool DataBase::readTowerTemplate() {
    const GameControll* controller = runningController();
    LevelRequest request;
    if (controller != nullptr) {
        request.conquer = controller->typeGameplay == GameControll::gamplayType::Conquer;
        request.map = controller->mapMode();
        request.level = controller->level;
        request.maxLevel = controller->maxLevel;
        request.endlessVariant = controller->endlessVariantChoice;
    }
    return readTowerTemplate(request);
}

// Returns false when no playable file is found. In that case the grid, name and stars of the
// previously read level stay as they were, and only lastRequestedTemplate and lastTemplateFault
// change, so callers must check the result before using the grid.
bool DataBase::readTowerTemplate(const LevelRequest& request) {
    std::optional<LevelFile> file;
    std::string name;
    std::string fault;
    // Conquer levels and the other maps take this branch whatever their number, so they have
    // neither alternate layouts nor endless variants.
    if (request.conquer || request.map != board::MapMode::Main) {
        name = LevelFileNames::levelFile(request.conquer, request.map, request.level);
        file = LevelFile::load(name, &fault);
    } else if (request.level < LevelFileNames::EndlessLevelStart) {
        // The alternate layout is played on its first N starts, the main layout after.
        const std::string alternate = LevelFileNames::alternateLayout(request.level);
        if (auto alt = LevelFile::load(alternate, &fault)) {
            // The number of starts comes from the alternate file itself, and the starts used so
            // far from the preferences. With 3 in the file, the first three starts store 1, 2 and
            // 3 and play the alternate; the fourth finds 3 < 3 false and falls through to the main
            // layout.
            const int plays = alt->grid.at(2, 0);
            const std::string key = LevelFileNames::alternateLayoutPlaysKey(request.level);
            const int played = engine::prefs().getInt(key, 0);
            if (played < plays) {
                // Counted here, before the header check below, so a start whose header is then
                // refused is used up too.
                engine::prefs().setInt(key, played + 1);
                file = std::move(alt);
                name = alternate;
            }
        }
        if (!file) {
            name = LevelFileNames::levelFile(false, board::MapMode::Main, request.level);
            // A fault left by the alternate file must not be reported against the main one.
            fault.clear();
            file = LevelFile::load(name, &fault);
        }
    } else {
        const int bound = LevelFileNames::endlessDrawBound(request.maxLevel);
        int variant = 0;
        // A choice outside 0 to 6, such as the controller's default of -1, leaves the variant to
        // the draw; a bound of 0 or less then keeps variant 0.
        if (request.endlessVariant >= 0 && request.endlessVariant <= 6) {
            variant = request.endlessVariant;
        } else if (bound > 0) {
            // Rounding a fractional draw gives the two end values half the share of those between:
            // with a bound of 2, variant 1 covers 0.5 to 1.5, while 0 and 2 get half a unit each.
            variant = engine::safeRoundToInt(engine::Random::range(0.0f, static_cast<float>(bound)));
        }
        engine::Log::info(endlessLogLine(variant));
        name = LevelFileNames::endlessVariant(request.level, variant);
        file = LevelFile::load(name, &fault);
        // Variant 0 is the last resort, so it is not tried a second time when it was itself the
        // one that failed.
        if (!file && variant != 0) {
            const std::string plain = LevelFileNames::endlessVariant(request.level, 0);
            engine::Log::warning("Level file \"" + name + "\" not found, playing \"" + plain + "\"");
            name = plain;
            fault.clear();
            file = LevelFile::load(name, &fault);
        }
    }
    // Recorded before either failure return, because bindLevelFile builds its message from these
    // two. An empty fault means the file is missing rather than refused.
    lastRequestedTemplate = name;
    lastTemplateFault = fault;
    if (!file) {
        engine::Log::error("Level file \"" + name + "\" " + (fault.empty() ? "not found" : "refused: " + fault));
        return false;
    }
    // A header the game cannot play (a count past what it keeps exact, a group no tower
    // can hold, ornaments that leave no row) is refused before anything of it is used.
    const auto headerFaults = board::LevelHeaderLimits::faults(file->grid, request.conquer, board::kTallestTowerRows,
                                                               board::TowerSceneOptions{}.colours, false);
    if (!headerFaults.empty()) {
        // Only the first fault is spelled out and the rest are counted: three faults end in "(and
        // 2 more)".
        lastTemplateFault = "its header cannot be played: " + headerFaults.front().message;
        if (headerFaults.size() > 1) lastTemplateFault += " (and " + std::to_string(headerFaults.size() - 1) + " more)";
        engine::Log::error("Level file \"" + name + "\" refused: " + lastTemplateFault);
        return false;
    }

    // From here on the file is accepted and replaces the previous level's. The row count is taken
    // from the stored grid, so it has to follow the move.
    towerTemplateGrid = std::move(file->grid);
    towerTemplateName = name;
    findTowerTemplate = true;
    rowCountTmp = board::LevelHeader::rowCount(towerTemplateGrid);

    // Loaded for the requested map first, because readStarPointsForLevel would otherwise fall back
    // on the running controller's map.
    loadStarPoints(request.map);
    star1 = readStarPointsForLevel(1, request.level);
    star2 = readStarPointsForLevel(2, request.level);
    star3 = readStarPointsForLevel(3, request.level);
    // placeStarMarks divides by star3, so it has to be positive. All three defaults are taken
    // together to keep the thresholds consistent with each other.
    if (star3 <= 0) {
        engine::Log::warning("Star thresholds of level " + std::to_string(request.level) +
                             " have no three-star value; using " + std::to_string(DefaultStar1) + ", " +
                             std::to_string(DefaultStar2) + ", " + std::to_string(DefaultStar3));
        star1 = DefaultStar1;
        star2 = DefaultStar2;
        star3 = DefaultStar3;
    }
    placeStarMarks();

    if (GameControll* controller = runningController()) {
        // Floored first, then limited to 0 to 2: 1.9 becomes mode 1, while 3 or -0.5 ends as mode
        // 0.
        const int arcade = engine::safeFloorToInt(getTemplateData("arcade"));
        controller->arcadeMode = (arcade < 0 || arcade > 2) ? 0 : arcade;
    }
    return true;
}

// Takes level text directly, without the header check, the star thresholds or the arcade mode that
// readTowerTemplate handles.
void DataBase::castToInt(std::string_view text, const std::string& name) {
    towerTemplateGrid = LevelFile::fromText(text, name).grid;
    towerTemplateName = name;
    findTowerTemplate = true;
    rowCountTmp = board::LevelHeader::rowCount(towerTemplateGrid);
}

void DataBase::loadStarPoints() {
    const GameControll* controller = runningController();
    loadStarPoints(controller != nullptr ? controller->mapMode() : board::MapMode::Main);
}

void DataBase::loadStarPoints(board::MapMode map) {
    // The grid is kept per map, so further levels of the same map do not open the file again.
    if (starMap_ && *starMap_ == map) return;
    engine::Log::info("Opening star file");
    const std::string name = LevelFileNames::starFile(map);
    bool tooLarge = false;
    auto text = engine::Resources::loadText(name, board::LevelHeaderLimits::MaxFileBytes, &tooLarge);
    if (!text) {
        engine::Log::warning("Star file \"" + name + "\" " + (tooLarge ? "refused (too large)" : "not found"));
        // Emptied so that another map's thresholds are not used for this one; with starMap_ unset,
        // the next request tries the file again.
        starTemplateGrid = {};
        starMap_.reset();
        return;
    }
    starsCastToInt(*text, name);
    starMap_ = map;
}

void DataBase::starsCastToInt(std::string_view text, const std::string& name) {
    starTemplateGrid = board::GridConversion::starGrid(board::CSVReader::readCSV(text), name);
}

int DataBase::readStarPointsForLevel(int starNumber, int level) {
    // Levels past 9999 need no star file: their stars stand at 7000, 14000 and 21000 points.
    if (level > 9999) return starNumber * 7000;
    if (!starMap_) loadStarPoints();
    // Levels and stars count from 1, the grid from 0: star 3 of level 12 is row 11, column 2.
    const int row = level - 1;
    const int column = starNumber - 1;
    if (!starTemplateGrid.contains(row, column)) {
        const int fallback = starNumber == 1 ? DefaultStar1 : (starNumber == 2 ? DefaultStar2 : DefaultStar3);
        engine::Log::warning("No star line for level " + std::to_string(level) + "; star " +
                             std::to_string(starNumber) + " uses " + std::to_string(fallback));
        return fallback;
    }
    return starTemplateGrid.at(row, column);
}

void DataBase::placeStarMarks() const {
    const GameControll* controller = runningController();
    if (controller == nullptr || star3 <= 0) return;
    hud::GameHuds* huds = runningHuds();
    if (huds == nullptr) return;
    if (engine::Slider* bar = huds->starSliderBar.get()) bar->setMaxValue(static_cast<float>(star3));
    auto placeMark = [&](engine::GameObject* mark, int threshold) {
        if (mark == nullptr) return;
        // Maps 0 to star3 onto -31 to 33 in whole steps: 5000 of 10000 gives 32 - 31 = 1. The
        // 64-bit product keeps thresholds above about 33.5 million from overflowing.
        const auto x = static_cast<std::int64_t>(threshold) * 64 / star3 - 31;
        engine::Vec3 p = mark->transform().localPosition();
        p.x = static_cast<float>(x);
        mark->transform().setLocalPosition(p);
    };
    placeMark(huds->starSlider1.get(), star1);
    placeMark(huds->starSlider2.get(), star2);
}

}  // namespace game
