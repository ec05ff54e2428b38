#include "game/camera_controll.h"

#include "game/data_base.h"
#include "game/game_controll.h"

namespace game {

void CameraControll::mapWinConditions() {
    ++goalPanelRefreshes;
    auto* controller = GameControll::instance();
    hud::GameHuds* huds = gameHuds.get();
    if (controller == nullptr || huds == nullptr) return;
    DataBase* db = controller->dataBase.get();
    if (db == nullptr) return;
    if (auto* panel = huds->mainContionManager.get()) db->mapWinConditions(*panel);
    if (auto* panel = huds->pauseContionManager.get()) db->mapWinConditions(*panel);
}

}  // namespace game
