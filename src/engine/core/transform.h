#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_pool.h"

namespace engine {

class GameObject;

// Pose of a game object relative to its parent, with world-space views computed on demand.
class Transform final {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        touch();
    }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        touch();
    }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) {
        localRotation_ = quatFromEuler(degrees);
        touch();
    }

    // A root's world pose is its local one; these take that path inline.
    Vec3 position() const { return parent_ == nullptr ? localPosition_ : positionUnderParent(); }
    Quat rotation() const { return parent_ == nullptr ? localRotation_ : rotationUnderParent(); }
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(const Vec3& world) {
        if (parent_ != nullptr) return setPositionUnderParent(world);
        touch();
        localPosition_ = world;
    }
    void setRotation(const Quat& world) {
        if (parent_ != nullptr) return setRotationUnderParent(world);
        touch();
        localRotation_ = glm::normalize(world);
    }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    // Turns the object so its forward axis points at `target`.
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));
    void rotate(const Vec3& eulerDegrees);  // in local space, like a yaw/pitch/roll step
    void translate(const Vec3& delta) { setPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorldPose the world pose stays and the local one is recomputed.
    // A parent that is this object or one of its descendants is refused.
    bool setParent(Transform* newParent, bool keepWorldPose = true);
    using ChildList = std::vector<Transform*, PoolAllocator<Transform*>>;
    const ChildList& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    Transform* find(const std::string& childName) const;  // direct children by name
    Transform& root();
    bool isChildOf(const Transform& other) const;  // true for itself too

    // Counts every change of any transform's pose or parent, so caches of world poses
    // (the physics world's) know when to refresh.
    static std::uint64_t changeCount() { return changeCount_; }
    // The changeCount() of the last change of this transform's own pose or parent.
    std::uint64_t changeStamp() const { return changeStamp_; }
    // The latest changeStamp() of this transform and its parents: the world pose is
    // unchanged since any count at or above it.
    std::uint64_t worldChangeStamp() const;

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    void detachFromParent();
    // Hangs a brand-new object, without components or children, under `parent` of its own
    // scene: what setParent(&parent, false) does, less the lifecycle walk it has nothing for.
    void attachNew(Transform& parent);
    void addChild(Transform& child);
    void touch() { changeStamp_ = ++changeCount_; }
    Vec3 positionUnderParent() const;
    Quat rotationUnderParent() const;
    void setPositionUnderParent(const Vec3& world);
    void setRotationUnderParent(const Quat& world);

    inline static std::uint64_t changeCount_ = 0;
    // Owner and parent first (the activity checks of the frame loop read them), then the
    // pose and its stamp, which every write of a pose touches: one cache line in all.
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::uint64_t changeStamp_ = 0;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // The world matrix as of worldComputedAt_, found current at worldCheckedAt_ (counts of
    // changeCount()): a pose asked for many times between moves is composed once.
    mutable bool worldValid_ = false;
    mutable std::uint64_t worldComputedAt_ = 0;
    mutable std::uint64_t worldCheckedAt_ = 0;
    mutable Mat4 world_{1.0f};
    // The inverse of world_ while inverseValid_, kept apart: only transforms whose children
    // are placed in world space (a tower whose pillows move) ever need it.
    mutable std::unique_ptr<Mat4> inverse_;
    mutable bool inverseValid_ = false;
    ChildList children_;
};

}  // namespace engine
