#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/system_access.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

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
    shapeVersion_ = 0;
    if (PhysicsWorld* world = existingSystem<PhysicsWorld>()) world->markChanged();
}

const ColliderShape& Collider::shape() const {
    const std::uint64_t now = Transform::changeCount() + 1;
    if (shapeVersion_ != now) {
        computeShape(shape_);
        shapeVersion_ = now;
    }
    return shape_;
}

Bounds Collider::bounds() const { return shape().bounds; }

bool Collider::overlaps(const Collider& other) const {
    if (!bounds().intersects(other.bounds())) return false;
    // Exact for spheres against anything; boxes against boxes by their world boxes.
    const ColliderShape& a = shape();
    const ColliderShape& b = other.shape();
    if (a.worldRadius > 0.0f) {
        const Vec3 q = other.closestPoint(a.worldCenter);
        return glm::length(q - a.worldCenter) < a.worldRadius;
    }
    if (b.worldRadius > 0.0f) {
        const Vec3 q = closestPoint(b.worldCenter);
        return glm::length(q - b.worldCenter) < b.worldRadius;
    }
    return true;
}

void Collider::onEnable() { PhysicsWorld::current().add(*this); }
void Collider::onDisable() {
    if (PhysicsWorld* world = existingSystem<PhysicsWorld>()) world->remove(*this);
}

}  // namespace engine
