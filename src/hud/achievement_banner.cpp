// The banner of an achievement won during a level.
#include <string>

#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"

namespace hud {
namespace {

void slideBanner(const engine::Handle<engine::GameObject>& banner, const engine::Handle<engine::GameObject>& place,
                 float seconds, bool bounce) {
    engine::GameObject* b = banner.get();
    const engine::GameObject* p = place.get();
    if (b == nullptr || p == nullptr) return;
    engine::Tween move = engine::Tween::move(b->transform(), p->transform().position(), seconds);
    if (bounce) move.setEase(engine::Ease::OutBounce);
}

}  // namespace

// Each call starts its own exit: a second banner within 3 s shows its texts until the first
// one's exit takes the banner away.
void GameHuds::showAchivementDescriptionWindow(int achivementID) {
    const std::string key = "Achivement_" + std::to_string(achivementID + 1);
    setText(achivementDescriptionTxt, inGameText(key));
    setText(achivementTitleTxt, inGameText(key + "_t"));
    slideBanner(achivementDescriptionWindow, achivementDescriptionWindowInPosition, 0.5f, true);
    startRoutine(hideAchivementDescriptionWindowCoroutine());
}

engine::Routine GameHuds::hideAchivementDescriptionWindowCoroutine() {
    co_await engine::waitSeconds(0.3);
    const game::GameControll* gc = game::runningController();
    if (shell::SoundControl* sounds = gc != nullptr ? gc->soundControll.get() : nullptr) {
        sounds->playClip(sounds->achievementSound);
    }
    co_await engine::waitSeconds(2.7);
    slideBanner(achivementDescriptionWindow, achivementDescriptionWindowEscapePosition, 0.3f, false);
}

}  // namespace hud
