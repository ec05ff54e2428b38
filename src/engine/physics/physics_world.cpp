#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/system_access.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

constexpr int LeafSize = 4;
constexpr int MaxDepth = 40;

Bounds merge(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Entry distance of the ray into the box, or a negative value when it misses.
float enterDistance(const Bounds& b, const Vec3& origin, const Vec3& invDir, float maxDistance) {
    float tMin = 0.0f;
    float tMax = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float t0 = (b.min[axis] - origin[axis]) * invDir[axis];
        float t1 = (b.max[axis] - origin[axis]) * invDir[axis];
        if (std::isnan(t0) || std::isnan(t1)) {  // parallel and on a face plane
            if (origin[axis] < b.min[axis] || origin[axis] > b.max[axis]) return -1.0f;
            continue;
        }
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return -1.0f;
    }
    return tMin;
}

std::uint64_t keyOf(const Collider& c) {
    const ObjectId id = c.objectId();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

bool accepts(const Collider& c, int layerMask, bool hitTriggers) {
    if (!hitTriggers && c.isTrigger()) return false;
    if (c.isDestroying()) return false;  // on its way out this frame
    const int layer = c.layer();
    if (layer < 0 || layer > 31) return layerMask == AllLayers;
    return (layerMask & (1 << layer)) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::current() { return systemInstance<PhysicsWorld>(); }

void PhysicsWorld::add(Collider& c) {
    colliders_.add(c);
    c.invalidateShape();
    markChanged();
}

void PhysicsWorld::remove(Collider& c) {
    colliders_.remove(c);
    markChanged();
}

std::uint64_t PhysicsWorld::shapeVersion() const { return version_ ^ (Transform::changeCount() << 20); }

void PhysicsWorld::collectLive() {
    if (liveVersion_ == version_) return;
    liveVersion_ = version_;
    live_.clear();
    triggerCount_ = 0;
    for (const Handle<Collider>& h : colliders_) {
        Collider* c = h.get();
        if (c == nullptr || !c->isActiveAndEnabled() || c->isDestroying()) continue;
        live_.push_back(c);
        if (c->isTrigger()) ++triggerCount_;
    }
}

void PhysicsWorld::prepareTree() {
    collectLive();
    const std::uint64_t moves = Transform::changeCount();
    if (treeVersion_ == version_) {
        if (treeMoves_ != moves) refit();
        treeMoves_ = moves;
        return;
    }
    treeVersion_ = version_;
    treeMoves_ = moves;
    const std::size_t n = live_.size();
    order_.resize(n);
    bounds_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        order_[i] = static_cast<int>(i);
        bounds_[i] = live_[i]->shape().bounds;
    }
    nodes_.clear();
    if (n > 0) build(0, static_cast<int>(n), 0);
}

void PhysicsWorld::refit() {
    bool moved = false;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        // Recomputed since the last fit, here or by a trigger check in between.
        Collider& c = *live_[i];
        c.refreshShape();
        if (c.computedAt_ <= treeMoves_) continue;
        bounds_[i] = c.shape_.bounds;
        moved = true;
    }
    if (!moved) return;
    // Children come after their parent in nodes_, so one backward pass sees each
    // node's children refitted before the node itself.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        Node& node = nodes_[i];
        if (node.left < 0) {
            node.bounds = bounds_[static_cast<std::size_t>(order_[node.first])];
            for (int k = 1; k < node.count; ++k) {
                node.bounds = merge(node.bounds, bounds_[static_cast<std::size_t>(order_[node.first + k])]);
            }
        } else {
            node.bounds = merge(nodes_[node.left].bounds, nodes_[node.right].bounds);
        }
    }
}

