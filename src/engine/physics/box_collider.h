#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of `size` (local units) centred on `center`, turned and scaled with its object.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0)) : size_(size) { center_ = center; }

    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

    bool intersectRay(const Ray& ray, float maxDistance, float& r_distance, Vec3& r_normal) const override;
    Vec3 closestPoint(const Vec3& point) const override;
    void computeShape(ColliderShape& r_shape) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace engine
