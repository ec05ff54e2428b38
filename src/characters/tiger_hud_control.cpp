/*
 * Moves the mascot between its anchors with tweens while its skeleton plays, and leaves each
 * return to rest to a routine that waits a fixed time. The cheer animates and rises at once; the
 * megaphone entry roars only when its move completes. Both entries lay out the screen before they
 * read an anchor.
 */
#include "characters/tiger_hud_control.h"

#include "characters/level_links.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "hud/hud_layout.h"

namespace characters {
namespace {

constexpr float kMoveSeconds = 0.33f;
constexpr float kRiseSeconds = 0.5f;
constexpr double kCheerSeconds = 4.5;
constexpr double kRoarSeconds = 1.0;

}  // namespace

void TigerHudControl::setAnimation(const char* name, bool loop) {
    if (engine::SkeletonGraphic* skeleton = skeletonTiger.get()) skeleton->state().setAnimation(0, name, loop);
}

void TigerHudControl::playTigerCelebration() {
    setAnimation(engine::Random::range(0, 3) == 1 ? "Cheer_v2" : "Cheer", true);
    // The anchors stand where the screen puts them now.
    hud::layout::layOutScreen();
    // Only the height changes; without this anchor the mascot cheers where it stands, and the
    // return still runs.
    if (const engine::GameObject* win = winPosition.get()) {
        engine::Tween::moveY(transform(), win->transform().position().y, kRiseSeconds).setEase(engine::Ease::OutCirc);
    }
    startRoutine(backAfterCheer());
}

engine::Routine TigerHudControl::backAfterCheer() {
    co_await engine::waitSeconds(kCheerSeconds);
    // A tween still running on this transform would pull the mascot away from the rest place set
    // next.
    engine::Tween::kill(transform());
    hud::layout::moveTo(&gameObject(), hidePosition);
}

void TigerHudControl::playTigerMegaphone() {
    hud::layout::layOutScreen();
    const engine::GameObject* place = megaphonePosition.get();
    // Without the anchor there is no roar either, since the roar hangs on the move's completion.
    if (place == nullptr) return;
    // The callback runs later, so it looks the component up again through the handle and does
    // nothing if it is gone.
    engine::Handle<TigerHudControl> self(this);
    engine::Tween::move(transform(), place->transform().position(), kMoveSeconds)
        .setEase(engine::Ease::InQuart)
        .onComplete([self] {
            if (TigerHudControl* mascot = self.get()) mascot->roarTiger();
        });
}

void TigerHudControl::roarTiger() {
    setAnimation("Megafono", false);
    if (shell::SoundControl* sound = links::sound()) sound->playClip(sound->megaphonePU, 1.0f);
    // The wait counts from the roar's start, so a full visit takes about 0.33 + 1 + 0.33 = 1.66 s.
    startRoutine(backAfterRoar());
}

engine::Routine TigerHudControl::backAfterRoar() {
    co_await engine::waitSeconds(kRoarSeconds);
    if (const engine::GameObject* rest = hidePosition.get()) {
        engine::Tween::move(transform(), rest->transform().position(), kMoveSeconds).setEase(engine::Ease::InQuart);
    }
}

}  // namespace characters
