/*
 * Checks that a mover carries an object along a row of waypoints and raises an event on arriving
 * at each one. layPath builds the route and gives each waypoint's event a listener that notes its
 * index in reached_, so a test can compare the order of arrivals and notice a repeated or skipped
 * one. A test lays the route, sets the speed, calls startMove and then lets time pass, with step
 * in frames or runFor in seconds; 60 frames make one second.
 */
#include "engine/anim/path_mover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/waypoint_path.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::PathMover;
using engine::Vec3;
using engine::WaypointPath;

class PathMoverTest : public testing_support::EngineTest {
protected:
    // References can only be bound in the initialiser list, so the objects are made here and not
    // in a SetUp. walker_ must be bound before mover_, which is added to it; the order of the
    // field declarations decides that.
    PathMoverTest()
        : walker_(GameObject::create("npc")),
          mover_(walker_.addComponent<PathMover>()),
          path_(GameObject::create("wayPoint").addComponent<WaypointPath>()) {}

    void layPath(const std::vector<Vec3>& points) {
        std::vector<GameObject*> waypoints;
        for (std::size_t i = 0; i < points.size(); ++i) {
            GameObject& w = GameObject::create("point " + std::to_string(i));
            w.transform().setPosition(points[i]);
            waypoints.push_back(&w);
        }
        path_.setWaypoints(waypoints);
        mover_.setPath(&path_);
        for (int i = 0; i < path_.count(); ++i) {
            // Each listener holds its own copy of i, so it notes the index of the waypoint it was
            // added for. It is added before the listeners that a test adds itself.
            mover_.events(i).addListener([this, i] { reached_.push_back(i); });
        }
    }

    GameObject& walker_;
    PathMover& mover_;
    WaypointPath& path_;
    std::vector<int> reached_;
};

