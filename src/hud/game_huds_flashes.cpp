// The drain flashes: an image fades in and out through its colour component; a flash
// asked for while one of its kind runs is dropped.
#include "effects/color_sprite.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "hud/game_huds.h"

namespace hud {
namespace {

struct FlashTiming {
    float fade;      // seconds of each fade
    float hold;      // seconds after the fade out has begun until the flash ends
};

constexpr FlashTiming kDrain{0.2f, 0.8f};
constexpr FlashTiming kDepleted{0.25f, 1.75f};

// One fade of the image's opacity from `from` to `to`, handed to the colour component on
// its object; the tween ends with the HUD.
void fade(GameHuds& owner, const engine::Handle<engine::Image>& image, float from, float to, float seconds,
          engine::Ease ease) {
    engine::Image* target = image.get();
    if (target == nullptr) return;
    auto* colour = target->gameObject().getComponent<effects::colorSprite>();
    if (colour == nullptr) colour = &target->gameObject().addComponent<effects::colorSprite>();
    engine::Tween::value(from, to, seconds, [c = engine::Handle<effects::colorSprite>(colour)](float v) {
        if (effects::colorSprite* s = c.get()) s->tweenOnUpdateCallBack(v);
    })
        .setEase(ease)
        .setLink(owner);
}

engine::Routine flash(GameHuds& owner, engine::Handle<engine::Image> image, bool& r_flag,
                      FlashTiming timing) {
    r_flag = true;
    fade(owner, image, 0.0f, 1.0f, timing.fade, engine::Ease::OutCubic);
    co_await engine::waitSeconds(timing.fade);
    fade(owner, image, 1.0f, 0.0f, timing.fade, engine::Ease::InCubic);
    co_await engine::waitSeconds(timing.hold);
    r_flag = false;
}

}  // namespace

void GameHuds::healthDrainSparks() {
    if (healthDrainSpark) return;
    startRoutine(healthDrainRoutine());
}

void GameHuds::energyDrainSpark() {
    if (staminaDrainSpark) return;
    startRoutine(energyDrainRoutine());
}

void GameHuds::energyDepleatedSpark() {
    if (staminaDepleatedSpark) return;
    startRoutine(energyDepleatedRoutine());
}

engine::Routine GameHuds::healthDrainRoutine() { co_await flash(*this, healthDrain, healthDrainSpark, kDrain); }
engine::Routine GameHuds::energyDrainRoutine() { co_await flash(*this, staminaDrain, staminaDrainSpark, kDrain); }
engine::Routine GameHuds::energyDepleatedRoutine() {
    co_await flash(*this, staminaDepleated, staminaDepleatedSpark, kDepleted);
}

}  // namespace hud
