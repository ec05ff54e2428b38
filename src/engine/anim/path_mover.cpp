/*
 * Turns the waypoints ahead into a line of sampled points with running lengths and moves the
 * object along it by distance, so the spacing of the waypoints does not change the speed.
 * startMove() builds that route from where the object stands, and update() advances the distance,
 * places and turns the object, then raises the waypoints it passed. The last waypoint reached
 * carries over from one route to the next. An empty knot list tells resume() to build a new route,
 * and the route version tells update() that a listener has done so.
 */
#include "engine/anim/path_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int MaxWaypointEvents = 4096;
constexpr int SamplesPerSegment = 10;

// Gives p1 at s = 0 and p2 at s = 1, so the curve runs through the waypoints; p0 and p3 only shape
// the bend between them.
Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

}  // namespace

int PathMover::WaypointEvent::addListener(std::function<void()> listener) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a later
    // listener.
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void PathMover::WaypointEvent::removeListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

// The object stays where it is; the next start heads for the first waypoint of the new path.
void PathMover::setPath(WaypointPath* path) {
    path_ = path;
    moving_ = false;
    currentPoint_ = -1;
    knots_.clear();
}

PathMover::WaypointEvent& PathMover::events(int index) {
    if (index < 0 || index >= MaxWaypointEvents) {
        Log::warning("path mover event " + std::to_string(index) + " is outside the waypoints; ignored");
        // The caller gets an emptied event that is never raised, so listeners added to it have no
        // effect.
        scratch_ = WaypointEvent{};
        return scratch_;
    }
    // Growing the list can move its elements, so a reference returned earlier may no longer be
    // valid after a call with a higher index.
    if (static_cast<std::size_t>(index) >= events_.size()) events_.resize(static_cast<std::size_t>(index) + 1);
    return events_[static_cast<std::size_t>(index)];
}

void PathMover::buildRoute() {
    samples_.clear();
    lengths_.clear();
    knots_.clear();
    nextKnot_ = 0;
    travelled_ = 0.0f;
    ++routeVersion_;
    WaypointPath* path = path_.get();
    if (path == nullptr) return;
    std::vector<Vec3> nodes{transform().position()};
    // Index -1 marks the object's own position. A missing waypoint is skipped but the others keep
    // their numbers, so with waypoint 1 absent the knots are 0 and 2.
    std::vector<int> ids{-1};
    for (int i = currentPoint_ + 1; i < path->count(); ++i) {
        if (GameObject* w = path->waypoint(i)) {
            nodes.push_back(w->transform().position());
            ids.push_back(i);
        }
    }
    samples_.push_back(nodes.front());
    lengths_.push_back(0.0f);
    const int steps = pathType == PathType::Linear ? 1 : SamplesPerSegment;
    for (std::size_t seg = 0; seg + 1 < nodes.size(); ++seg) {
        const Vec3& p1 = nodes[seg];
        const Vec3& p2 = nodes[seg + 1];
        // At either end of the route the missing neighbour is replaced by the segment's own end
        // point.
        const Vec3& p0 = seg > 0 ? nodes[seg - 1] : p1;
        const Vec3& p3 = seg + 2 < nodes.size() ? nodes[seg + 2] : p2;
        for (int i = 1; i <= steps; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(steps);
            const Vec3 p = pathType == PathType::Linear ? p1 + (p2 - p1) * s : catmullRom(p0, p1, p2, p3, s);
            // Lengths never decrease, which the binary search in pointAt() relies on. Straight
            // lines from 0 to waypoints at 3 and 7 give lengths 0, 3, 7 and knots at 3 and 7.
            lengths_.push_back(lengths_.back() + glm::length(p - samples_.back()));
            samples_.push_back(p);
        }
        knots_.push_back({ids[seg + 1], lengths_.back()});
    }
}