int PhysicsWorld::build(int first, int count, int depth) {
    auto boxOf = [this](int item) -> const Bounds& { return bounds_[static_cast<std::size_t>(item)]; };
    Node node;
    node.bounds = boxOf(order_[first]);
    for (int i = 1; i < count; ++i) node.bounds = merge(node.bounds, boxOf(order_[first + i]));
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    if (count <= LeafSize || depth >= MaxDepth) {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return index;
    }
    // Split at the median of the longest axis of the centres.
    Bounds centres{boxOf(order_[first]).center(), boxOf(order_[first]).center()};
    for (int i = 1; i < count; ++i) {
        const Vec3 c = boxOf(order_[first + i]).center();
        centres = {glm::min(centres.min, c), glm::max(centres.max, c)};
    }
    const Vec3 extent = centres.size();
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    const int half = count / 2;
    std::nth_element(order_.begin() + first, order_.begin() + first + half, order_.begin() + first + count,
                     [&boxOf, axis](int a, int b) {
                         const Bounds& ba = boxOf(a);
                         const Bounds& bb = boxOf(b);
                         return ba.min[axis] + ba.max[axis] < bb.min[axis] + bb.max[axis];
                     });
    const int left = build(first, half, depth + 1);
    const int right = build(first + half, count - half, depth + 1);
    nodes_[index].left = left;
    nodes_[index].right = right;
    return index;
}

bool PhysicsWorld::prepareSweep() {
    for (Collider* c : live_) c->refreshShape();
    bool reshaped = Collider::shapeComputes() != checkedComputes_;
    auto leftEdge = [](const Collider* c) { return c->shape_.bounds.min.x; };
    if (sweepVersion_ != version_) {
        reshaped = true;
        sweepVersion_ = version_;
        sweep_ = live_;
        std::sort(sweep_.begin(), sweep_.end(),
                  [&leftEdge](const Collider* a, const Collider* b) { return leftEdge(a) < leftEdge(b); });
    } else if (!reshaped) {
        // Same colliders, no box changed: the order and the edges are those of the last sweep.
        return false;
    } else {
        // Insertion sort: a frame's moves leave the order nearly as it was.
        for (std::size_t i = 1; i < sweep_.size(); ++i) {
            Collider* item = sweep_[i];
            const float x = leftEdge(item);
            std::size_t j = i;
            for (; j > 0 && leftEdge(sweep_[j - 1]) > x; --j) sweep_[j] = sweep_[j - 1];
            sweep_[j] = item;
        }
    }
    sweepMinX_.resize(sweep_.size());
    sweepMaxX_.resize(sweep_.size());
    sweepReach_.resize(sweep_.size());
    float reach = -std::numeric_limits<float>::infinity();
    sweepHasNaN_ = false;
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const float minX = sweep_[i]->shape_.bounds.min.x;
        const float maxX = sweep_[i]->shape_.bounds.max.x;
        sweepMinX_[i] = minX;
        sweepMaxX_[i] = maxX;
        // A box that is not a number reaches everywhere, so the sweep never starts past it.
        const bool nan = std::isnan(minX) || std::isnan(maxX);
        sweepHasNaN_ = sweepHasNaN_ || nan;
        reach = nan ? std::numeric_limits<float>::infinity() : std::max(reach, maxX);
        sweepReach_[i] = reach;
    }
    return reshaped;
}

