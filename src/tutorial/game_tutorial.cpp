#include "tutorial/game_tutorial.h"

#include "game/camera_controll.h"
#include "game/running_level.h"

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

}  // namespace tutorial
