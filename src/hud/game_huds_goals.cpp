// The goal panels' set-up, the goals intro window and the win's main character.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"

namespace hud {

// The win goals go to two panels and the loss conditions go through the camera rig; each step
// checks its own object, so a missing panel or missing level data does not stop the rest.
void GameHuds::setConditions() {
    // Goals beyond the slots are logged once for the level, by the rig's refresh.
    if (game::DataBase* db = game::runningLevelData()) {
        if (HintsManager* panel = mainContionManager.get()) db->mapWinConditions(*panel, false);
        if (HintsManager* panel = initialContionManager.get()) db->mapWinConditions(*panel, false);
    }
    if (game::CameraControll* rig = game::runningCameraRig()) rig->mapLooseConditions();
}

void GameHuds::windowConditionEnter() {
    engine::GameObject* window = initialWindowConditions.get();
    if (window == nullptr) return;
    engine::Transform& t = window->transform();
    // A tween still running on this transform would overwrite the pose set below.
    engine::Tween::kill(t);
    // backPosition leaves the window at full scale and x = -1901, so both values are reset here.
    // At scale 0 the window stays unseen through the half-second delay.
    t.setLocalScale(engine::Vec3(0.0f));
    t.setLocalPosition(engine::Vec3(0.0f));
    // Overshoot 1 rather than the usual 1.70158: a gentle bounce.
    engine::Tween::scale(t, engine::Vec3(1.0f), 0.58f).setEase(engine::Ease::OutBack, 1.0f, -1.0f).setDelay(0.5f);
}

void GameHuds::windowConditionOut() {
    engine::GameObject* window = initialWindowConditions.get();
    if (window == nullptr) return;
    // The callback holds a handle, not `this`, so a HUD destroyed during the 0.4 s shrink is
    // skipped. backPosition then parks the window off to the side and restores its scale to 1.
    engine::Handle<GameHuds> self(this);
    engine::Tween::scale(window->transform(), engine::Vec3(0.0f), 0.4f)
        .setEase(engine::Ease::InBack, 1.0f, -1.0f)
        .onComplete([self] {
            if (GameHuds* huds = self.get()) huds->backPosition();
        });
}

// Hero, mascot and tiger are separate handles, and each missing one is skipped. The hero grows
// from whatever scale it has now.
void GameHuds::showMainCharacter() {
    if (engine::GameObject* hero = mainCharacterCelebration.get()) {
        engine::Tween::scale(hero->transform(), engine::Vec3(1.0f), 0.21f).setEase(engine::Ease::OutBack);
    }
    if (characters::TigerHudControl* mascot = tigerHudControl.get()) {
        mascot->gameObject().setActive(true);
        mascot->playTigerCelebration();
    }
    if (characters::TigerControl* tiger = tigerControl.get()) {
        tiger->playBlank();
        tiger->playWinSound();
    }
}

// Undoes only the hero's scale; the mascot activated by showMainCharacter stays active.
void GameHuds::hideMainCharacter() {
    if (engine::GameObject* hero = mainCharacterCelebration.get()) {
        engine::Tween::scale(hero->transform(), engine::Vec3(0.0f), 0.21f).setEase(engine::Ease::Linear);
    }
}

}  // namespace hud
