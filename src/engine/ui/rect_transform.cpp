/*
 * Turns anchors, pivot and size delta into rectangles and keeps the object's local position in
 * step with them. Sizes are worked out upwards on each call: rect() asks parentRect(), which asks
 * the parent's rect(), until a screen canvas or an object without a RectTransform ends the chain.
 * refreshLayout() remembers the reference point and position it last wrote, and so tells a move
 * made through the Transform from a change of layout. Setters of anchors, pivot and size refresh
 * before and after the change.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Each component is checked alone, so (NaN, 5) becomes (0, 5) and a bad value cannot spread into
// the rectangles below.
Vec2 finite2(const Vec2& v) { return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f}; }

// A root screen canvas spans the screen, whatever its anchors say.
const Canvas* screenCanvasOn(const GameObject& object) {
    // A nested or world-space canvas yields null too and is laid out by its anchors like any other
    // rectangle.
    const Canvas* c = object.getComponent<Canvas>();
    if (c != nullptr && c->isRootCanvas() && c->renderMode() != CanvasRenderMode::WorldSpace) return c;
    return nullptr;
}

}  // namespace

void RectTransform::awake() { gameObject().markLaidOut(); }

void RectTransform::onEnable() {
    gameObject().markLaidOut();
    noteLayoutChange();
}

RectTransform& rectTransformOf(GameObject& object) {
    if (RectTransform* rt = object.getComponent<RectTransform>()) return *rt;
    return object.addComponent<RectTransform>();
}

void RectTransform::setAnchorMin(const Vec2& a) {
    noteLayoutChange();
    // Settles anchored_ against the old anchors. On an object not yet synced, refreshing only
    // afterwards would take the old place as it stands and move nothing. In a parent from -100 to
    // 100, with pivot and anchors 0.5 and anchored x 10, a new minimum of 0 shifts the reference
    // from 0 to -50 and local x from 10 to -40.
    refreshLayout();
    anchorMin_ = finite2(a);
    refreshLayout();
}
void RectTransform::setAnchorMax(const Vec2& a) {
    noteLayoutChange();
    refreshLayout();
    anchorMax_ = finite2(a);
    refreshLayout();
}
void RectTransform::setAnchors(const Vec2& min, const Vec2& max) {
    noteLayoutChange();
    refreshLayout();
    anchorMin_ = finite2(min);
    anchorMax_ = finite2(max);
    refreshLayout();
}
void RectTransform::setPivot(const Vec2& p) {
    noteLayoutChange();
    refreshLayout();
    pivot_ = finite2(p);
    refreshLayout();
}
void RectTransform::setSizeDelta(const Vec2& s) {
    noteLayoutChange();
    refreshLayout();
    sizeDelta_ = finite2(s);
    refreshLayout();
}

void RectTransform::setSize(const Vec2& size) {
    const Rect parent = parentRect();
    // The size delta is what the anchors do not supply: width 150 in a parent of 200 with anchors
    // 0 and 1 gives -50.
    setSizeDelta(finite2(size) - parent.size() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) return {};
    const GameObject& p = parent->gameObject();
    if (const RectTransform* rt = p.getComponent<RectTransform>()) return rt->rect();
    // Reached by a canvas without a RectTransform; rect() covers one that has it. 1920 pixels at
    // scale 2 give a width of 960 starting at -480.
    if (const Canvas* c = screenCanvasOn(p)) {
        const float s = c->scaleFactor();
        const float w = static_cast<float>(Screen::width()) / s;
        const float h = static_cast<float>(Screen::height()) / s;
        return {-w * 0.5f, -h * 0.5f, w, h};
    }
    return {};
}

Rect RectTransform::rect() const {
    Vec2 size;
    if (const Canvas* c = screenCanvasOn(gameObject())) {
        const float s = c->scaleFactor();
        size = {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    // The pivot picks the point between the two anchors; when they coincide, it has no effect.
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * anchor;
}

void RectTransform::refreshLayout() const {
    if (screenCanvasOn(gameObject()) != nullptr) return;  // the canvas places itself
    Transform& t = transform();
    const Vec3 lp = t.localPosition();
    const Vec2 now(lp.x, lp.y);
    const ObjectId parentId = t.parent() != nullptr ? t.parent()->gameObject().objectId() : ObjectId{};
    if (parentId != parentId_) {
        parentId_ = parentId;
        synced_ = false;
    }
    if (!synced_) {
        // First look: the transform's position is taken as it stands.
        anchored_ = now - anchorReference(parentRect());
        // The transform is not written on this path, so a first look or a new parent leaves the
        // object where it is.
        lastReference_ = anchorReference(parentRect());
        lastWritten_ = now;
        synced_ = true;
        return;
    }
    // The old reference is needed here, because the move was made against it. With reference 0, a
    // tween from 10 to 30 makes anchored_ 30; if the reference then becomes -50, the object goes
    // to -20.
    if (now != lastWritten_) anchored_ = now - lastReference_;  // moved through the transform
    const Vec2 reference = anchorReference(parentRect());
    const Vec2 wanted = reference + anchored_;
    if (wanted != now) t.setLocalPosition(Vec3(wanted, lp.z));
    lastReference_ = reference;
    lastWritten_ = wanted;
}

Vec2 RectTransform::anchoredPosition() const {
    refreshLayout();
    return anchored_;
}

void RectTransform::setAnchoredPosition(const Vec2& p) {
    // Brings lastReference_ up to date before it is used below. Recording the written position
    // afterwards keeps the next refresh from taking it for an outside move.
    refreshLayout();
    anchored_ = finite2(p);
    Transform& t = transform();
    const Vec2 wanted = lastReference_ + anchored_;
    t.setLocalPosition(Vec3(wanted, t.localPosition().z));
    lastWritten_ = wanted;
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }

void RectTransform::setOffsetMin(const Vec2& v) {
    // Measured before the size changes, since offsetMin() depends on it. With pivot 0.5, size
    // delta 100 and position 0, a value of -30 gives offset 20, size delta 80 and position 10, so
    // the upper right offset stays at 50.
    const Vec2 offset = finite2(v) - offsetMin();
    setSizeDelta(sizeDelta_ - offset);
    setAnchoredPosition(anchoredPosition() + offset * (Vec2(1) - pivot_));
}

void RectTransform::setOffsetMax(const Vec2& v) {
    const Vec2 offset = finite2(v) - offsetMax();
    setSizeDelta(sizeDelta_ + offset);
    // The pivot's share of the growth goes into the position, which keeps the lower left corner
    // still.
    setAnchoredPosition(anchoredPosition() + offset * pivot_);
}

void RectTransform::getWorldCorners(Vec3 r_corners[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    r_corners[0] = t.transformPoint(Vec3(r.x, r.y, 0));
    r_corners[1] = t.transformPoint(Vec3(r.x, r.y + r.height, 0));
    r_corners[2] = t.transformPoint(Vec3(r.x + r.width, r.y + r.height, 0));
    r_corners[3] = t.transformPoint(Vec3(r.x + r.width, r.y, 0));
}

bool RectTransform::containsWorldPoint(const Vec2& world) const {
    const Transform& t = transform();
    const Vec3 local = t.inverseTransformPoint(Vec3(world, t.position().z));
    return rect().contains(Vec2(local.x, local.y));
}

Rect RectTransform::screenRect() const {
    Vec3 c[4];
    getWorldCorners(c);
    // A turned rectangle gets the box around it: a square of 100 turned by 45 degrees gives about
    // 141 each way.
    Vec2 lo(c[0]), hi(c[0]);
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, Vec2(c[i]));
        hi = glm::max(hi, Vec2(c[i]));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
