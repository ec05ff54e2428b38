#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_target.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

// A scroll view: moves its `content` rectangle inside its `viewport` (its own rectangle
// when none is set). The normalised position is 0 at the left / bottom end and 1 at the
// right / top end of the content. Setting it by code moves the content at once; like a
// drag or the inertia after one, the move raises onValueChanged (with the new position)
// in the late update of that frame, once per frame. Linked scroll bars follow: their own
// change event fires at once for a code set and in the late update for drags and inertia.
class ScrollRect final : public PointerTarget {
public:
    RectTransform* content() const;
    void setContent(RectTransform* content);
    RectTransform* viewport() const;  // the set viewport, else this object's rectangle
    void setViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void setVertical(bool value) { vertical_ = value; }
    bool inertia() const { return inertia_; }
    void setInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate);
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType t) { movementType_ = t; }
    void setHorizontalScrollbar(Scrollbar* bar);
    void setVerticalScrollbar(Scrollbar* bar);

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(const Vec2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    // Content pixels per second.
    const Vec2& velocity() const { return velocity_; }
    void setVelocity(const Vec2& v) { velocity_ = v; }
    void stopMovement() { velocity_ = Vec2(0); }
    bool isDragging() const { return dragging_; }
    Event<Vec2>& onValueChanged() { return onValueChanged_; }

    bool handlesDrag() const override { return true; }
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;

private:
    // How far the content can move on each axis (content size minus viewport size).
    Vec2 scrollRange() const;
    Vec2 contentOffset() const;  // content's lower-left from the viewport's, in viewport units
    void moveContentBy(const Vec2& delta, bool notify);
    void setNormalizedAxis(int axis, float value);
    void syncScrollbars();
    struct Extent {
        Vec2 contentMin{0, 0};
        Vec2 contentSize{0, 0};
        Vec2 viewMin{0, 0};
        Vec2 viewSize{0, 0};
        friend bool operator==(const Extent&, const Extent&) = default;
    };
    // Content and view boxes in the viewport's local space.
    Extent extent() const;
    void clampContent();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    Handle<Scrollbar> horizontalBar_;
    Handle<Scrollbar> verticalBar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    MovementType movementType_ = MovementType::Clamped;
    Vec2 velocity_{0, 0};
    Vec2 dragSinceLateUpdate_{0, 0};  // the drags' moves of this frame
    bool dragging_ = false;
    bool updatingBars_ = false;
    Extent previous_;
    bool havePrevious_ = false;
    Event<Vec2> onValueChanged_;
};

}  // namespace engine
