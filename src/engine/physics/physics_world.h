#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/handle.h"
#include "engine/core/handle_set.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

// The colliders of the running engine, with a bounding-volume tree over their world
// boxes for ray casts (rebuilt when a transform or collider changed since the last
// query), and the trigger contacts, checked once a frame after the late updates.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& current();

    void add(Collider& c);
    void remove(Collider& c);
    void markChanged() { ++version_; }
    std::uint64_t shapeVersion() const;

    bool raycast(const Ray& ray, RaycastHit& r_hit, float maxDistance, int layerMask, bool hitTriggers);
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers);
    std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int layerMask);

    // Checks the trigger contacts now (the frame loop does it after the late updates).
    void updateTriggers();
    std::size_t colliderCount() const { return colliders_.size(); }

    void afterLateUpdate() override { updateTriggers(); }

private:
    struct Node {
        Bounds bounds;
        int left = -1;   // children, or -1 for a leaf
        int right = -1;
        int first = 0;   // leaves: range in order_
        int count = 0;
    };
    void refresh();
    int build(int first, int count, int depth);
    template <class Visit>
    void traverse(const Ray& ray, float maxDistance, Visit&& visit) const;

    HandleSet<Collider> colliders_;
    std::vector<Collider*> live_;   // as of the last refresh
    std::vector<int> order_;        // leaf order of live_
    std::vector<Node> nodes_;
    std::uint64_t version_ = 1;
    std::uint64_t builtVersion_ = 0;
    std::uint64_t builtTransformVersion_ = 0;
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> contacts_;
};

}  // namespace engine
