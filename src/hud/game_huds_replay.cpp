// The replay window: the level window shown again inside the level, from the pause and
// result window's repeat. Its play button replays the level.
#include <string>

#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/set_conditions.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "map/load_level.h"
#include "powerups/power_up_activation.h"
#include "save/pref_keys.h"
#include "shell/window_animation.h"

namespace hud {

void GameHuds::openReplayWindow() {
    const int coins = save::keys::coins.get();
    game::GameControll* gc = game::runningController();
    if (gc != nullptr) gc->actualCoins = coins;
    setText(actualBoosterCoinsLabel, std::to_string(coins));
    if (shell::WindowAnimation* window = _replayWindowAnimation.get()) window->ShowWindow();
    const int level = gc != nullptr ? gc->level : 0;
    if (game::SetConditions* conditions = _setConditions.get()) {
        conditions->forceLevel();
        conditions->set(level);  // the level as data: the title is only shown
        if (gc != nullptr) conditions->setStars(gc->stars);
    }
    if (powerups::PowerUpActivation* boosters = _powerUpActivation.get()) boosters->checkActivations();
    if (map::LoadLevel* play = _loadLevel.get()) play->SetLevel(level);
    setText(boostersReplayTxt, guiText("iniciar"));
    setText(playReplayTxt, guiText("jugar"));
    setText(objectivesReplayTxt, inGameText("objectives"));
}

}  // namespace hud
