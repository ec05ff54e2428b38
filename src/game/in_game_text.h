#pragma once

#include <string>
#include <string_view>

#include "game/data_base.h"
#include "game/running_level.h"

namespace game {

// The in-game text of a key in the player's language; the key itself when the texts
// lack it (a missing text never leaves a label empty).
inline std::string inGameText(std::string_view key) {
    if (DataBase* db = runningLevelData()) {
        if (const std::string* text = db->getInGameText(key)) return *text;
    }
    return std::string(key);
}

}  // namespace game
