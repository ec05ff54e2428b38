/*
 * Turns a local centre and radius into a world sphere and answers ray and closest-point queries
 * against it. computeShape() fills the world centre, radius and box; the queries read them through
 * shape(), so they work in world space. setRadius() reports the edit through changed().
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = std::isfinite(radius) ? std::fabs(radius) : 0.0f;
    changed();
}

void SphereCollider::computeShape(ColliderShape& r_shape) const {
    const Transform& t = transform();
    r_shape.setLocalToWorld(glm::translate(t.localToWorldMatrix(), center_));
    r_shape.worldCenter = Vec3(r_shape.localToWorld[3]);
    const Vec3 scale = glm::abs(t.lossyScale());
    // The largest absolute scale axis counts: radius 0.5 under scale (1, -3, 2) gives 1.5. The
    // floor keeps the radius above zero.
    r_shape.worldRadius = std::max(radius_ * std::max({scale.x, scale.y, scale.z}), 1e-6f);
    const Vec3 r(r_shape.worldRadius);
    r_shape.bounds = {r_shape.worldCenter - r, r_shape.worldCenter + r};
}

bool SphereCollider::intersectRay(const Ray& ray, float maxDistance, float& r_distance, Vec3& r_normal) const {
    const ColliderShape& s = shape();
    const Vec3 m = ray.origin - s.worldCenter;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - s.worldRadius * s.worldRadius;
    if (c > 0.0f && b > 0.0f) return false;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    // From inside, the near root is negative, so the hit is at distance 0.
    if (t < 0.0f) t = 0.0f;  // starts inside
    if (t > maxDistance) return false;
    r_distance = t;
    const Vec3 n = ray.getPoint(t) - s.worldCenter;
    const float len = glm::length(n);
    r_normal = len > 1e-12f ? n / len : -ray.direction;
    return true;
}

Vec3 SphereCollider::closestPoint(const Vec3& point) const {
    const ColliderShape& s = shape();
    const Vec3 d = point - s.worldCenter;
    const float len = glm::length(d);
    // This also catches len 0 before the division below.
    if (len <= s.worldRadius) return point;
    return s.worldCenter + d * (s.worldRadius / len);
}

}  // namespace engine
