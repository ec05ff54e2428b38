#include "hud/game_huds.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace hud {

void GameHuds::onPause() {
    ++pauseRequests;
    auto* controller = game::runningController();
    if (controller == nullptr || !controller->gameStarted) return;
    paused = true;
}

void GameHuds::setBoosterArmedLook(int booster, bool armed) {
    if (booster < 0 || booster >= BoosterCount) return;
    boosterOutlineOn[booster] = armed;
    boosterMarkerShown[booster] = armed;
}

void GameHuds::hidePowerUpDescriptionWindow() {
    powerUpDescriptionShown = false;
    ++powerUpDescriptionHides;
}

engine::Vec3 GameHuds::movesPosition() const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return transform().position();
    return camera->viewportToWorldPoint(engine::Vec3(0.5f, 0.95f, camera->nearClipPlane() + 1.5f));
}

}  // namespace hud
