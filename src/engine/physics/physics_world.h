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
// boxes for ray casts, and the trigger contacts, checked once a frame after the late
// updates. The work follows what changed: the tree is rebuilt when colliders come,
// go or change; when only transforms moved, just the colliders under a moved
// transform recompute their pose and the tree's boxes are refitted around them.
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
    // The enabled colliders of active objects, gathered again when one comes or goes.
    void collectLive();
    // The tree for ray casts: rebuilt when the colliders changed, refitted when only
    // transforms moved since it was last used.
    void prepareTree();
    void refit();
    int build(int first, int count, int depth);
    // The live colliders ordered by the left edge of their world boxes, for the trigger
    // sweep; re-sorted in place (they are nearly in order) when only transforms moved.
    // False when the colliders are those of the last sweep and no shape changed since
    // the last check (here or in a ray cast in between).
    bool prepareSweep();
    template <class Visit>
    void traverse(const Ray& ray, float maxDistance, Visit&& visit) const;

    HandleSet<Collider> colliders_;
    std::uint64_t version_ = 1;  // rises when a collider comes, goes or changes

    std::vector<Collider*> live_;
    std::uint64_t liveVersion_ = 0;
    int triggerCount_ = 0;  // among live_

    std::vector<int> order_;       // leaf order of live_
    std::vector<Bounds> bounds_;   // world boxes of live_, as the tree was last fitted
    std::vector<Node> nodes_;
    std::uint64_t treeVersion_ = 0;
    std::uint64_t treeMoves_ = 0;  // Transform::changeCount() when last fitted

    std::vector<Collider*> sweep_;
    std::vector<float> sweepMinX_;
    std::vector<float> sweepMaxX_;
    std::vector<float> sweepReach_;  // the largest right edge up to each place in the sweep
    std::uint64_t sweepVersion_ = 0;
    bool sweepHasNaN_ = false;  // a box of the sweep is not a number

    // The state the trigger contacts were last checked against.
    std::uint64_t checkedVersion_ = 0;
    std::uint64_t checkedMoves_ = 0;
    std::uint64_t checkedComputes_ = 0;  // Collider::shapeComputes() after the last check's sweep
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    using ContactList = std::vector<std::pair<Handle<Collider>, Handle<Collider>>>;
    ContactList contacts_;
    // Kept between checks so a frame's check allocates nothing once they have grown.
    ContactList scratchCurrent_;
    ContactList scratchEntered_;
    ContactList scratchExited_;
    std::vector<PairKey> nowKeys_;     // scratch of each check
    std::vector<PairKey> beforeKeys_;
};

}  // namespace engine
