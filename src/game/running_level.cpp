/*
 * Finds the running level's objects by following links from the controller: the data, the camera
 * rig and the tower hang on it directly, and the HUD is reached through the rig. Each lookup
 * passes its result through `noted`, which keeps one flag per kind of object to decide whether a
 * miss is logged. A lookup stops at the first broken link, so a missing controller is not also
 * reported as a missing tower or HUD.
 */
#include "game/running_level.h"

#include <array>

#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "hud/game_huds.h"

namespace game {
namespace {

// The values index MissLog::told, and Count gives that array its size, so it must stay last.
enum class Piece { Controller, LevelData, CameraRig, Tower, Huds, Count };

// Which misses were already logged, kept by the running engine so a new engine logs afresh.
struct MissLog {
    std::array<bool, static_cast<int>(Piece::Count)> told{};
};

// Returns a reference, so that `noted` can change the stored flag in place.
bool& toldFlag(Piece piece) {
    engine::Engine* running = engine::Engine::instance();
    if (running == nullptr) {
        // No engine: nothing can be running, and there is no engine to keep the flag on.
        static MissLog withoutEngine;
        return withoutEngine.told[static_cast<int>(piece)];
    }
    return running->state<MissLog>().told[static_cast<int>(piece)];
}

template <class T>
T* noted(T* found, Piece piece, const char* missing) {
    // For the results found, missing, missing, found, missing, the second and fifth calls log: the
    // third finds the flag set, and the fourth clears it.
    bool& told = toldFlag(piece);
    if (found != nullptr) {
        told = false;
    } else if (!told) {
        told = true;
        engine::Log::warning(std::string("running level: ") + missing);
    }
    return found;
}

}  // namespace

GameControll* runningController() {
    return noted(GameControll::instance(), Piece::Controller, "no game controller");
}

DataBase* runningLevelData() {
    GameControll* controller = runningController();
    if (controller == nullptr) return nullptr;
    return noted(controller->dataBase.get(), Piece::LevelData, "the controller has no level data");
}

CameraControll* runningCameraRig() {
    GameControll* controller = runningController();
    if (controller == nullptr) return nullptr;
    return noted(controller->cameraControll.get(), Piece::CameraRig, "the controller has no camera rig");
}

board::TowerControll* runningTower() {
    GameControll* controller = runningController();
    if (controller == nullptr) return nullptr;
    return noted(controller->towerControll.get(), Piece::Tower, "the controller has no tower");
}

hud::GameHuds* runningHuds() {
    // Without a rig the miss was already noted under its own piece, and the HUD's flag stays as it
    // was.
    CameraControll* rig = runningCameraRig();
    if (rig == nullptr) return nullptr;
    return noted(rig->gameHuds.get(), Piece::Huds, "the camera rig has no HUD");
}

}  // namespace game