template <class Visit>
void PhysicsWorld::traverse(const Ray& ray, float maxDistance, Visit&& visit) const {
    if (nodes_.empty()) return;
    const Vec3 invDir(1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z);
    int stack[2 * MaxDepth + 8];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        const float enter = enterDistance(node.bounds, ray.origin, invDir, maxDistance);
        if (enter < 0.0f) continue;
        if (!visit.wantsNode(enter)) continue;
        if (node.left < 0) {
            for (int i = 0; i < node.count; ++i) visit.leaf(*live_[order_[node.first + i]]);
            continue;
        }
        // Nearer child last, so it is visited first.
        const float dl = enterDistance(nodes_[node.left].bounds, ray.origin, invDir, maxDistance);
        const float dr = enterDistance(nodes_[node.right].bounds, ray.origin, invDir, maxDistance);
        if (dl >= 0.0f && dr >= 0.0f) {
            if (dl < dr) {
                stack[top++] = node.right;
                stack[top++] = node.left;
            } else {
                stack[top++] = node.left;
                stack[top++] = node.right;
            }
        } else if (dl >= 0.0f) {
            stack[top++] = node.left;
        } else if (dr >= 0.0f) {
            stack[top++] = node.right;
        }
    }
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& r_hit, float maxDistance, int layerMask, bool hitTriggers) {
    if (!(maxDistance >= 0.0f)) return false;
    prepareTree();
    struct Nearest {
        const Ray& ray;
        int mask;
        bool triggers;
        float best;
        Collider* found = nullptr;
        Vec3 normal{0};
        bool wantsNode(float enter) const { return enter <= best; }
        void leaf(Collider& c) {
            if (!accepts(c, mask, triggers)) return;
            float d = 0.0f;
            Vec3 n(0);
            if (c.intersectRay(ray, best, d, n) && (found == nullptr || d < best)) {
                best = d;
                found = &c;
                normal = n;
            }
        }
    } visit{ray, layerMask, hitTriggers, maxDistance};
    traverse(ray, maxDistance, visit);
    if (visit.found == nullptr) return false;
    r_hit.collider = Handle<Collider>(visit.found);
    r_hit.distance = visit.best;
    r_hit.point = ray.getPoint(visit.best);
    r_hit.normal = visit.normal;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    if (!(maxDistance >= 0.0f)) return hits;
    prepareTree();
    struct All {
        const Ray& ray;
        int mask;
        bool triggers;
        float maxDistance;
        std::vector<RaycastHit>& hits;
        bool wantsNode(float) const { return true; }
        void leaf(Collider& c) {
            if (!accepts(c, mask, triggers)) return;
            float d = 0.0f;
            Vec3 n(0);
            if (c.intersectRay(ray, maxDistance, d, n)) {
                RaycastHit h;
                h.collider = Handle<Collider>(&c);
                h.distance = d;
                h.point = ray.getPoint(d);
                h.normal = n;
                hits.push_back(h);
            }
        }
    } visit{ray, layerMask, hitTriggers, maxDistance, hits};
    traverse(ray, maxDistance, visit);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, int layerMask) {
    std::vector<Collider*> found;
    if (!std::isfinite(radius) || radius < 0.0f) return found;
    collectLive();
    for (Collider* c : live_) {
        if (!accepts(*c, layerMask, true)) continue;
        if (glm::length(c->closestPoint(center) - center) <= radius) found.push_back(c);
    }
    return found;
}

