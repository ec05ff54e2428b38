#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {

// A container of waypoints: an ordered list of scene objects whose positions make a
// path. Waypoints may be shared between paths and may be renamed or re-tagged while
// in use; a waypoint that is destroyed drops out of the path.
class WaypointPath final : public Component {
public:
    void setWaypoints(const std::vector<Transform*>& waypoints);
    void setWaypoints(const std::vector<GameObject*>& waypoints);
    int count() const { return static_cast<int>(waypoints_.size()); }
    // The waypoint's object, or nullptr when it is gone or the index is outside the path.
    GameObject* waypoint(int index) const;
    // World positions of the waypoints still alive, in order.
    std::vector<Vec3> positions() const;

    bool wantsUpdate() const override { return false; }

private:
    std::vector<Handle<GameObject>> waypoints_;
};

}  // namespace engine
