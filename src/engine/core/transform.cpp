/*
 * Stores each pose relative to its parent and derives world values by going up the parent chain.
 * Each change takes a new number from one global counter, and the cached world matrix compares
 * those numbers to tell whether it is stale, so a move need not visit the children. Code that
 * writes a pose field or parent_ directly must therefore call touch().
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"

namespace engine {

Mat4 Transform::localToWorldMatrix() const {
    if (worldValid_ && worldCheckedAt_ == changeCount_) return world_;  // nothing moved anywhere since
    // Something moved somewhere, but perhaps not in this chain. With a matrix computed at 10 and
    // the counter at 15, a newest chain stamp of 8 keeps it and only marks it checked at 15, while
    // a parent moved at 12 forces a new one.
    if (!worldValid_ || worldChangeStamp() > worldComputedAt_) {
        const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                           glm::scale(Mat4(1.0f), localScale_);
        world_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        worldComputedAt_ = changeCount_;
        worldValid_ = true;
        inverseValid_ = false;
    }
    worldCheckedAt_ = changeCount_;
    return world_;
}

std::uint64_t Transform::worldChangeStamp() const {
    std::uint64_t stamp = changeStamp_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) stamp = std::max(stamp, t->changeStamp_);
    return stamp;
}

Mat4 Transform::worldToLocalMatrix() const {
    // Must run before the test below, since recomputing world_ is what clears inverseValid_.
    const Mat4 world = localToWorldMatrix();  // brings world_ up to date
    if (!inverseValid_) {
        if (!inverse_) inverse_ = std::make_unique<Mat4>();
        *inverse_ = glm::inverse(world);
        inverseValid_ = true;
    }
    return *inverse_;
}

// Needs a parent; position() handles roots itself. The same holds for the other UnderParent
// methods.
Vec3 Transform::positionUnderParent() const {
    return Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.0f));
}

Quat Transform::rotationUnderParent() const { return glm::normalize(parent_->rotation() * localRotation_); }

// Multiplies scales axis by axis and ignores rotations between the levels, so it is not exact
// under a rotated parent with uneven scale.
Vec3 Transform::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPositionUnderParent(const Vec3& world) {
    touch();
    localPosition_ = Vec3(parent_->worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::setRotationUnderParent(const Quat& world) {
    touch();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * world);
}

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    // A target at this position gives no direction, so the rotation is left as it is.
    if (glm::length(dir) < 1e-6f) return;
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(worldUp, f);  // left-handed: right = up x forward
    // Looking along worldUp leaves no sideways axis, so z stands in: facing (0, 1, 0), right
    // becomes (-1, 0, 0) and up (0, 0, 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: where local x, y, z go
    setRotation(glm::quat_cast(basis));
}

void Transform::rotate(const Vec3& eulerDegrees) {
    touch();
    // Multiplying on the right turns about the object's own axes; normalizing stops rounding
    // errors from building up over many steps.
    localRotation_ = glm::normalize(localRotation_ * quatFromEuler(eulerDegrees));
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

bool Transform::setParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return true;
    // Hanging an object under its own descendant would close a loop, and the walks up the parents
    // would never end.
    if (newParent != nullptr && newParent->isChildOf(*this)) return false;
    // Read before the links change, so onParentChanged() gets the state under the old parent.
    const bool wasActive = owner_->activeInHierarchy();
    // The world pose is read before the move, and only when it is to be kept.
    Vec3 worldPos(0.0f);
    Quat worldRot(1.0f, 0.0f, 0.0f, 0.0f);
    Vec3 worldScale(1.0f);
    if (keepWorldPose) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    detachFromParent();
    touch();
    owner_->noteStructureChange();
    parent_ = newParent;
    if (parent_ != nullptr) parent_->addChild(*this);
    if (keepWorldPose) {
        // The setters convert through parent_, so they have to run after the new parent is set.
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3(1, 1, 1);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. A parent scale of 0
        // cannot be divided out, so the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        touch();
    }
    owner_->onParentChanged(wasActive);
    return true;
}

void Transform::attachNew(Transform& parent) {
    touch();
    owner_->noteStructureChange();
    parent_ = &parent;
    parent.addChild(*this);
}

void Transform::addChild(Transform& child) {
    // Room for a few at once: a template's parts hang under a handful of parents.
    if (children_.empty()) children_.reserve(GameObject::SmallCount);
    children_.push_back(&child);
}

void Transform::detachFromParent() {
    if (parent_ == nullptr) return;
    // The local pose stays as it was, but losing the parent changes the world pose, hence the
    // stamp.
    touch();
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

int Transform::siblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The range is taken after this child is removed: of four siblings three remain, so any index
    // from 3 up puts it last.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    touch();  // walks of the hierarchy in order (the interface's ray casts) see the move
}

Transform* Transform::find(const std::string& childName) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == childName) return c;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

}  // namespace engine
