#include "hud/game_huds.h"

#include "game/game_controll.h"

namespace hud {

void GameHuds::onPause() {
    ++pauseRequests;
    auto* controller = game::GameControll::instance();
    if (controller == nullptr || !controller->gameStarted) return;
    paused = true;
}

}  // namespace hud
