/*
 * Builds the JSON line by hand in one string, from values read at the moment of the call. The
 * controller gives the level's numbers, its DataBase the two counter tables, the HUD the pause
 * flag and the exit script the window names. Without a controller the answer holds a status alone;
 * without a DataBase the moves, goals and limits are left out, so a reader must not count on those
 * keys.
 */
#include "game/level_state.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/time.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "shell/exit_script.h"

namespace game {
namespace {

// Keys and texts here are plain ASCII names, so quoting them is enough.
void appendTable(std::string& out, const char* name, const CounterTable& table) {
    // The comma comes first, so `out` must already hold a member. A table with moves 12 and time
    // 30 adds ,"limits":{"moves":12,"time":30} and an empty one adds ,"limits":{}.
    out += ",\"";
    out += name;
    out += "\":{";
    bool first = true;
    for (const auto& [key, value] : table) {
        if (!first) out += ',';
        first = false;
        out += '"' + key + "\":" + std::to_string(value);
    }
    out += '}';
}

// The shortest text that reads back as the same float ("1", "0.25").
std::string decimalText(float value) {
    // JSON has no number for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    char text[32];
    // to_chars writes no terminating zero, so the string is made from the range up to `end`.
    const auto [end, fault] = std::to_chars(text, text + sizeof text, value);
    return fault == std::errc() ? std::string(text, end) : std::string("null");
}

const char* mapName(board::MapMode map) {
    switch (map) {
        case board::MapMode::SpecialEvent: return "se";
        case board::MapMode::Bonus: return "dlc";
        case board::MapMode::Main: break;
    }
    return "main";
}

}  // namespace

std::string levelStateJson() {
    const GameControll* controller = runningController();
    if (controller == nullptr) return "{\"status\":\"none\"}";
    const DataBase* db = runningLevelData();
    std::string status = "none";
    if (controller->levelOn() && db != nullptr) {
        if (!controller->stop) {
            status = "running";
        } else {
            // Once the level has stopped, the win conditions alone decide: whatever stopped it,
            // unmet conditions read as lost.
            status = db->winConditionsAchived() ? "won" : "lost";
        }
    }
    std::string out = "{\"level\":" + std::to_string(controller->level) + ",\"map\":\"" +
                      mapName(controller->mapMode()) + "\",\"points\":" + std::to_string(controller->actualPoints) +
                      ",\"stars\":" + std::to_string(controller->stars) +
                      ",\"leftChars\":" + std::to_string(controller->leftChars) +
                      ",\"winChars\":" + std::to_string(controller->winChars) +
                      ",\"leftWaves\":" + std::to_string(controller->leftWaves) +
                      ",\"towerHealt\":" + std::to_string(controller->towerHealt);
    if (db != nullptr) {
        // -1 tells a level without a moves limit from one with 0 moves left.
        out += ",\"moves\":" + std::to_string(DataBase::valueOf(db->looseConditions, "moves").value_or(-1));
        appendTable(out, "goals", db->winConditions);
        appendTable(out, "limits", db->looseConditions);
    }
    const hud::GameHuds* huds = runningHuds();
    out += std::string(",\"paused\":") + (huds != nullptr && huds->paused ? "true" : "false") + ",\"windows\":[";
    // Without an exit script the windows list is still written, as an empty array.
    if (const shell::ExitScript* exit = controller->ExitScript()) {
        bool first = true;
        for (const std::string& name : exit->openWindowNames()) {
            out += (first ? "\"" : ",\"") + name + '"';
            first = false;
        }
    }
    out += ']';
    out += ",\"timeScale\":" + decimalText(engine::Time::timeScale());
    out += ",\"status\":\"" + status + "\"}";
    return out;
}

}  // namespace game