TEST_F(PathMoverTest, WalksThePathAtItsSpeedRaisingEachWaypointOnArrival) {
    layPath({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 0, 1)});
    mover_.pathType = engine::PathType::Linear;
    mover_.speed = 1.0f;
    mover_.startMove();
    step(1);
    EXPECT_EQ(reached_, (std::vector<int>{0}));  // it stands on the first one
    // At 1 unit a second a frame covers 1/60 unit, so 59 frames in all end just short of the
    // waypoint at x = 1.
    step(58);
    EXPECT_EQ(reached_, (std::vector<int>{0}));
    step(1);  // 1 s: one unit along
    EXPECT_EQ(reached_, (std::vector<int>{0, 1}));
    EXPECT_NEAR(walker_.transform().position().x, 1.0f, 1e-4f);
    step(60);
    EXPECT_EQ(reached_, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(mover_.isMoving());
    EXPECT_EQ(mover_.currentPoint(), 2);
    const Vec3 end = walker_.transform().position();
    EXPECT_NEAR(glm::length(end - Vec3(1, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(PathMoverTest, StopKeepsThePlaceAndStartingAgainGoesOnFromThere) {
    layPath({Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(4, 0, 0)});
    mover_.pathType = engine::PathType::Linear;
    mover_.speed = 2.0f;
    mover_.startMove();
    step(45);  // 0.75 s at 2 units a second: 1.5 units along
    mover_.stop();
    const float stoppedAt = walker_.transform().position().x;
    step(30);
    EXPECT_FLOAT_EQ(walker_.transform().position().x, stoppedAt);
    mover_.startMove();
    // 2.5 units are left, which take 1.25 s at this speed, so 3 s is enough to reach the end. Had
    // the second start begun the route anew, index 0 would be noted twice.
    engine::Engine::instance()->runFor(3.0);
    EXPECT_EQ(reached_, (std::vector<int>{0, 1, 2}));  // no waypoint twice
    EXPECT_NEAR(walker_.transform().position().x, 4.0f, 1e-4f);
}

TEST_F(PathMoverTest, ListenerThatStopsTheMoverLeavesItAtThatWaypoint) {
    layPath({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)});
    mover_.pathType = engine::PathType::Linear;
    mover_.speed = 3.0f;
    mover_.events(1).addListener([this] { mover_.stop(); });  // stands after one pillow
    mover_.startMove();
    engine::Engine::instance()->runFor(2.0);
    EXPECT_EQ(reached_, (std::vector<int>{0, 1}));
    EXPECT_FALSE(mover_.isMoving());
    // One frame covers 3/60 = 0.05 units, so the mover may stop that far from the waypoint; 0.06
    // leaves a little room.
    EXPECT_NEAR(walker_.transform().position().x, 1.0f, 0.06f);
}

TEST_F(PathMoverTest, RewindPutsTheMoverOnTheFirstWaypointAndRaisesItAgain) {
    layPath({Vec3(0, 0, 0), Vec3(1, 0, 0)});
    mover_.speed = 10.0f;
    mover_.startMove();
    engine::Engine::instance()->runFor(0.5);
    mover_.resetToStart();
    // -1 means that no waypoint counts as reached after the rewind, and the next start raises
    // index 0 again.
    EXPECT_EQ(mover_.currentPoint(), -1);
    EXPECT_NEAR(glm::length(walker_.transform().position()), 0.0f, 1e-6f);
    mover_.startMove();
    engine::Engine::instance()->runFor(0.5);
    EXPECT_EQ(reached_, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(PathMoverTest, RemovedListenersHearNothing) {
    layPath({Vec3(0, 0, 0), Vec3(1, 0, 0)});
    for (int i = 0; i < path_.count(); ++i) mover_.events(i).removeAllListeners();
    mover_.speed = 10.0f;
    mover_.startMove();
    engine::Engine::instance()->runFor(0.5);
    EXPECT_TRUE(reached_.empty());
    EXPECT_EQ(mover_.events(1).listenerCount(), 0);
}

TEST_F(PathMoverTest, CurvedRoutePassesThroughTheWaypoints) {
    layPath({Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(2, 0, 0), Vec3(3, 1, 0)});
    mover_.speed = 1.5f;
    std::vector<float> misses;
    for (int i = 1; i < 4; ++i) {
        // The distance is taken inside the listener, at the moment of arrival, because the walker
        // has moved on by the time the run ends. At 1.5 units a second a frame covers 0.025 units,
        // just under the limit below.
        mover_.events(i).addListener([this, i, &misses] {
            misses.push_back(glm::length(walker_.transform().position() - path_.waypoint(i)->transform().position()));
        });
    }
    mover_.startMove();
    engine::Engine::instance()->runFor(5.0);
    ASSERT_EQ(misses.size(), 3u);
    for (float miss : misses) EXPECT_LT(miss, 0.03f);  // within one frame's travel
}

TEST_F(PathMoverTest, LockedAxesKeepTheirAnglesWhileTheMoverTurns) {
    // The route climbs and then bends sideways, so facing along it would change both the x and the
    // y angle.
    layPath({Vec3(0, 0, 0), Vec3(0, 1, 1), Vec3(1, 2, 1)});
    walker_.transform().setEulerAngles(Vec3(0, 90, 0));
    mover_.lockRotation = PathMover::LockX | PathMover::LockY;
    mover_.startMove();
    for (int i = 0; i < 30; ++i) {
        step(1);
        const Vec3 e = walker_.transform().eulerAngles();
        EXPECT_NEAR(e.x, 0.0f, 1e-3f);
        EXPECT_NEAR(e.y, 90.0f, 1e-3f);
    }
}

TEST_F(PathMoverTest, DestroyedWaypointDropsOutOfTheRoute) {
    layPath({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)});
    GameObject::destroy(path_.waypoint(1));
    // The emptied slot stays in the path, so the third waypoint keeps index 2 and the mover passes
    // from 0 straight to it.
    step(1);
    EXPECT_EQ(path_.waypoint(1), nullptr);
    mover_.speed = 10.0f;
    mover_.startMove();
    engine::Engine::instance()->runFor(1.0);
    EXPECT_EQ(reached_, (std::vector<int>{0, 2}));
}

TEST_F(PathMoverTest, StartWithoutAPathIsRefusedWithALogLine) {
    mover_.setPath(nullptr);
    mover_.startMove();
    EXPECT_FALSE(mover_.isMoving());
    EXPECT_TRUE(log_.contains("has no path to follow"));
}

}  // namespace
