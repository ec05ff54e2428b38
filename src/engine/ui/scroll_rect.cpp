/*
 * Scrolls by moving the content's transform and stores no scroll offset: position, range and bar
 * sizes are derived from the content and view boxes that extent() measures in the viewport's
 * space. Drags and positions set by code move the content at once, while lateUpdate() adds
 * inertia. It then compares the extent with the previous frame's to raise the change event and
 * bring the bars along. View and bars drive each other, and updatingBars_ breaks that circle.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine {

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::setContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return &rectTransformOf(gameObject());
}
void ScrollRect::setViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }

void ScrollRect::setDecelerationRate(float rate) {
    // The rate is the share of speed left after one second: 1 never slows and 0 stops after one
    // step. NaN or infinity falls back to the default.
    decelerationRate_ = std::isfinite(rate) ? std::clamp(rate, 0.0f, 1.0f) : 0.135f;
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
    // The old listener goes first, so a replaced bar no longer scrolls the view and linking the
    // same bar again does not leave two listeners.
    if (Scrollbar* old = horizontalBar_.get()) old->onValueChanged().removeAll(*this);
    horizontalBar_ = Handle<Scrollbar>(bar);
    if (bar != nullptr) {
        bar->onValueChanged().add(*this, [this](float v) {
            if (!updatingBars_) setNormalizedAxis(0, v);
        });
    }
    syncScrollbars();
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = verticalBar_.get()) old->onValueChanged().removeAll(*this);
    verticalBar_ = Handle<Scrollbar>(bar);
    if (bar != nullptr) {
        bar->onValueChanged().add(*this, [this](float v) {
            if (!updatingBars_) setNormalizedAxis(1, v);
        });
    }
    syncScrollbars();
}

ScrollRect::Extent ScrollRect::extent() const {
    Extent e;
    RectTransform* view = viewport();
    const Rect viewRect = view->rect();
    e.viewMin = viewRect.min();
    e.viewSize = viewRect.size();
    RectTransform* c = content_.get();
    // Without content both boxes are equal, so the range is 0 and nothing scrolls.
    if (c == nullptr) {
        e.contentMin = e.viewMin;
        e.contentSize = e.viewSize;
        return e;
    }
    // The corners come from the transform, so the anchors must be applied first or a resized
    // parent would leave the content measured at its old place.
    c->refreshLayout();
    Vec3 corners[4];
    c->getWorldCorners(corners);
    const float inf = std::numeric_limits<float>::infinity();
    // Starting from infinities lets the first corner set both ends; the result is the box around
    // the content even when it is scaled or turned against the view.
    Vec2 lo(inf), hi(-inf);
    for (const Vec3& w : corners) {
        const Vec3 local = view->transform().inverseTransformPoint(w);
        lo = glm::min(lo, Vec2(local));
        hi = glm::max(hi, Vec2(local));
    }
    e.contentMin = lo;
    e.contentSize = hi - lo;
    return e;
}

Vec2 ScrollRect::scrollRange() const {
    const Extent e = extent();
    return e.contentSize - e.viewSize;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Extent e = extent();
    Vec2 n(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = e.contentSize[axis] - e.viewSize[axis];
        // With a view of 100 from 0 and content of 300 from -50, the range is 200 and the result
        // 0.25. Content that fits, or exceeds the view by next to nothing, reports 0 instead of
        // dividing by a tiny or negative range.
        n[axis] = range > 1e-4f ? (e.viewMin[axis] - e.contentMin[axis]) / range : 0.0f;
    }
    return n;
}

void ScrollRect::moveContentBy(const Vec2& viewDelta, bool) {
    RectTransform* c = content_.get();
    if (c == nullptr || (viewDelta.x == 0.0f && viewDelta.y == 0.0f)) return;
    // From the viewport's space to the content parent's space.
    const Transform& view = viewport()->transform();
    // Two points are converted and subtracted, so that translation cancels out while scale and
    // rotation still count. The result has to be in the parent's space because localPosition is.
    const Vec3 w0 = view.transformPoint(Vec3(0));
    const Vec3 w1 = view.transformPoint(Vec3(viewDelta, 0));
    Transform& t = c->transform();
    Vec3 d = w1 - w0;
    if (const Transform* parent = t.parent()) d = parent->inverseTransformPoint(w1) - parent->inverseTransformPoint(w0);
    t.setLocalPosition(t.localPosition() + Vec3(d.x, d.y, 0));
}

void ScrollRect::setNormalizedAxis(int axis, float value) {
    // NaN would pass through the clamp below and end up in the content's position.
    if (!std::isfinite(value)) return;
    const Extent e = extent();
    const float range = e.contentSize[axis] - e.viewSize[axis];
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // The reverse of normalizedPosition(): 0.25 of a range of 200 puts the content's lower left 50
    // before the view's. Content that does not exceed the view is aligned with its lower left
    // corner.
    const float wantedMin = range > 0.0f ? e.viewMin[axis] - clamped * range : e.viewMin[axis];
    Vec2 delta(0);
    delta[axis] = wantedMin - e.contentMin[axis];
    moveContentBy(delta, true);
    // Otherwise a fling still running would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
    syncScrollbars();
}

void ScrollRect::setNormalizedPosition(const Vec2& p) {
    setNormalizedAxis(0, p.x);
    setNormalizedAxis(1, p.y);
}
void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalizedAxis(0, x); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedAxis(1, y); }

void ScrollRect::clampContent() {
    // Elastic and Clamped are held to the ends alike.
    if (movementType_ == MovementType::Unrestricted) return;
    const Extent e = extent();
    Vec2 delta(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = e.contentSize[axis] - e.viewSize[axis];
        float target = e.contentMin[axis];
        if (range >= 0.0f) {
            // Content of 300 in a view of 100 from 0 may have its lower left anywhere from -200 to
            // 0.
            target = std::clamp(target, e.viewMin[axis] - range, e.viewMin[axis]);
        } else {
            // Content smaller than the view rests on the side of its pivot (a list
            // pivoted at its top stays at the top).
            const RectTransform* c = content_.get();
            const float pivot = c != nullptr ? std::clamp(c->pivot()[axis], 0.0f, 1.0f) : 0.0f;
            // The range is negative here: content of 60 in a view of 100 gives -40, so pivot 1
            // puts the lower edge at 40 and the upper edges meet.
            target = e.viewMin[axis] - range * pivot;
        }
        if (target != e.contentMin[axis]) {
            delta[axis] = target - e.contentMin[axis];
            // Only the axis that hit its end loses its speed; the other glides on.
            velocity_[axis] = 0.0f;
        }
    }
    moveContentBy(delta, false);
}

// The bars hear every move of the view as a change of their own value, so one listener on a
// bar follows drags, inertia and code sets alike; the bar's own listener here is skipped.
// A value the bar already holds (within rounding) raises nothing.
void ScrollRect::syncScrollbars() {
    // A listener on a bar may scroll the view again. That inner call ends here, and the outer one
    // goes on with the values it read at the start.
    if (updatingBars_) return;
    updatingBars_ = true;
    const Extent e = extent();
    const Vec2 n = normalizedPosition();
    auto follow = [](Scrollbar& bar, float value, float size) {
        bar.setSize(size);
        if (std::fabs(bar.value() - value) > 1e-6f) bar.setValue(value);
    };
    if (Scrollbar* h = horizontalBar_.get()) {
        // The handle covers the visible share: a view of 100 over content of 300 gives a third,
        // and content that fits gives 1.
        follow(*h, n.x, e.contentSize.x > 0.0f ? std::min(e.viewSize.x / e.contentSize.x, 1.0f) : 1.0f);
    }
    if (Scrollbar* v = verticalBar_.get()) {
        follow(*v, n.y, e.contentSize.y > 0.0f ? std::min(e.viewSize.y / e.contentSize.y, 1.0f) : 1.0f);
    }
    updatingBars_ = false;
}

void ScrollRect::onBeginDrag(PointerEventData&) {
    dragging_ = true;
    // Taking hold of a gliding view stops it.
    velocity_ = Vec2(0);
    dragSinceLateUpdate_ = Vec2(0);
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_) return;
    const Transform& view = viewport()->transform();
    // Both ends of the pointer's step are converted, so at a view scale of 2 a step of 10 pixels
    // moves the content by 5 units.
    const Vec3 a = view.inverseTransformPoint(Vec3(data.position - data.delta, view.position().z));
    const Vec3 b = view.inverseTransformPoint(Vec3(data.position, view.position().z));
    Vec2 delta(b - a);
    if (!horizontal_) delta.x = 0.0f;
    if (!vertical_) delta.y = 0.0f;
    moveContentBy(delta, true);
    clampContent();
    // Counts the pointer's whole step, including any part the clamp took back.
    dragSinceLateUpdate_ = dragSinceLateUpdate_ + delta;
    // The bars follow in the late update: one change a frame however many drags came in it.
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

// The first late update after enabling then only records the extent and raises nothing.
void ScrollRect::onEnable() { havePrevious_ = false; }

void ScrollRect::onDisable() {
    // A drag cut off by disabling ends here; further onDrag() calls do nothing until a new drag
    // begins.
    dragging_ = false;
    velocity_ = Vec2(0);
}

void ScrollRect::lateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dragging_ && dt > 0.0f) {
        // The fling speed follows the pointer frame by frame: a finger held still before
        // the release slows it, so the view stops where the finger let go.
        const Vec2 v = dragSinceLateUpdate_ / dt;
        // A frame of 0.02 s takes over a fifth of the gap, so from 0 towards 500 the speed becomes
        // 100. From 0.1 s upwards the new speed is taken whole.
        velocity_ = velocity_ + (v - velocity_) * std::min(dt * 10.0f, 1.0f);
        dragSinceLateUpdate_ = Vec2(0);
    }
    if (!dragging_ && inertia_ && dt > 0.0f && (velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        moveContentBy(velocity_ * dt, true);
        // Raising the rate to dt makes the slowdown independent of the frame rate: two half steps
        // multiply to one full step. The cut-off below ends the glide, which decay alone would
        // draw out.
        velocity_ *= std::pow(decelerationRate_, dt);
        if (glm::length(velocity_) < 1.0f) velocity_ = Vec2(0);
        clampContent();
    } else if (!dragging_ && !inertia_) {
        velocity_ = Vec2(0);
    }
    const Extent now = extent();
    // Whole boxes are compared, so resized content or a resized view raises the event as well. As
    // the extent was read before the listeners run, a move they make shows up as a change in the
    // next late update.
    if (havePrevious_ && !(now == previous_)) {
        syncScrollbars();
        onValueChanged_.raise(normalizedPosition());
    }
    previous_ = now;
    havePrevious_ = true;
}

}  // namespace engine
