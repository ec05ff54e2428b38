/*
 * Offsets an interface element from a remembered rest position while a shake runs. Shake() only
 * stores the axis and resets the clock; update() does the moving, and both the end of the shake
 * and onDisable() put the element back. Each placement is computed from the rest, not from the
 * current position, so offsets never add up.
 */
#include "effects/ui_object_shaker.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace effects {

engine::AnimationCurve UIObjectShaker::defaultCurve() {
    // Three swings that die down.
    return engine::AnimationCurve(std::vector<engine::AnimationCurve::Key>{
        {0.0f, 0.0f, 0.0f, 0.0f},    {0.15f, 1.0f, 0.0f, 0.0f}, {0.4f, -0.8f, 0.0f, 0.0f},
        {0.65f, 0.5f, 0.0f, 0.0f},   {0.85f, -0.2f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

void UIObjectShaker::Shake(int axis) {
    engine::RectTransform* rect = gameObject().getComponent<engine::RectTransform>();
    if (rect == nullptr) {
        engine::Log::warning("UIObjectShaker: '" + gameObject().name() + "' has no rectangle to shake");
        return;
    }
    // Taking the rest again during a shake would store a displaced position as the new home.
    if (!hasRest_) {
        rest_ = rect->anchoredPosition();
        hasRest_ = true;
    }
    axis_ = axis == 0 ? 0 : 1;
    elapsed_ = 0.0f;
    shaking_ = true;
}

void UIObjectShaker::update() {
    if (!shaking_) return;
    elapsed_ += engine::Time::deltaTime();
    // Written as a negated comparison so that a NaN duration also ends the shake, and before the
    // division below.
    if (!(duration > 0.0f) || !std::isfinite(duration) || elapsed_ >= duration) {
        shaking_ = false;
        place(engine::Vec2(0.0f, 0.0f));
        return;
    }
    // With the defaults, 0.06 s of 0.4 s is a share of 0.15, where the curve is 1: an offset of 12
    // units.
    float amount = curve.evaluate(elapsed_ / duration) * strength;
    if (!std::isfinite(amount)) amount = 0.0f;
    place(axis_ == 0 ? engine::Vec2(amount, 0.0f) : engine::Vec2(0.0f, amount));
}

void UIObjectShaker::onDisable() {
    // Hidden mid-shake: it comes back at rest.
    if (!shaking_) return;
    shaking_ = false;
    place(engine::Vec2(0.0f, 0.0f));
}

void UIObjectShaker::place(const engine::Vec2& offset) {
    if (engine::RectTransform* rect = gameObject().getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition(rest_ + offset);
    }
}

}  // namespace effects
