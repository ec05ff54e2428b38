#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/ray.h"

namespace engine {

// World-space axis-aligned box.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool intersects(const Bounds& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
    bool contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

// A collider's pose resolved to world space, recomputed only when its own transform or
// one of its parents changed.
struct ColliderShape {
    Mat4 localToWorld{1.0f};
    Bounds bounds;
    Vec3 worldCenter{0, 0, 0};
    float worldRadius = 0.0f;  // spheres
    Vec3 localHalfSize{0, 0, 0};  // boxes: half the size, in the box's own units

    // Inverted when first asked for after a recompute: trigger checks never need it,
    // only ray casts and closest points do.
    const Mat4& worldToLocal() const {
        if (!inverseValid_) {
            inverse_ = glm::inverse(localToWorld);
            inverseValid_ = true;
        }
        return inverse_;
    }
    void setLocalToWorld(const Mat4& m) {
        localToWorld = m;
        inverseValid_ = false;
    }

private:
    mutable Mat4 inverse_{1.0f};
    mutable bool inverseValid_ = true;
};

// A shape on an object that ray casts hit and that reports trigger contacts. Its layer
// is its object's layer. Disabled colliders, and colliders of inactive objects, are
// neither hit nor touched. Renderers play no part: a hidden object still gets hit.
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger takes no part in collisions; it reports onTriggerEnter/onTriggerExit to
    // the components of both objects when another collider starts or stops overlapping it.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    int layer() const;

    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c);

    // World-space bounding box (as of the current transforms).
    Bounds bounds() const;
    // Nearest hit of `ray` within maxDistance: true with the distance and the normal.
    virtual bool intersectRay(const Ray& ray, float maxDistance, float& r_distance, Vec3& r_normal) const = 0;
    // Whether this collider overlaps `other` (both as of the current transforms).
    bool overlaps(const Collider& other) const;
    // Closest point of the collider's volume to `point` (the point itself when inside).
    virtual Vec3 closestPoint(const Vec3& point) const = 0;

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

    // Physics side: the cached world pose, recomputed when it is asked for after a
    // change of the collider or of a transform it hangs from.
    const ColliderShape& shape() const;
    virtual void computeShape(ColliderShape& r_shape) const = 0;
    void invalidateShape() { shapeValid_ = false; }
    // Brings the cached pose up to date; true when it had to be recomputed.
    bool refreshShape() const;
    // Rises with every pose recomputed by any collider.
    static std::uint64_t shapeComputes() { return shapeComputes_; }
    // Whether the cached pose is the one it had when shapeComputes() was `computes`.
    bool shapeKeptSince(std::uint64_t computes) const { return shapeValid_ && computedSerial_ <= computes; }

protected:
    friend class PhysicsWorld;
    void changed();

    Vec3 center_{0, 0, 0};
    bool isTrigger_ = false;
    mutable ColliderShape shape_;
    mutable bool shapeValid_ = false;
    mutable std::uint64_t computedAt_ = 0;  // Transform::changeCount() when computed
    mutable std::uint64_t checkedAt_ = 0;   // ... when last found current
    mutable std::uint64_t computedSerial_ = 0;  // shapeComputes() just after the last recompute
    inline static std::uint64_t shapeComputes_ = 0;
};

}  // namespace engine
