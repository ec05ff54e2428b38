#pragma once

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray.h"

namespace engine {

struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0.0f;

    Collider* hitCollider() const { return collider.get(); }
    GameObject* gameObject() const {
        Collider* c = collider.get();
        return c != nullptr ? &c->gameObject() : nullptr;
    }
};

constexpr int AllLayers = -1;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Scene queries over the active, enabled colliders.
class Physics final {
public:
    // The nearest collider hit by `ray` within maxDistance on the layers of layerMask
    // (bit per layer). Triggers are hit too unless hitTriggers is false.
    static bool raycast(const Ray& ray, RaycastHit& r_hit, float maxDistance = Infinity, int layerMask = AllLayers,
                        bool hitTriggers = true);
    // Every hit, nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                              bool hitTriggers = true);
    // Colliders whose volume overlaps the sphere.
    static std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int layerMask = AllLayers);
};

}  // namespace engine
