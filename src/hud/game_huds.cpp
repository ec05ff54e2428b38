// The HUD's start-up: the labels it fills from the texts and what it shows by mode and
// language.
#include "hud/game_huds.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/hud_texts.h"
#include "save/pref_keys.h"
#include "services/internet_class.h"

namespace hud {

// Clearing the flag first means a continue counts as paid by video only once a later grant sets
// it. Without a running controller videos count as not allowed, so the option is hidden.
void GameHuds::StartAdds() {
    freeExtraMoves = false;
    const int lives = save::keys::Lifes.get();
    const game::GameControll* gc = game::runningController();
    const bool videos = gc != nullptr && gc->allowAnyVideo();
    // Four lives still qualify and five do not. The network is asked last, only when the other two
    // conditions hold.
    if (videos && lives <= 4 && services::InternetClass::reachable()) {
        showVideoOption();
    } else {
        hideVideoOption();
    }
}

// The controller and the level data may both be null here; each use below has its own fallback, so
// the labels are filled either way.
void GameHuds::start() {
    const game::GameControll* gc = game::runningController();
    const game::DataBase* db = game::runningLevelData();

    StartAdds();
    // The lettered artwork in the player's language.
    const bool spanish = db != nullptr && db->language.isSpanish();
    // Exactly one of the two pictures is asked to show; without level data it is the non-Spanish
    // one.
    show(mainCharImageText, spanish);
    show(mainCharImageTextENG, !spanish);
    if (gc != nullptr && gc->typeGameplay == game::GameControll::gamplayType::Conquer) {
        show(wavesText, false);
        show(iconWaves, false);
    }
    // The toggle is only ever switched off here; with sound on it keeps the state it already has.
    if (gc != nullptr && !gc->gameSound) {
        if (engine::Toggle* toggle = soundButton.get()) toggle->setIsOn(false);
    }
    setText(titleText, inGameText("pause"));
    // The level line; an endless level has none (its key is in no table), but its reward
    // picture and no hero.
    if (gc == nullptr || gc->arcadeMode < 1) {
        // Without a controller the line names level 1.
        setText(statusText, inGameText("status") + " " + std::to_string(gc != nullptr ? gc->level : 1));
    } else {
        setText(statusText, inGameText(""));
        show(EndlessRewardImg, true);
        // The hero's parent is switched off, which hides everything under it too; a hero without a
        // parent is left as it is.
        if (engine::GameObject* hero = spriteSwitchStars.get()) {
            if (engine::Transform* parent = hero->transform().parent()) parent->gameObject().setActive(false);
        }
    }
    setText(movesText, inGameText("moves"));
    setText(claim, inGameText("claim"));
    setText(claim2, inGameText("claim"));
    setText(doubleReward, inGameText("double"));
    setText(noMoreMovesLabel, inGameText("NoMoves"));
    setText(addFiveMovesLabel, inGameText("AddFiveMoves"));
    setText(keepPlayingLavel, inGameText("KeepPlaying"));
    setText(keepPlayingLavelVideo, inGameText("KeepPlaying"));
    setText(videoLabel, inGameText("seeVideo3"));
    actualMovesCost = shell::Global::INITIAL_EXTRA_MOVES_COST;
    setText(map, inGameText("map"));
    setText(replay, inGameText("replay"));
    setText(next, inGameText("next"));
    setText(next2, inGameText("next"));
    setText(shareFB, inGameText("shareFB"));
    // The numbers are the pack sizes of the booster offer: addExtraPUP buys three, addExtraPUPOne
    // buys one.
    setText(buyLabel, guiText("comprar") + " 3");
    setText(buyLabelOne, guiText("comprar") + " 1");
    setText(objectivesLabel, inGameText("objectives"));
    setText(objectivesTempLabel, inGameText("objectives"));
    // A cross is shown when its stored setting is exactly 1, so both follow the saved choice from
    // the start.
    show(xSound, save::keys::SoundOff.get() == 1);
    show(xMusic, save::keys::MusicOff.get() == 1);
    // A non-zero arcadeMode shows the fixed 24; otherwise, also without a controller, the text is
    // the sum of the two constants. Both price labels get the same string.
    const std::string price =
        gc != nullptr && gc->arcadeMode != 0 ? std::string("24")
                                             : std::to_string(shell::Global::INITIAL_EXTRA_MOVES_COST + shell::Global::INCREMENT_EXTRA_MOVES_COST);
    setText(newMovesCost, price);
    setText(firstMovesCost, price);

    // The health bar spans the tower's health (none for a tower without any).
    if (engine::Slider* bar = healthSlider.get()) {
        // Only the range is set here, not the current value. A towerHealt of 3 gives 0 to 3; zero,
        // a negative value or no controller gives 0 to 0.
        bar->setMinValue(0.0f);
        bar->setMaxValue(gc != nullptr && gc->towerHealt > 0 ? static_cast<float>(gc->towerHealt) : 0.0f);
    }
}

}  // namespace hud
