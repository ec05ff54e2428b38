#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/waypoint_path.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/path_tween.h"

namespace engine {

// Moves its object along a waypoint path at a set speed, through a smooth curve (or
// straight lines) from where it stands through the waypoints not yet reached, and
// raises the event of each waypoint as the object reaches it (in the frame step).
// Stopping keeps the place and the last waypoint reached; starting again goes on from
// there; rewinding puts the object back on the first waypoint.
class PathMover final : public Component {
public:
    enum AxisLock : unsigned { LockNone = 0, LockX = 1, LockY = 2, LockZ = 4 };

    // Listeners of one waypoint, called in the order they were added.
    class WaypointEvent {
    public:
        int addListener(std::function<void()> listener);
        void removeListener(int id);
        void removeAllListeners() { listeners_.clear(); }
        int listenerCount() const { return static_cast<int>(listeners_.size()); }

    private:
        friend class PathMover;
        std::vector<std::pair<int, std::function<void()>>> listeners_;
        int nextId_ = 1;
    };

    void setPath(WaypointPath* path);
    WaypointPath* path() const { return path_.get(); }

    void startMove();
    void stop();
    void pause() { moving_ = false; }
    void resume();
    void resetToStart();
    bool isMoving() const { return moving_; }
    // The last waypoint reached, -1 before the first.
    int currentPoint() const { return currentPoint_; }

    // The event of waypoint `index` (0 to 4095).
    WaypointEvent& events(int index);

    float speed = 5.0f;  // units per second
    PathType pathType = PathType::CatmullRom;
    bool orientToPath = true;
    unsigned lockRotation = LockNone;  // axes whose angle the turning leaves alone
    bool unscaledTime = false;

    void update() override;

private:
    struct Knot {
        int waypoint;
        float distance;  // along the route
    };

    void buildRoute();
    Vec3 pointAt(float distance) const;
    void face(const Vec3& direction);
    void raise(int waypoint);

    Handle<WaypointPath> path_;
    std::vector<WaypointEvent> events_;
    WaypointEvent scratch_;
    int currentPoint_ = -1;
    bool moving_ = false;
    std::vector<Vec3> samples_;
    std::vector<float> lengths_;  // route length up to each sample
    std::vector<Knot> knots_;
    std::size_t nextKnot_ = 0;
    float travelled_ = 0.0f;
    unsigned routeVersion_ = 0;  // a listener that restarts the mover starts a new route
};

}  // namespace engine
