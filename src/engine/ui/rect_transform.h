#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A rectangle in its parent's space (x, y its lower left corner).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The layout of a UI object inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), a size delta and an anchored
// position (the pivot's offset from the anchors' reference point). The position lives
// in the object's Transform (local x, y in the parent's units), so moving the transform
// (a tween, say) moves the widget; anchors are applied again when the parent's size
// changes. Under a canvas, units are canvas pixels.
class RectTransform final : public Component {
public:
    const Vec2& anchorMin() const { return anchorMin_; }
    const Vec2& anchorMax() const { return anchorMax_; }
    const Vec2& pivot() const { return pivot_; }
    const Vec2& sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(const Vec2& a);
    void setAnchorMax(const Vec2& a);
    void setAnchors(const Vec2& min, const Vec2& max);
    void setPivot(const Vec2& p);
    void setSizeDelta(const Vec2& s);
    // Size along one axis, keeping the anchors (sets the size delta).
    void setSize(const Vec2& size);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(const Vec2& p);
    // Edges relative to the anchors: lower left and upper right corner offsets.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(const Vec2& v);
    void setOffsetMax(const Vec2& v);

    // Own rectangle in own local space (relative to the pivot).
    Rect rect() const;
    // The parent's rectangle in the parent's local space (a canvas: the screen in
    // canvas pixels; no UI parent: an empty rectangle at the origin).
    Rect parentRect() const;
    // The four corners in world space: lower left, upper left, upper right, lower right.
    void getWorldCorners(Vec3 r_corners[4]) const;
    // Whether a world point (screen pixels for screen canvases) lies inside, seen along z.
    bool containsWorldPoint(const Vec2& world) const;
    // The rectangle on screen, in pixels (the world box of the corners).
    Rect screenRect() const;

    // Applies the anchors again (the UI does it each frame; call after changing a
    // parent's size when the result is needed at once).
    void refreshLayout() const;

    // Rises with every change of anchors, pivot or size of any rectangle and of any
    // canvas's scale or mode: the UI lays out again only after such a change (or a moved
    // transform, a shown or hidden object, a new screen size).
    static std::uint64_t layoutRevision() { return layoutRevision_; }
    static void noteLayoutChange() { ++layoutRevision_; }

    // Shown, hidden, made or freed: the layout changes (the object is marked as laid out,
    // so its later changes of parent and components count too).
    void awake() override;
    void onEnable() override;
    void onDisable() override { noteLayoutChange(); }
    bool wantsUpdate() const override { return false; }

private:
    Vec2 anchorReference(const Rect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchored_{0, 0};
    mutable Vec2 lastReference_{0, 0};
    mutable Vec2 lastWritten_{0, 0};
    mutable bool synced_ = false;
    // The parent the anchored position refers to: after a new parent (the world pose kept),
    // the position is taken again as it stands, relative to the new parent's anchors.
    mutable ObjectId parentId_;
    inline static std::uint64_t layoutRevision_ = 0;
};

// The rectangle of an object: its RectTransform, added on first use.
RectTransform& rectTransformOf(GameObject& object);

}  // namespace engine