void PhysicsWorld::updateTriggers() {
    collectLive();
    // With no trigger there is no contact to find; with nothing changed since the last
    // check the contacts are the ones found then.
    if (triggerCount_ == 0 && contacts_.empty()) return;
    const std::uint64_t moves = Transform::changeCount();
    if (checkedVersion_ == version_ && checkedMoves_ == moves) return;
    const bool sameColliders = checkedVersion_ == version_;
    checkedVersion_ = version_;
    checkedMoves_ = moves;
    // Contacts depend on the colliders and their shapes alone: when transforms moved but
    // none under a collider, they are the ones found last time.
    const std::uint64_t keptSince = checkedComputes_;
    const bool nanBefore = sweepHasNaN_;  // a box that is not a number cuts a trigger's scan short
    const bool reshaped = prepareSweep();
    checkedComputes_ = Collider::shapeComputes();
    if (!reshaped && sameColliders) return;

    auto keyPair = [](const Collider& a, const Collider& b) {
        std::uint64_t ka = keyOf(a);
        std::uint64_t kb = keyOf(b);
        if (ka > kb) std::swap(ka, kb);
        return PairKey{ka, kb};
    };
    // Each trigger is swept against the colliders whose x range can reach it, so a heap
    // of plain colliders in one place (a stock waiting out of sight) costs nothing.
    // Every pair is met once: a pair of triggers only from the one at the lower address.
    // A pair in contact at the last check whose two shapes are the same still touches.
    beforeKeys_.clear();
    for (const auto& [a, b] : contacts_) {
        if (a && b) beforeKeys_.push_back(keyPair(*a, *b));
    }
    std::sort(beforeKeys_.begin(), beforeKeys_.end());
    // A pair whose two shapes are those of the last check is as it was then: touching
    // when it was in contact. With the same colliders as then (and no scan cut short) it was
    // also weighed then, so one not in contact is still apart; otherwise it may be new and
    // is tested.
    const bool weighedAll = sameColliders && !nanBefore && !sweepHasNaN_;
    enum class Known { Touching, Apart, Unknown };
    auto known = [&](const Collider& a, const Collider& b) {
        if (!a.shapeKeptSince(keptSince) || !b.shapeKeptSince(keptSince)) return Known::Unknown;
        if (std::binary_search(beforeKeys_.begin(), beforeKeys_.end(), keyPair(a, b))) return Known::Touching;
        return weighedAll ? Known::Apart : Known::Unknown;
    };
    ContactList& current = scratchCurrent_;
    current.clear();
    nowKeys_.clear();
    const std::size_t n = sweep_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Collider* a = sweep_[i];
        if (!a->isTrigger() || a->isDestroying()) continue;
        const Bounds& ba = a->shape_.bounds;
        // Colliders before `first` all end left of this trigger (their running right edge
        // does), so the sweep passes over them.
        const auto first = static_cast<std::size_t>(
            std::upper_bound(sweepReach_.begin(), sweepReach_.end(), ba.min.x) - sweepReach_.begin());
        for (std::size_t j = first; j < n && sweepMinX_[j] < ba.max.x; ++j) {
            if (j == i || sweepMaxX_[j] <= ba.min.x) continue;
            Collider* b = sweep_[j];
            if (!ba.intersects(b->shape_.bounds) || b->isDestroying()) continue;
            if (b->isTrigger() && b < a) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            const Known was = known(*a, *b);
            if (was == Known::Apart || (was == Known::Unknown && !a->overlaps(*b))) continue;
            nowKeys_.push_back(keyPair(*a, *b));
            current.emplace_back(Handle<Collider>(a), Handle<Collider>(b));
        }
    }
    std::sort(nowKeys_.begin(), nowKeys_.end());

    // Taken out of the members while the callbacks run (one may check the triggers again)
    // and put back after, so their room is kept from frame to frame.
    ContactList entered;
    ContactList exited;
    entered.swap(scratchEntered_);
    exited.swap(scratchExited_);
    entered.clear();
    exited.clear();
    for (const auto& [a, b] : contacts_) {
        if (!a || !b) continue;  // a side was destroyed: nothing left to tell about the pair
        if (!std::binary_search(nowKeys_.begin(), nowKeys_.end(), keyPair(*a, *b))) exited.emplace_back(a, b);
    }
    for (const auto& [a, b] : current) {
        if (!std::binary_search(beforeKeys_.begin(), beforeKeys_.end(), keyPair(*a, *b))) entered.emplace_back(a, b);
    }
    contacts_.swap(current);

    auto tell = [](const Handle<Collider>& self, const Handle<Collider>& other, bool enter) {
        Collider* s = self.get();
        Collider* o = other.get();
        if (s == nullptr || o == nullptr || s->isDestroying()) return;
        GameObject& object = s->gameObject();
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component* c = object.components()[i].get();
            if (c->isDestroying() || o->isDestroying()) continue;
            if (enter) {
                Engine::guard("onTriggerEnter", c, [c, o] { c->onTriggerEnter(*o); });
            } else {
                Engine::guard("onTriggerExit", c, [c, o] { c->onTriggerExit(*o); });
            }
        }
    };
    for (const auto& [a, b] : exited) {
        tell(a, b, false);
        tell(b, a, false);
    }
    for (const auto& [a, b] : entered) {
        tell(a, b, true);
        tell(b, a, true);
    }
    entered.swap(scratchEntered_);
    exited.swap(scratchExited_);
}

}  // namespace engine
