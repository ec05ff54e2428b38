/*
 * Plays a tint pass each time the component is enabled. The animator on the child object serves as
 * the clock: onEnable() triggers it, update() turns its progress into a tint strength, and the end
 * of the pass disables the component, whose onDisable() clears the tint.
 */
#include "effects/shield_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace effects {
namespace {

constexpr const char* kIdle = "Idle";
constexpr const char* kShield = "Shield";

}  // namespace

void ShieldBehaviour::awake() {
    engine::GameObject& effect = engine::GameObject::create("ShieldEffect", &gameObject());
    auto& a = effect.addComponent<engine::Animator>();
    a.addState(kIdle, 1.0f, true);
    a.addState(kShield, kPlaySeconds, false);
    a.addTransition({"", kShield, {{engine::Animator::Condition::Kind::Trigger, "play"}}, false});
    animator = &a;
    effectMaterial.name = "shieldEffect";
}

void ShieldBehaviour::onEnable() {
    ++plays;
    if (engine::Animator* a = animator.get()) {
        // Back to idle first, so a new enabling starts a whole pass instead of joining an old one.
        a->play(kIdle);
        a->setTrigger("play");
    }
}

void ShieldBehaviour::update() {
    engine::Animator* a = animator.get();
    if (a == nullptr) {
        setEnabled(false);
        return;
    }
    if (a->currentState() != kShield) return;  // the trigger is taken at the animator's step
    const float t = a->normalizedTime();
    // A non-finite time ends the pass too, so the tint can't stay on the screen for good.
    if (!std::isfinite(t) || t >= 1.0f) {
        a->play(kIdle);
        setEnabled(false);
        return;
    }
    // Half a sine wave: at t = 0.25 it gives about 0.71, so the default tint's alpha is 0.55 x
    // 0.71 = 0.39; the peak is at 0.5.
    showTint(std::sin(3.1415927f * std::clamp(t, 0.0f, 1.0f)));
}

void ShieldBehaviour::onDisable() { showTint(0.0f); }

void ShieldBehaviour::showTint(float value) {
    effectMaterial.setFloat("_ColorVal", value);
    effectMaterial.setColor("_Color", shieldColour);
    engine::Camera* camera = gameObject().getComponent<engine::Camera>();
    if (camera == nullptr) return;
    // A copy, so fading its alpha leaves shieldColour whole for the next frame.
    engine::Color tint = shieldColour;
    tint.a *= value;
    camera->setScreenTint(tint);
}

}  // namespace effects
