/*
 * Holds a level's goals and limits as string-keyed counters and answers whether the level is won
 * or lost. A level file's grid is read first, its header values are copied into the tables, and
 * play then counts them down. In the goal and limit tables a positive value is what remains, 0
 * means met or used up, and -1 means not in play. A counter that reaches 0 makes the running
 * controller check the conditions. The header accessors depend on the grid and on
 * findTowerTemplate, so a file must be read before the tables are loaded from it.
 */
#include "game/data_base.h"

#include <cstdint>

#include "board/level_file.h"
#include "board/level_header.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/goal_keys.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/hints_manager.h"

namespace game {

std::optional<int> DataBase::valueOf(const CounterTable& table, std::string_view key) {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

// --- Writers ----------------------------------------------------------------------------

void DataBase::setWinCondition(const std::string& key, int value) { winConditions[key] = value; }
void DataBase::setLooseCondition(const std::string& key, int value) { looseConditions[key] = value; }
void DataBase::setFrecuencyCondition(const std::string& key, int value) { frecuencyConditions[key] = value; }
void DataBase::setArcadeFrecuencyInterval(const std::string& key, int value) {
    // An interval of 0 switches the change off, whereas a negative one lengthens the frequency.
    // Left as -1, it would add one for each block destroyed.
    frecuencyInterval[key] = value == -1 ? 0 : value;
}

void DataBase::resetConditions() {
    // Only the keys in kGoalKeys are reset; any other entry in the table keeps its value.
    for (const GoalKey& goal : kGoalKeys) winConditions[std::string(goal.key)] = -1;
}

void DataBase::loadWinConditions() {
    for (const GoalKey& goal : kGoalKeys) {
        // With no level file read, the accessor gives 0, so the goals become met rather than out
        // of play.
        winConditions[std::string(goal.key)] = getConditionForLevelDefend(goal.fileKey);
    }
}

void DataBase::loadArcadeFrecuency() {
    for (std::string_view key : kArcadeIntervalKeys) {
        setArcadeFrecuencyInterval(std::string(key), getConditionForLevelDefend(key));
    }
}

void DataBase::increaseDecreaseFrecuency(std::string_view key, int totalBlocksDestroyed) {
    const int interval = valueOf(frecuencyInterval, key).value_or(0);
    // The zero test must come before the remainder below, which would otherwise divide by zero.
    if (totalBlocksDestroyed <= 0 || interval == 0) return;
    if (totalBlocksDestroyed % interval != 0) return;
    auto it = frecuencyConditions.find(key);
    if (it == frecuencyConditions.end()) return;
    int& f = it->second;
    // A smaller frequency comes due more often. At 20 blocks, an interval of 10 takes 5 to 4 and
    // an interval of -10 takes 5 to 6. Shortening stops at 1, because frecuencyDue treats 0 as
    // never.
    if (interval >= 1 && f >= 2) {
        f -= 1;
        engine::Log::info(std::string(key) + "Frecuency Increased to: " + std::to_string(f));
    } else if (interval < 0) {
        f = saturatingAdd(f, 1);
        engine::Log::info(std::string(key) + "Frecuency Decreased to: " + std::to_string(f));
    }
}

// --- Counting ---------------------------------------------------------------------------

bool DataBase::updateWinCondition(std::string_view key, int amount) {
    auto it = winConditions.find(key);
    if (it == winConditions.end()) {
        engine::Log::info("MISING CONDITION KEY " + std::string(key));
        return false;
    }
    const int v = it->second;
    if (v <= 0) return false;
    const int left = saturatingSub(v, amount);
    // The counter is stored before the controller is called, so a check that reads the table sees
    // the new value. Counting 5 off a goal of 3 stores 0 and starts the check.
    it->second = left < 1 ? 0 : left;
    GameControll* controller = runningController();
    if (left < 1 && controller != nullptr) controller->checkConditions();
    if (controller != nullptr) {
        // The goal panel is laid out again after each counted change, not only when a goal is met.
        if (CameraControll* rig = runningCameraRig()) rig->mapWinConditions();
    }
    return true;
}

void DataBase::updateLooseCondition(std::string_view key, int amount) {
    auto it = looseConditions.find(key);
    if (it == looseConditions.end()) return;
    const int v = it->second;
    if (v < 1) return;
    // A negative amount adds: a limit of 3 with amount -5 becomes 8, and the saturating
    // subtraction keeps a huge amount from overflowing.
    const int left = saturatingSub(v, amount);
    it->second = left < 1 ? 0 : left;
    if (left < 1) {
        if (GameControll* controller = runningController()) controller->checkConditionsDelayed();
    }
}

// Arcade play is never won, and Conquer needs at least one winChars. After that a single goal
// above 0 blocks the win, so a table that is empty or all -1 counts as won.
bool DataBase::winConditionsAchived() const {
    const GameControll* controller = runningController();
    if (controller != nullptr) {
        if (controller->arcadeMode != 0) return false;
        if (controller->typeGameplay == GameControll::gamplayType::Conquer && controller->winChars < 1) return false;
    }
    for (const auto& [key, value] : winConditions) {
        if (value > 0) return false;
    }
    return true;
}

bool DataBase::looseConditionsAchived() const {
    if (const GameControll* controller = runningController()) {
        // winChars has opposite meanings by rules: reaching towerHealt loses an ordinary level,
        // while under Conquer the loss needs none of them and no leftChars.
        if (controller->typeGameplay != GameControll::gamplayType::Conquer) {
            if (controller->winChars >= controller->towerHealt) return true;
        } else if (controller->winChars < 1 && controller->leftChars == 0) {
            return true;
        }
    }
    for (const auto& [key, value] : looseConditions) {
        // Only exactly 0 loses; a limit of -1 is not in play.
        if (value == 0) return true;
    }
    return false;
}

bool DataBase::canGetExtraMoves() const {
    const GameControll* controller = runningController();
    return controller == nullptr || controller->typeGameplay != GameControll::gamplayType::Conquer;
}

void DataBase::mapWinConditions(hud::HintsManager& panel, bool logLeftOut) const {
    constexpr int PanelGoals = 4;
    const int slots = static_cast<int>(panel.m_hintsArray.size());
    int i = 0;
    std::string leftOver;
    auto place = [&](std::string_view key, int icon, int value) {
        if (i < slots) {
            if (hud::Hint* hint = panel.m_hintsArray[static_cast<std::size_t>(i)].get()) hint->setNewVal(icon, value);
        } else {
            leftOver += (leftOver.empty() ? "" : ", ") + std::string(key) + " " + std::to_string(value);
        }
        // The position advances even past the last slot, so goals that do not fit are gathered for
        // the log and the clearing loop below is skipped.
        ++i;
    };
    for (const GoalKey& goal : kGoalKeys) {
        if (goal.iconId == 0) continue;  // "voodieBallons" counts against its limit
        const int value = valueOf(winConditions, goal.key).value_or(-1);
        // A goal at 0 keeps its place on the panel; only one that is absent or negative is left
        // out.
        if (value >= 0) place(goal.key, goal.iconId, value);
    }
    // With two goals on a six-slot panel, the third and fourth slots are cleared and the last two
    // are not touched.
    for (; i < PanelGoals && i < slots; ++i) {
        if (hud::Hint* hint = panel.m_hintsArray[static_cast<std::size_t>(i)].get()) hint->setNewVal(0, 0);
    }
    if (logLeftOut && !leftOver.empty()) {
        engine::Log::warning("Goal panel has " + std::to_string(slots) + " slots; goals not shown: " + leftOver);
    }
}

void DataBase::readConditionsForLevel(int level, hud::HintsManager* panel) {
    const GameControll* controller = runningController();
    const board::MapMode map = controller != nullptr ? controller->mapMode() : board::MapMode::Main;
    const std::string name = board::LevelFileNames::levelFile(false, map, level);
    auto file = board::LevelFile::load(name);
    if (!file) {
        engine::Log::warning("Level file \"" + name + "\" not found: the level window shows no goals");
        if (panel != nullptr) {
            for (auto& slot : panel->m_hintsArray) {
                if (hud::Hint* hint = slot.get()) {
                    hint->m_path.clear();
                    hint->setNewVal(0, 0);
                }
            }
        }
        // Returning here leaves the previously read grid and its name in place; only the panel has
        // been cleared.
        return;
    }
    towerTemplateGrid = std::move(file->grid);
    towerTemplateName = name;
    // This must be set before loadWinConditions, whose accessor gives 0 for each goal while it is
    // false. Without a panel the grid is replaced but the goal table is not.
    findTowerTemplate = true;
    rowCountTmp = board::LevelHeader::rowCount(towerTemplateGrid);
    if (panel == nullptr) return;
    loadWinConditions();
    for (auto& slot : panel->m_hintsArray) {
        if (hud::Hint* hint = slot.get()) {
            hint->m_path.clear();
            // Slots are switched on before the layout, which then hides unused ones among the
            // first four.
            hint->gameObject().setActive(true);
        }
    }
    mapWinConditions(*panel);
}

// --- Level file accessors ----------------------------------------------------------------

double DataBase::getTemplateData(std::string_view key) const {
    return board::LevelHeader::templateData(towerTemplateGrid, key);
}

int DataBase::getTemplateMetaData(std::string_view key) const {
    return board::LevelHeader::templateMetaData(towerTemplateGrid, key);
}

double DataBase::getDataForLevelDefend(std::string_view key) const {
    return findTowerTemplate ? getTemplateData(key) : 0.0;
}

double DataBase::getDataForLevelConquer(std::string_view key) const { return getDataForLevelDefend(key); }

int DataBase::getConditionForLevelDefend(std::string_view key) const {
    // Rounding goes down, so 2.7 gives 2 and -0.5 gives -1.
    return engine::safeFloorToInt(getDataForLevelDefend(key));
}

int DataBase::getInitialConditionForLevelDefend(std::string_view key) const {
    // Without a level file the built-in parameters answer, and a key they lack gives -1, unlike
    // the 0 of getDataForLevelDefend.
    if (!findTowerTemplate) return builtInParameter(key).value_or(-1);
    return board::LevelHeader::initialCount(getTemplateMetaData(key), booleanIsCondition);
}

int DataBase::getFrecuencyConditionForLevelDefend(std::string_view key) const {
    if (!findTowerTemplate) return builtInParameter(key).value_or(-1);
    return board::LevelHeader::frequency(getTemplateMetaData(key), booleanIsCondition);
}

void DataBase::loadSpawners(int towerColumns) {
    charSpawners = board::LevelHeader::spawnColumns(towerTemplateGrid, towerColumns);
}

bool DataBase::validRowTemplate(int towerRow, int towerRows) const {
    // The check uses the row count kept from the last file read, so it follows whichever grid is
    // loaded.
    return board::LevelHeader::validRowTemplate(rowCountTmp, towerRow, towerRows);
}

int DataBase::getGridData(int towerRow, int column, int towerRows) const {
    return board::LevelHeader::gridData(towerTemplateGrid, towerRow, column, towerRows);
}

bool DataBase::matchFrecuencyForCondition(std::string_view key, int destroyedBlocks) const {
    return frecuencyDue(valueOf(frecuencyConditions, key).value_or(0), destroyedBlocks);
}

// The first test also guards the remainder against a zero divisor. A frequency of 5 is due at 0, 5
// and 10 blocks.
bool DataBase::frecuencyDue(int frecuency, int destroyedBlocks) { return frecuency > 0 && destroyedBlocks % frecuency == 0; }

std::vector<services::LocalScore> DataBase::getLocalScores(int level) const {
    // The third score is the midpoint of the two lower thresholds, added in 64 bits so large
    // values cannot overflow. The default thresholds give 30000, 15000, 10000 and 5000.
    const int scores[4] = {star3, star2, static_cast<int>((static_cast<std::int64_t>(star1) + star2) / 2), star1};
    std::vector<services::LocalScore> list;
    for (int i = 0; i < 4; ++i) {
        // The numbers 1 to 4 are rotated by level: level 6 gives 3, 4, 1, 2. Adding 4 and taking
        // the remainder again keeps a negative level in range, so -1 starts at 4.
        const int number = static_cast<int>(((static_cast<std::int64_t>(level) + i) % 4 + 4) % 4) + 1;
        list.push_back({number, scores[i]});
    }
    return list;
}

}  // namespace game
