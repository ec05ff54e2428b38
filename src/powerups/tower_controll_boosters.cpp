// The tower's side of the in-level boosters: what a use leaves behind once it is over.
#include <string>

#include "board/tower_controll.h"
#include "characters/tiger_control.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "powerups/in_level_boosters.h"
#include "powerups/items_by_time.h"

namespace board {

void TowerControll::finishPowerUp(int booster) {
    game::GameControll* gc = game::runningController();
    if (gc == nullptr || booster < 0 || booster >= 5) return;
    const powerups::InLevelBoosterInfo& info = powerups::inLevelBoosters()[static_cast<std::size_t>(booster)];
    hud::GameHuds* huds = game::runningHuds();
    if (huds != nullptr) huds->setBoosterArmedLook(booster, false);
    characters::TigerControl* tiger = huds != nullptr ? huds->tigerControl.get() : nullptr;
    if (tiger == nullptr) {
        if (game::CameraControll* rig = game::runningCameraRig()) tiger = rig->tigerControl.get();
    }
    if (tiger != nullptr) tiger->playIdle();
    gc->*info.armed = false;

    std::string name = info.analyticsName;
    if (gc->maxLevel == gc->*info.freeLevel || gc->*info.unlimited) {
        powerups::ItemsByTime::registerTimeForItem(info.stockKey, 0);
        gc->*info.unlimited = false;
        name += "_UNLIMITED";
    } else {
        int& counter = gc->*info.counter;
        if (counter < 1) {
            // Arming refuses an empty count: the stock stays at 0 rather than going below.
            engine::Log::warning(std::string("Boosters: ") + info.analyticsName + " used with a count of " +
                                 std::to_string(counter) + ", the stock stays at 0");
            counter = 0;
        } else {
            --counter;
        }
        engine::prefs().setInt(info.stockKey, counter);
    }
    gc->GA_powerUpUsed(name);
    // The TNT's blast shakes the view right after its report.
    if (info.booster == powerups::InLevelBooster::Area) {
        if (game::CameraControll* rig = game::runningCameraRig()) rig->shakeCameraPosition(0.01f);
    }
    game::DataBase* db = game::runningLevelData();
    ++achivementPUCounter;
    if (achivementPUCounter > 3 && db != nullptr) db->achivementFourPowerUps();
    if (db != nullptr) (db->*info.achievement)();
}

}  // namespace board
