#include "shell/loading_game_controll.h"

#include "engine/core/log.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "save/sql_query.h"
#include "shell/korvanta_splash.h"

namespace shell {

void LoadingGameControll::HideBanner() {
    engine::Log::info("Entro al hidebanner del loadinggame");
    ++hideBannerCalls;
    if (!bannerUp) return;
    engine::Log::info("Entro al hidebanner del loading game");
    bannerUp = false;
}

void LoadingGameControll::start() {
    // The first start-up loading of a run has the splash underneath: its studio logo goes
    // and its background fades, showing this screen.
    if (KorvantaSplash* splash = KorvantaSplash::find()) {
        if (engine::Image* logo = splash->KorvaLogo.get()) logo->gameObject().setActive(false);
        KorvantaSplash::fadeStudioBackground(0.0f, 1.0f);
    }
    startRoutine(loadRoutine());
}

void LoadingGameControll::startUpLoad(game::GameControll& controller) {
    const int stored = controller.specialEvent ? save::SqlQuery::getMaxLevelSE()
                                               : (controller.dlcMap ? save::SqlQuery::getMaxLevelDLC() : save::SqlQuery::getMaxLevel());
    const int maxLevel = game::saturatingAdd(stored, 1);
    if (maxLevel > 1 || controller.specialEvent || controller.dlcMap) {
        controller.loadMap();
        return;
    }
    // A new player plays level 1 as the map's play button enters it: by the Defend rules
    // (a new controller's Conquer rules would play the climbing file, whose win stores
    // no progress).
    controller.firstPlay = true;
    controller.typeGameplay = game::GameControll::gamplayType::Defend;
    controller.loadLevelAsync(maxLevel, static_cast<int>(controller.typeGameplay));
}

engine::Routine LoadingGameControll::loadRoutine() {
    co_await engine::waitSeconds(0.1);
    game::GameControll* controller = game::runningController();
    if (controller == nullptr) {
        engine::Log::error("Loading screen: no game controller");
        co_return;
    }
    if (loadsMap) {
        startUpLoad(*controller);
    } else {
        controller->loadLevelAsync(controller->level, static_cast<int>(controller->typeGameplay));
    }
    controller->setLoaderSummoner(this);
    co_await engine::waitSeconds(waitBeforeActivation);
    controller = game::runningController();
    if (controller != nullptr) controller->activeAsyncLoadedScene(this);
}

}  // namespace shell
