/*
 * Keeps the login flag in the engine's state and not in a manager object, so the static calls need
 * no instance; start sets allowStackManager if a controller exists.
 */
#include "services/play_fab_manager.h"

#include "engine/core/engine_state.h"
#include "game/game_controll.h"

namespace services {
namespace {

struct LoginState {
    bool loggedIn = false;
};

}  // namespace

bool PlayFabManager::isLoggedIn() { return engine::engineState<LoginState>().loggedIn; }

void PlayFabManager::setLoggedIn(bool loggedIn) { engine::engineState<LoginState>().loggedIn = loggedIn; }

void PlayFabManager::start() {
    if (game::GameControll* controller = game::GameControll::instance()) controller->allowStackManager = true;
}

}  // namespace services
