/*
 * Runs the tutorial's side effects on a level: the tower mask with its camera freeze, the guide's
 * timed dialog, the locking of boosters and the grant of a newly introduced one. Start sets the
 * step counter and launches a short delayed routine that does the locking. Level facts are read
 * from the running controller and changes go to the running HUD, both looked up at the time of use
 * and checked for null.
 */
#include "tutorial/game_tutorial.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/booster_table.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"

namespace tutorial {

void GameTutorial::masckTower() {
    ++towerMaskRequests;
    showTowerMask(true);
}

void GameTutorial::unMasckTower() {
    ++towerUnmaskRequests;
    showTowerMask(false);
}

void GameTutorial::showTowerMask(bool shown) {
    engine::GameObject* mask = towerMask.get();
    if (mask == nullptr) return;
    mask->setActive(shown);
    // The mask is switched even when no camera rig is running; only the freeze or release is then
    // left out.
    if (game::CameraControll* rig = game::runningCameraRig()) shown ? rig->doFreezeCamera() : rig->doReleaseCamera();
}

void GameTutorial::tutorialExplainNoNPC() {
    ++noNPCExplains;
    startRoutine(explainNoNPCRoutine());
}

engine::Routine GameTutorial::explainNoNPCRoutine() {
    tutorialBusy = true;
    stopHand();
    guideDialog = "nochar1";
    co_await engine::waitSeconds(7.0);
    guideDialog = "nochar2";
    co_await engine::waitSeconds(7.0);
    guideDialog.clear();
    tutorialBusy = false;
}

void GameTutorial::start() {
    tutorialIndex = 1;
    startRoutine(lockRoutine());
}

engine::Routine GameTutorial::lockRoutine() {
    co_await engine::waitSeconds(0.1);
    disablePowerUps();
}

void GameTutorial::disablePowerUps() {
    const game::GameControll* gc = game::runningController();
    hud::GameHuds* huds = game::runningHuds();
    // On this early return nothing is locked, and the start routine does not try again.
    if (gc == nullptr || huds == nullptr || gc->specialEvent || gc->dlcMap) return;
    const auto& rows = hud::boosterButtons();
    // From the last introduced (the colour booster) to the first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // A booster is usable from its own level on: with freeLevel 8, a maxLevel of 7 locks it
        // and 8 leaves it alone.
        if (gc->maxLevel >= gc->*row->booster().freeLevel) continue;
        if (engine::Button* button = (huds->*row->button).get()) button->setInteractable(false);
        hud::setText(huds->*row->label, "");
        hud::show(huds->locks[row->index()], true);
        if (engine::Image* feedback = (huds->*row->feedback).get()) feedback->setColor(engine::Color{0, 0, 0, 0});
    }
}

void GameTutorial::showTutorialDefend() {
    ++defendSteps;
    const game::GameControll* gc = game::runningController();
    // Requiring maxLevel to equal level keeps a replayed older level from granting its booster
    // again.
    if (disableTutorial || gc == nullptr || gc->maxLevel != gc->level || gc->specialEvent || gc->dlcMap) {
        disableTutorial = true;
        return;
    }
    // Step 1 of a booster's introduction level gives the player that booster.
    for (const hud::BoosterButtonRow& row : hud::boosterButtons()) {
        if (gc->level != gc->*row.booster().freeLevel) continue;
        if (hud::GameHuds* huds = game::runningHuds()) huds->forceThreePowerUps(row.id);
        // At most one booster is granted, the first row whose level matches.
        break;
    }
    disableTutorial = true;
}

}  // namespace tutorial
