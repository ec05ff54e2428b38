// The free-booster presentation at a level's start: the icons of the boosters free in this
// level and of the pre-level boosters armed for it come up together, a voice line plays,
// and the icons fly off; then the timed free uses count into the buttons' read-outs.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "game/camera_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/booster_table.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "rewards/unlimited_power_up_controller.h"
#include "shell/sound_control.h"

namespace hud {
namespace {

using rewards::TypeOfPresent;

constexpr int kPresentationVoice = 7;
constexpr TypeOfPresent kBoosterIcons[kBoosterButtons] = {TypeOfPresent::Varita, TypeOfPresent::Avion,
                                                          TypeOfPresent::Taladro, TypeOfPresent::TNT,
                                                          TypeOfPresent::Unicornio};

}  // namespace

void GameHuds::showInfinitePUs() {
    setInfinitePowerUps();
    show(infinitePowerUps, true);  // the controller lays its icons out
    startRoutine(infinitePUsRoutine());
}

void GameHuds::setInfinitePowerUps() {
    game::GameControll* gc = game::runningController();
    rewards::UnlimitedPowerUpController* presentation = infinitePowerUps.get();
    if (gc == nullptr || presentation == nullptr) return;
    std::vector<TypeOfPresent> types;
    for (const BoosterButtonRow& row : boosterButtons()) {
        const powerups::InLevelBoosterInfo& booster = row.booster();
        if (gc->*booster.unlimited || gc->*booster.freeLevel == gc->maxLevel) types.push_back(kBoosterIcons[row.index()]);
    }
    // The pre-level boosters are consumed as their icons are placed.
    const std::pair<bool game::GameControll::*, TypeOfPresent> preLevel[] = {
        {&game::GameControll::initialBooster1, TypeOfPresent::FlechasBombas},
        {&game::GameControll::initialBooster2, TypeOfPresent::CincoMovimientos},
        {&game::GameControll::initialBooster3, TypeOfPresent::Escudo}};
    for (const auto& [flag, icon] : preLevel) {
        if (!(gc->*flag)) continue;
        types.push_back(icon);
        gc->*flag = false;
    }
    presentation->types = std::move(types);
}

engine::Routine GameHuds::infinitePUsRoutine() {
    const game::GameControll* gc = game::runningController();
    if (shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr) {
        if (kPresentationVoice < static_cast<int>(sounds->humanSounds.size())) {
            sounds->playClipWithRandomPitch(sounds->humanSounds[kPresentationVoice], sounds->humanVolumen);
        } else {
            engine::Log::warning("GameHuds: the voice set has no line 7; the presentation plays none");
        }
    }
    co_await engine::waitSeconds(1.0);
    if (rewards::UnlimitedPowerUpController* presentation = infinitePowerUps.get()) presentation->PutAway();
    co_await engine::waitSeconds(1.5);
    show(infinitePowerUps, false);
    increaseInfinitePowerUpCounterOnUI();
}

void GameHuds::increaseInfinitePowerUpCounterOnUI() {
    const game::GameControll* gc = game::runningController();
    game::CameraControll* rig = game::runningCameraRig();
    if (gc == nullptr || rig == nullptr) return;
    for (const BoosterButtonRow& row : boosterButtons()) {
        if (gc->*row.booster().unlimited) rig->extraInfinitePowCounter[row.index()] = 1;
    }
}

}  // namespace hud
