#include "map/load_level.h"

#include <string>

#include "engine/core/log.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "powerups/pre_level_boosters.h"
#include "save/pref_keys.h"

namespace map {

void LoadLevel::click() {
    if (save::keys::Lifes.get() < 1 && save::keys::Unlimited.get() != 1) {
        engine::Log::info("LoadLevel: no lives left; level " + std::to_string(level) + " is not played");
        return;
    }
    powerups::spendArmedPreLevelBoosters();
    if (hud::GameHuds* huds = game::runningHuds()) {
        huds->onRepeatLevel();
        return;
    }
    // Off a level the map's level loading takes over; until the map is built the button
    // only plays from inside a level.
    engine::Log::info("LoadLevel: no level is loaded; level " + std::to_string(level) + " waits for the map");
}

}  // namespace map
