// The camera rig's side of the in-level boosters: arming and disarming them. The HUD's
// booster buttons call these; the tower uses the armed booster on the next tap.
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "powerups/in_level_boosters.h"

namespace game {

// Arms one of five in-level boosters at a time of asking, or disarms them all. Each button passes
// its index into the booster table, whose entries hold member pointers to the controller's
// counter, unlimited and armed fields, so one routine serves all five. While the tower reports a
// booster in use, neither arming nor disarming changes anything.
bool CameraControll::boosterWorking() const {
    const board::TowerControll* tower = runningTower();
    return tower != nullptr && tower->boosterInUse;
}

void CameraControll::onBlockPU() { armBooster(0); }
void CameraControll::onRowPU() { armBooster(1); }
void CameraControll::onColPU() { armBooster(2); }
void CameraControll::onAreaPU() { armBooster(3); }
void CameraControll::onColorPU() { armBooster(4); }

void CameraControll::armBooster(int booster) {
    GameControll* gc = runningController();
    if (gc == nullptr || booster < 0 || booster >= 5) return;
    const powerups::InLevelBoosterInfo& info = powerups::inLevelBoosters()[static_cast<std::size_t>(booster)];
    if (boosterWorking()) {
        engine::Log::info(std::string("Boosters: a booster is being used, ") + info.analyticsName + " is not armed");
        return;
    }
    if (gc->stop) return;
    if (const board::TowerControll* tower = runningTower(); tower != nullptr && tower->endSecuence) return;
    // An unlimited booster passes even with a count of 0.
    if (gc->*info.counter < 1 && !(gc->*info.unlimited)) return;
    // The count is not lowered here, and other boosters' armed flags stay as they are.
    gc->*info.armed = true;
}

void CameraControll::resetPU() {
    GameControll* gc = runningController();
    if (gc == nullptr) return;
    if (boosterWorking()) {
        engine::Log::info("Boosters: a booster is being used, the boosters stay as they are");
        return;
    }
    for (const powerups::InLevelBoosterInfo& info : powerups::inLevelBoosters()) gc->*info.armed = false;
}

}  // namespace game
