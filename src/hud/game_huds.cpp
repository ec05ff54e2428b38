#include "hud/game_huds.h"

#include "game/game_controll.h"
#include "game/running_level.h"

namespace hud {

void GameHuds::onPause() {
    ++pauseRequests;
    auto* controller = game::runningController();
    if (controller == nullptr || !controller->gameStarted) return;
    paused = true;
}

}  // namespace hud
