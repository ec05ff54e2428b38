/*
 * Runs a title panel from timed events of an animation clip, and adds gathered experience to a
 * shown counter. bindClip registers the clip, attaches the four callbacks and starts playing; the
 * callbacks play sounds, set the intro text and finally switch the panel's object off.
 */
#include "hud/vanishing_title.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "game/saturating.h"
#include "hud/hud_texts.h"
#include "shell/sound_control.h"

namespace hud {
namespace {

// Null without a running controller or its sound control; callers then go without sound.
shell::SoundControl* sounds() {
    game::GameControll* gc = game::runningController();
    return gc != nullptr ? gc->soundControll.get() : nullptr;
}

}  // namespace

void VanishingTitle::crashOne() {
    if (shell::SoundControl* s = sounds()) s->playClipAt(s->swordSound, engine::Vec3(0.0f), 1.0f);
    const game::GameControll* gc = game::runningController();
    // Without a running controller the text falls back to "defend".
    const bool conquer = gc != nullptr && gc->typeGameplay == game::GameControll::gamplayType::Conquer;
    setText(introText, inGameText(conquer ? "conquer" : "defend"));
}

void VanishingTitle::crashTwo() {
    if (shell::SoundControl* s = sounds()) s->playClipAt(s->swordSound, engine::Vec3(0.0f), 1.0f);
}

void VanishingTitle::titleShow() {
    shell::SoundControl* s = sounds();
    if (s == nullptr) return;
    const engine::Camera* camera = engine::Camera::main();
    // Played at the camera's position, or at the world origin when there is no main camera.
    s->playClipAt(s->swapSound, camera != nullptr ? camera->transform().position() : engine::Vec3(0.0f), 1.0f);
}

void VanishingTitle::disablePanel() { gameObject().setActive(false); }

void VanishingTitle::bindClip(engine::Animator& animator) {
    animator.addState(ClipName, ClipSeconds, false);
    // The callbacks hold a handle instead of `this`, so an event that fires after the title is
    // gone finds null and does nothing.
    const engine::Handle<VanishingTitle> self(this);
    const auto call = [self](void (VanishingTitle::*op)()) {
        return [self, op] {
            if (VanishingTitle* t = self.get()) (t->*op)();
        };
    };
    animator.addEvent(ClipName, CrashOneAt, call(&VanishingTitle::crashOne));
    animator.addEvent(ClipName, CrashTwoAt, call(&VanishingTitle::crashTwo));
    animator.addEvent(ClipName, TitleShowAt, call(&VanishingTitle::titleShow));
    animator.addEvent(ClipName, DisablePanelAt, call(&VanishingTitle::disablePanel));
    // Started last, once the state and its events are in place.
    animator.play(ClipName);
}

void HarvestGem::HarvestExperience() {
    // The total is updated before the text is set, so the display shows the new sum.
    counter = game::saturatingAdd(counter, cantExp);
    setText(expCounter, std::to_string(counter));
}

}  // namespace hud
