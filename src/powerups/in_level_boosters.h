#pragma once

#include <array>

#include "game/data_base.h"
#include "game/game_controll.h"

namespace powerups {

// The five boosters armed during a level and used on a tapped pillow, in the order the
// tower uses the first one armed.
enum class InLevelBooster { Block = 0, Row = 1, Column = 2, Area = 3, Colour = 4 };

struct InLevelBoosterInfo {
    InLevelBooster booster;
    bool game::GameControll::*armed;      // executeBlockPU …
    int game::GameControll::*counter;     // the level's count: blockPUCounter …
    bool game::GameControll::*unlimited;  // free for the level while its timed item ran at start
    int game::GameControll::*freeLevel;   // the level of the highest reached on which it is free
    const char* stockKey;                 // units owned; also its timed item's name
    const char* analyticsName;            // "_UNLIMITED" appended for a free use
    void (game::DataBase::*achievement)();
};

const std::array<InLevelBoosterInfo, 5>& inLevelBoosters();
const InLevelBoosterInfo& inLevelBooster(InLevelBooster booster);

}  // namespace powerups
