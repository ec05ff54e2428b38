/*
 * Resolves a box to world space and answers ray and closest-point queries against it.
 * computeShape() fills the pose that the base class caches and hands out through shape(). Both
 * queries carry their input into the box's own space, work there against plus and minus half of
 * size_, and carry the result back to world space.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

void BoxCollider::setSize(const Vec3& size) {
    // Without negative sizes, -half never exceeds half, which the clamp in closestPoint() and the
    // parallel test in intersectRay() rely on.
    size_ = glm::abs(size);
    changed();
}

void BoxCollider::computeShape(ColliderShape& r_shape) const {
    const Transform& t = transform();
    r_shape.setLocalToWorld(glm::translate(t.localToWorldMatrix(), center_));
    r_shape.worldCenter = Vec3(r_shape.localToWorld[3]);
    // Zero marks the shape as no sphere, so Collider::overlaps() takes the box path.
    r_shape.worldRadius = 0.0f;
    // World box of the oriented box: centre plus the absolute axes times the half size.
    const Vec3 half = size_ * 0.5f;
    r_shape.localHalfSize = half;
    Vec3 extent(0);
    for (int axis = 0; axis < 3; ++axis) {
        extent += glm::abs(Vec3(r_shape.localToWorld[axis])) * half[axis];
    }
    r_shape.bounds = {r_shape.worldCenter - extent, r_shape.worldCenter + extent};
}

bool BoxCollider::intersectRay(const Ray& ray, float maxDistance, float& r_distance, Vec3& r_normal) const {
    const ColliderShape& s = shape();
    // In the box's own space the ray parameter stays the world distance, as the
    // direction is carried through the same (affine) matrix unnormalised.
    const Vec3 o = Vec3(s.worldToLocal() * Vec4(ray.origin, 1.0f));
    const Vec3 d = Vec3(s.worldToLocal() * Vec4(ray.direction, 0.0f));
    const Vec3 half = size_ * 0.5f;
    float tMin = 0.0f;
    float tMax = maxDistance;
    int hitAxis = -1;
    float hitSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
            continue;
        }
        const float inv = 1.0f / d[axis];
        float t0 = (-half[axis] - o[axis]) * inv;
        float t1 = (half[axis] - o[axis]) * inv;
        float sign = -1.0f;
        // Going against the axis, the ray enters by the positive face. With o = 5, d = -1 and half
        // = 1, t0 = 6 and t1 = 4 swap, giving entry at 4 and normal +1.
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tMin) {
            tMin = t0;
            hitAxis = axis;
            hitSign = sign;
        }
        tMax = std::min(tMax, t1);
        // Also rejects a box behind the origin, whose t1 is below the starting tMin of 0.
        if (tMin > tMax) return false;
    }
    r_distance = tMin;
    Vec3 localNormal(0);
    if (hitAxis >= 0) {
        localNormal[hitAxis] = hitSign;
    } else {
        localNormal = -glm::normalize(d);  // the ray starts inside
    }
    // The inverse transpose keeps the normal perpendicular to its face under uneven scale.
    const Vec3 n = glm::transpose(glm::mat3(s.worldToLocal())) * localNormal;
    const float len = glm::length(n);
    r_normal = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    return true;
}

Vec3 BoxCollider::closestPoint(const Vec3& point) const {
    const ColliderShape& s = shape();
    const Vec3 local = Vec3(s.worldToLocal() * Vec4(point, 1.0f));
    const Vec3 half = size_ * 0.5f;
    const Vec3 clamped = glm::clamp(local, -half, half);
    return Vec3(s.localToWorld * Vec4(clamped, 1.0f));
}

}  // namespace engine
