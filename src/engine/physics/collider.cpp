/*
 * Caches a collider's world pose and tells the physics world when the collider changes. Setters
 * end in changed(), which drops the cached pose, while shape(), bounds() and overlaps() all pass
 * through refreshShape(), which recomputes only when needed. Enabling adds the collider to the
 * world; disabling or destroying it removes it.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/system_access.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Separating-axis test of two oriented boxes given as world matrices (scale in the
// columns) and half sizes in their own units. Touching faces do not count as overlap.
bool boxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    Vec3 axesA[3], axesB[3];
    float extA[3], extB[3];
    for (int i = 0; i < 3; ++i) {
        const Vec3 ca(a.localToWorld[i]);
        const Vec3 cb(b.localToWorld[i]);
        const float la = glm::length(ca);
        const float lb = glm::length(cb);
        // An axis scaled to nothing becomes a zero vector, which separated() skips instead of
        // dividing by its length.
        axesA[i] = la > 1e-12f ? ca / la : Vec3(0);
        axesB[i] = lb > 1e-12f ? cb / lb : Vec3(0);
        extA[i] = la * a.localHalfSize[i];
        extB[i] = lb * b.localHalfSize[i];
    }
    const Vec3 d = b.worldCenter - a.worldCenter;
    auto separated = [&](const Vec3& axis) {
        const float len = glm::length(axis);
        if (len < 1e-6f) return false;  // parallel edges: covered by the face axes
        const Vec3 l = axis / len;
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += extA[i] * std::fabs(glm::dot(axesA[i], l));
            rb += extB[i] * std::fabs(glm::dot(axesB[i], l));
        }
        // Two unit boxes whose centres are 1 apart along x give 1 >= 0.5 + 0.5, so they count as
        // separated.
        return std::fabs(glm::dot(d, l)) >= ra + rb;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(axesA[i]) || separated(axesB[i])) return false;
    }
    // Boxes can be apart edge to edge with no face axis showing it, hence the nine cross products.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Collider::~Collider() {
    if (PhysicsWorld* world = existingSystem<PhysicsWorld>()) world->remove(*this);
}

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    changed();
}

int Collider::layer() const { return gameObject().layer(); }

void Collider::setCenter(const Vec3& c) {
    center_ = c;
    changed();
}

void Collider::changed() {
    shapeValid_ = false;
    if (PhysicsWorld* world = existingSystem<PhysicsWorld>()) world->markChanged();
}

bool Collider::refreshShape() const {
    const std::uint64_t now = Transform::changeCount();
    if (shapeValid_ && checkedAt_ == now) return false;  // nothing moved anywhere since
    checkedAt_ = now;
    // Something moved, but not this collider's chain. With the pose computed at 10, a stamp of 8
    // and a count of 15, the pose stays, and checkedAt_ = 15 lets the next call leave at the first
    // test.
    if (shapeValid_ && transform().worldChangeStamp() <= computedAt_) return false;
    computeShape(shape_);
    shapeValid_ = true;
    computedAt_ = now;
    // Raised before it is stored, so a pose recomputed after a reading of 7 gets at least 8 and
    // fails shapeKeptSince(7).
    computedSerial_ = ++shapeComputes_;
    return true;
}

const ColliderShape& Collider::shape() const {
    refreshShape();
    return shape_;
}

Bounds Collider::bounds() const { return shape().bounds; }

bool Collider::overlaps(const Collider& other) const {
    if (!bounds().intersects(other.bounds())) return false;
    // Spheres by the closest point of the other volume, boxes against boxes by separating axes.
    const ColliderShape& a = shape();
    const ColliderShape& b = other.shape();
    if (a.worldRadius > 0.0f) {
        const Vec3 q = other.closestPoint(a.worldCenter);
        // A centre inside the other volume is its own closest point, so the distance is 0 and the
        // pair overlaps.
        return glm::length(q - a.worldCenter) < a.worldRadius;
    }
    if (b.worldRadius > 0.0f) {
        const Vec3 q = closestPoint(b.worldCenter);
        return glm::length(q - b.worldCenter) < b.worldRadius;
    }
    return boxesOverlap(a, b);
}

void Collider::onEnable() { PhysicsWorld::current().add(*this); }
void Collider::onDisable() {
    if (PhysicsWorld* world = existingSystem<PhysicsWorld>()) world->remove(*this);
}

}  // namespace engine
