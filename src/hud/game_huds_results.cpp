// The HUD's end of level: the skip button, the victory and defeat windows, the HUD's part
// of the win and the result window's buttons.
#include "board/tower_controll.h"
#include "effects/crown_controll.h"
#include "engine/routine/routine.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/in_game_text.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "obstacles/win_box.h"
#include "save/pref_keys.h"
#include "shell/global.h"
#include "tutorial/game_tutorial.h"

namespace hud {
namespace {

using Rules = game::GameControll::gamplayType;

// The crown box of the tower, whose win sequence is the fireworks.
obstacles::WinBox* crownWinBox() {
    // Each link from tower to crown to box may be absent; the result is then null and the win runs
    // without the box's sequence.
    const board::TowerControll* t = game::runningTower();
    engine::GameObject* crown = t != nullptr ? t->crownInstance.get() : nullptr;
    const auto* crownControll = crown != nullptr ? crown->getComponent<effects::CrownControll>() : nullptr;
    engine::GameObject* box = crownControll != nullptr ? crownControll->winBox.get() : nullptr;
    return box != nullptr ? box->getComponent<obstacles::WinBox>() : nullptr;
}

// The share is offered on the newest level of the main map from level 10 on, to players
// who allow data collection.
bool shareOffered(const game::GameControll& gc) {
    // Replaying an older level fails the test: level 12 with maxLevel 15 offers no share, while
    // level 15 with maxLevel 15 passes this part.
    return gc.allowDataCollection() && gc.level == gc.maxLevel && gc.maxLevel >= shell::Global::MIN_LEVEL_FOR_SHARE &&
           !gc.specialEvent && !gc.dlcMap;
}

}  // namespace

void GameHuds::showTapToSkipEnding() {
    show(skipButton, true);
    setText(tapToSkipTxt, inGameText("tapSkip"));
}

void GameHuds::skipEnding() {
    // The celebration flag is read once, when onWin starts the win sequence. A tap before that
    // picks the short sequence; a later one does not shorten a sequence already running.
    if (board::TowerControll* t = game::runningTower()) {
        t->skipEndingSecuenceFlag = true;
        t->skipEndingCelebrationFlag = true;
    }
    if (engine::Button* b = skipButton.get()) b->setInteractable(false);
    setText(tapToSkipTxt, inGameText("CompletedLevelSub"));
}

// Sets up the window's title and buttons first, then starts the timed sequence that opens it.
// Without a controller the buttons keep their state, but the sequence still runs.
void GameHuds::onWin() {
    ++winResults;
    game::GameControll* gc = game::runningController();
    if (gc != nullptr) gc->calcStarsBonus();
    setText(titleText, inGameText("victory"));
    if (gc != nullptr && gc->typeGameplay != Rules::Conquer) {
        if (shareOffered(*gc)) {
            show(fbOptions, true);
        } else {
            show(unpauseButon, true);
        }
        show(repeatButon, false);
        show(exitButon, false);
        show(closeButon, false);
    } else if (gc != nullptr) {
        // Under Conquer rules the buttons change only when the level data says no next level is
        // available: continuing is then hidden and the tutorial explains why.
        const game::DataBase* db = gc->dataBase.get();
        if (db != nullptr && !db->nextLevelAvalible) {
            show(unpauseButon, false);
            if (tutorial::GameTutorial* tutorial = gameTutorial.get()) tutorial->tutorialExplainNoNPC();
        }
    }
    divideTimeForWinSecuence();
}

void GameHuds::divideTimeForWinSecuence() {
    const board::TowerControll* t = game::runningTower();
    // The flag is passed by value, so the routine keeps to one branch from start to end.
    startRoutine(winSecuenceRoutine(t != nullptr && t->skipEndingCelebrationFlag));
}

// Times from onWin. The tower is masked while the window comes up.
engine::Routine GameHuds::winSecuenceRoutine(bool skipped) {
    // The tutorial is looked up at each call, since it may be gone by the time the mask is lifted
    // after a wait.
    auto mask = [this](bool on) {
        if (tutorial::GameTutorial* tutorial = gameTutorial.get()) on ? tutorial->masckTower() : tutorial->unMasckTower();
    };
    if (skipped) {
        mask(true);
        // waitForWindow and triggerStars start their own routines and return at once, so their
        // delays count from the same moment: window at 0.25 s, first star at 0.75 s.
        waitForWindow(0.25f);
        triggerStars(0.75f);
        co_await engine::waitSeconds(0.25f);
        mask(false);
        co_return;
    }
    if (obstacles::WinBox* box = crownWinBox()) box->winSecuence();
    mask(true);
    showMainCharacter();
    // As in the short branch, the first star comes half a second after the window. The hero starts
    // shrinking at 4.25 s and takes 0.21 s, so it is gone by about 4.46 s, just before the window
    // opens at 4.5 s.
    waitForWindow(4.5f);
    triggerStars(5.0f);
    co_await engine::waitSeconds(4.25f);
    hideMainCharacter();
    co_await engine::waitSeconds(0.25f);
    mask(false);
}

// Unlike a win, a loss has no celebration: the buttons are set at once and the window follows
// after half a second. Gold coins are calculated only in arcade mode.
void GameHuds::onLoose() {
    ++lossResults;
    game::GameControll* gc = game::runningController();
    if (gc != nullptr && gc->arcadeMode > 0) calcGoldCoins();
    if (gc != nullptr) gc->calcStarsBonus();
    show(unpauseButon, false);
    show(exitButon, true);
    show(repeatButon, true);
    show(closeButon, false);
    setText(titleText, inGameText("defeat"));
    waitForWindow(0.5f);
}

void GameHuds::waitForWindow(float t) { startRoutine(waitForWindowRoutine(t)); }

engine::Routine GameHuds::waitForWindowRoutine(float t) {
    co_await engine::waitSeconds(t);
    // Saving comes before onPause, which opens the shared pause and result window but returns
    // early if the game has not started; the save is made either way.
    if (game::CameraControll* r = game::runningCameraRig()) r->saveData();
    onPause();
}

void GameHuds::onSkip() {
    if (game::CameraControll* r = game::runningCameraRig()) r->onSkip();
}

}  // namespace hud
