// The HUD's end of level: the skip button, the win and loss results and the result
// window's buttons. The pictures and animations come with the HUD itself;
// this keeps the order of events and what each button leads to.
#include "board/tower_controll.h"
#include "engine/routine/routine.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/in_game_text.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "save/pref_keys.h"

namespace hud {

void GameHuds::showTapToSkipEnding() {
    skipButton.shown = true;
    skipButton.interactable = true;
    skipButton.text = game::inGameText("tapSkip");
}

void GameHuds::skipEnding() {
    if (board::TowerControll* t = game::runningTower()) {
        t->skipEndingSecuenceFlag = true;
        t->skipEndingCelebrationFlag = true;
    }
    skipButton.interactable = false;
    skipButton.text = game::inGameText("CompletedLevelSub");
}

void GameHuds::onWin() {
    ++winResults;
    game::GameControll* gc = game::runningController();
    if (gc != nullptr) gc->calcStarsBonus();
    setText(titleText, inGameText("victory"));
    const board::TowerControll* t = game::runningTower();
    const bool cutShort = t != nullptr && t->skipEndingCelebrationFlag;
    waitForWindow(cutShort ? 0.25f : 4.5f);
}

void GameHuds::onLoose() {
    ++lossResults;
    if (game::GameControll* gc = game::runningController()) gc->calcStarsBonus();
    setText(titleText, inGameText("defeat"));
    waitForWindow(0.5f);
}

void GameHuds::waitForWindow(float t) { startRoutine(waitForWindowRoutine(t)); }

engine::Routine GameHuds::waitForWindowRoutine(float t) {
    co_await engine::waitSeconds(t);
    if (game::CameraControll* r = game::runningCameraRig()) r->saveData();
    onPause();
}

engine::Routine GameHuds::endlessExitRoutine() {
    co_await engine::waitSeconds(0.925f);
    endlessWindowSetUp();
}

void GameHuds::onSkip() {
    if (game::CameraControll* r = game::runningCameraRig()) r->onSkip();
}

void GameHuds::endlessWindowSetUp() {
    endlessSetUp = true;
    setText(messageText, inGameText("keepEndless"));
}

}  // namespace hud
