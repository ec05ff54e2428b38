/*
 * Keeps an ordered path as handles to game objects, so a destroyed waypoint reads as null. Dead
 * entries keep their place: count() includes them and indices do not shift, while positions()
 * skips them and may return fewer points.
 */
#include "engine/anim/waypoint_path.h"

namespace engine {

void WaypointPath::setWaypoints(const std::vector<Transform*>& waypoints) {
    waypoints_.clear();
    for (Transform* t : waypoints) {
        // Null entries take no index: from {a, null, b}, b becomes waypoint 1.
        if (t != nullptr) waypoints_.emplace_back(&t->gameObject());
    }
}

void WaypointPath::setWaypoints(const std::vector<GameObject*>& waypoints) {
    waypoints_.clear();
    for (GameObject* o : waypoints) {
        if (o != nullptr) waypoints_.emplace_back(o);
    }
}

GameObject* WaypointPath::waypoint(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return waypoints_[static_cast<std::size_t>(index)].get();
}

std::vector<Vec3> WaypointPath::positions() const {
    std::vector<Vec3> out;
    out.reserve(waypoints_.size());
    for (const Handle<GameObject>& h : waypoints_) {
        if (GameObject* o = h.get()) out.push_back(o->transform().position());
    }
    return out;
}

}  // namespace engine
