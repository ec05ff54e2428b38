#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere of `radius` (local units) around `center`; the radius grows with the largest
// scale axis of its object, as round things stay round.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = Vec3(0)) : radius_(radius) { center_ = center; }

    float radius() const { return radius_; }
    void setRadius(float radius);

    bool intersectRay(const Ray& ray, float maxDistance, float& r_distance, Vec3& r_normal) const override;
    Vec3 closestPoint(const Vec3& point) const override;
    void computeShape(ColliderShape& r_shape) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
