/*
 * Keeps a scroll position in [0, 1], moved by code or by a drag along the rectangle. A drag
 * becomes a fraction of the track and goes through the same set() as the code setters, which
 * clamps it and drops repeats before the event is raised.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Scrollbar::set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged_.raise(value_);
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }
void Scrollbar::setSize(float s) { size_ = std::isfinite(s) ? std::clamp(s, 0.0f, 1.0f) : 0.0f; }

void Scrollbar::onDrag(PointerEventData& data) {
    if (!isInteractable()) return;
    const Rect r = rectTransformOf(gameObject()).rect();
    const Vec3 local = transform().inverseTransformPoint(Vec3(data.position, transform().position().z));
    const bool horizontal = direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft;
    const float span = horizontal ? r.width : r.height;
    if (span <= 0.0f) return;
    float t = horizontal ? (local.x - r.x) / span : (local.y - r.y) / span;
    // The fraction grows with local x or y, so these two directions mirror it: a drag at 0.25 of
    // the width gives 0.75 in RightToLeft.
    if (direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom) t = 1.0f - t;
    set(t, true);
}

}  // namespace engine
