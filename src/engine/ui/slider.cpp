/*
 * Keeps a number within a range and mirrors it in a fill rectangle. Pointer positions become a
 * share of the width, then a value, and every change ends in set(), which clamps, stores, updates
 * the fill and only then raises the event.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::clampValue(float v) const {
    if (!std::isfinite(v)) v = min_;
    // The limits may stand in either order; std::clamp needs the lower one first.
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    const float clamped = clampValue(v);
    if (clamped == value_) {
        updateFill();  // the range may have moved under an unchanged value
        return;
    }
    value_ = clamped;
    updateFill();
    if (notify) onValueChanged_.raise(value_);
}

void Slider::setFillRect(RectTransform* rect) {
    fill_ = Handle<RectTransform>(rect);
    updateFill();
}

void Slider::updateFill() {
    RectTransform* fill = fill_.get();
    if (fill == nullptr) return;
    const float share = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (fill->anchorMin() == Vec2(0.0f, 0.0f) && fill->anchorMax() == Vec2(share, 1.0f)) return;
    fill->setAnchors({0.0f, 0.0f}, {share, 1.0f});
}

void Slider::setMinValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool value) {
    wholeNumbers_ = value;
    set(value_, true);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    const float span = max_ - min_;
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2.5 gives
    // (2.5 - 10) / -10 = 0.75.
    if (std::fabs(span) < 1e-12f) return 0.0f;
    return (value_ - min_) / span;
}

void Slider::setNormalizedValue(float t) {
    if (!std::isfinite(t)) return;
    set(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f), true);
}

void Slider::setFromPointer(const Vec2& pixels) {
    if (!isInteractable()) return;
    const RectTransform& rt = rectTransformOf(gameObject());
    const Rect r = rt.rect();
    if (r.width <= 0.0f) return;
    const Vec3 local = transform().inverseTransformPoint(Vec3(pixels, transform().position().z));
    setNormalizedValue((local.x - r.x) / r.width);
}

void Slider::onPointerDown(PointerEventData& data) {
    // The base sets the press flag first, so a listener called by the value change below already
    // finds isPressed() true.
    Selectable::onPointerDown(data);
    setFromPointer(data.position);
}

void Slider::onDrag(PointerEventData& data) { setFromPointer(data.position); }

}  // namespace engine
