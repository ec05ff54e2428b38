/*
 * Forwards the static scene queries to the current PhysicsWorld, which refreshes its list of live
 * colliders before searching them.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

// r_hit is written only on a hit; a negative or NaN maxDistance returns false.
bool Physics::raycast(const Ray& ray, RaycastHit& r_hit, float maxDistance, int layerMask, bool hitTriggers) {
    return PhysicsWorld::current().raycast(ray, r_hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    return PhysicsWorld::current().raycastAll(ray, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& center, float radius, int layerMask) {
    return PhysicsWorld::current().overlapSphere(center, radius, layerMask);
}

}  // namespace engine