Vec3 PathMover::pointAt(float distance) const {
    if (samples_.empty()) return transform().position();
    // Finds the first sample at or beyond the distance, then blends from the one before: with
    // lengths 0, 3, 7 a distance of 5 lands halfway between the last two.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
    if (it == lengths_.begin()) return samples_.front();
    if (it == lengths_.end()) return samples_.back();
    const auto i = static_cast<std::size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float s = span > 0.0f ? (distance - lengths_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * s;
}

void PathMover::startMove() {
    if (!path_) {
        Log::warning("path mover on \"" + gameObject().name() + "\" has no path to follow");
        return;
    }
    buildRoute();
    moving_ = true;
}

// Drops the route but keeps the last waypoint, so resume() plans afresh from where the object then
// stands. After pause() the old route and distance are still there and simply go on.
void PathMover::stop() {
    moving_ = false;
    knots_.clear();
}

void PathMover::resume() {
    if (knots_.empty()) {
        startMove();
    } else {
        moving_ = true;
    }
}

void PathMover::resetToStart() {
    stop();
    // Makes the next route include waypoint 0 again, so its event is raised once more.
    currentPoint_ = -1;
    if (WaypointPath* path = path_.get()) {
        if (GameObject* first = path->waypoint(0)) transform().setPosition(first->transform().position());
    }
}

void PathMover::face(const Vec3& direction) {
    // Too short a move gives no usable direction, so the object keeps its rotation.
    if (!orientToPath || !(glm::length(direction) > 1e-6f)) return;
    Transform& t = transform();
    const Vec3 before = t.eulerAngles();
    t.lookAt(t.position() + direction);
    if (lockRotation == LockNone) return;
    Vec3 after = t.eulerAngles();
    // Locked axes get their old angle back after the turn: LockX with LockZ leaves only y free.
    if (lockRotation & LockX) after.x = before.x;
    if (lockRotation & LockY) after.y = before.y;
    if (lockRotation & LockZ) after.z = before.z;
    t.setEulerAngles(after);
}

void PathMover::raise(int waypoint) {
    // Set before the listeners run, so they read the new waypoint and a restart from one of them
    // heads for the next.
    currentPoint_ = waypoint;
    if (waypoint < 0 || static_cast<std::size_t>(waypoint) >= events_.size()) return;
    const auto listeners = events_[static_cast<std::size_t>(waypoint)].listeners_;  // listeners may rewire
    const Handle<Component> self(this);
    for (const auto& [id, listener] : listeners) {
        // A listener may destroy this mover, and the rest are then not called.
        if (!self) return;
        Engine::guard("waypoint event", this, listener);
    }
}

void PathMover::update() {
    if (!moving_) return;
    Engine* engine = Engine::instance();
    if (engine == nullptr) return;
    const double dt = unscaledTime ? engine->timeState().unscaledDeltaTime : engine->timeState().deltaTime;
    const float rate = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
    const Vec3 before = transform().position();
    travelled_ += static_cast<float>(dt) * rate;
    const float total = lengths_.empty() ? 0.0f : lengths_.back();
    // The position stops at the route's end, however far the step would overshoot.
    const float at = std::min(travelled_, total);
    const Vec3 now = pointAt(at);
    transform().setPosition(now);
    face(now - before);
    // Events last: a listener may stop the mover, rewire the path or start it again.
    const unsigned route = routeVersion_;
    // A long step can pass several waypoints; they are raised in order. The small margin lets a
    // waypoint count as reached despite rounding in the distances.
    while (moving_ && route == routeVersion_ && nextKnot_ < knots_.size() &&
           knots_[nextKnot_].distance <= at + 1e-5f) {
        const int waypoint = knots_[nextKnot_++].waypoint;
        // Cleared before the last waypoint is raised, so its listeners see the mover at rest and
        // can start it again without that being undone.
        if (nextKnot_ == knots_.size()) moving_ = false;
        raise(waypoint);
    }
    // `total` belongs to the old route and must not end the new one.
    if (route != routeVersion_) return;
    // Ends a route that had no waypoints left, where the loop above has nothing to raise.
    if (moving_ && travelled_ >= total) moving_ = false;
}

}  // namespace engine
