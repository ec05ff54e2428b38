// The result window's hero posed for the cause of a loss, and the win's celebration: the
// game logo bouncing in with its sound, voice and burst.
#include "characters/kv_end_game_sprite_switch.h"
#include "effects/vfx_controll.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"

namespace hud {
namespace {

constexpr float kLogoScale = 0.7f;
constexpr float kLogoScaleExtraLarge = 0.5f;  // elongated screens leave less room

void playLevelClip(const std::string shell::SoundControl::*clip) {
    const game::GameControll* gc = game::runningController();
    if (shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr) sounds->playClip(sounds->*clip);
}

// One burst at the rig's slow-motion object, unrotated and without parent; it removes itself.
void spawnBurst() {
    const game::CameraControll* rig = game::runningCameraRig();
    const engine::GameObject* slow = rig != nullptr ? rig->slowIstance.get() : nullptr;
    const game::GameControll* gc = game::runningController();
    effects::VFXControll* vfx = gc != nullptr ? gc->vfxControll.get() : nullptr;
    if (vfx != nullptr && slow != nullptr) vfx->spawn(vfx->doDrimsel, slow->transform().position(), engine::Quat(1, 0, 0, 0));
}

}  // namespace

// The hero of an endless run stays hidden (the start-up hid its group); only its pose
// changes, and the reward picture stays up.
void GameHuds::posedForLoss(const char* pose) {
    if (engine::GameObject* hero = spriteSwitchStars.get()) {
        if (auto* figure = hero->getComponent<characters::KvEndGameSpriteSwitch>()) figure->SwitchSprites(pose);
    }
    const game::GameControll* gc = game::runningController();
    if (gc != nullptr && gc->arcadeMode >= 1) show(EndlessRewardImg, true);
}

void GameHuds::showBbomb() { posedForLoss("bbombs"); }
void GameHuds::showPool8() { posedForLoss("pool8s"); }
void GameHuds::showVoodieBallon() { posedForLoss("voodieBallons"); }
void GameHuds::showBrokenHart() { posedForLoss("moves"); }
void GameHuds::showVuvuzad() { posedForLoss("voodie"); }

void GameHuds::doDrimsel() { startRoutine(doDrimselCoroutine()); }

// Runs on the win's clock, which the tower speeds up 1.25 s in. Every object is looked up
// afresh after a wait.
engine::Routine GameHuds::doDrimselCoroutine() {
    const game::GameControll* gc = game::runningController();
    const float size = gc != nullptr && gc->extraLargeDevice ? kLogoScaleExtraLarge : kLogoScale;
    if (engine::GameObject* logo = gameLogo.get()) {
        engine::Tween::scale(logo->transform(), size, 1.0f).setEase(engine::Ease::OutBounce, 1.0f, -1.0f);
    }
    playLevelClip(&shell::SoundControl::doDrimsel);
    co_await engine::waitSeconds(0.25);
    playLevelClip(&shell::SoundControl::voiceDrimsel);
    spawnBurst();
    co_await engine::waitSeconds(1.75);
    if (engine::GameObject* logo = gameLogo.get()) {
        engine::Tween::scale(logo->transform(), 0.0f, 1.0f).setEase(engine::Ease::InElastic, 1.0f, -1.0f);
    }
}

}  // namespace hud
