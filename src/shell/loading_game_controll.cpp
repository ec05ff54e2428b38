#include "shell/loading_game_controll.h"

#include "engine/core/log.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace shell {

void LoadingGameControll::HideBanner() {
    engine::Log::info("Entro al hidebanner del loadinggame");
    ++hideBannerCalls;
    if (!bannerUp) return;
    engine::Log::info("Entro al hidebanner del loading game");
    bannerUp = false;
}

void LoadingGameControll::start() { startRoutine(loadRoutine()); }

engine::Routine LoadingGameControll::loadRoutine() {
    co_await engine::waitSeconds(0.1);
    game::GameControll* controller = game::runningController();
    if (controller == nullptr) {
        engine::Log::error("Loading screen: no game controller");
        co_return;
    }
    if (loadsMap) {
        controller->loadMap();
    } else {
        controller->loadLevelAsync(controller->level, static_cast<int>(controller->typeGameplay));
    }
    controller->setLoaderSummoner(this);
    co_await engine::waitSeconds(waitBeforeActivation);
    controller = game::runningController();
    if (controller != nullptr) controller->activeAsyncLoadedScene(this);
}

}  // namespace shell
