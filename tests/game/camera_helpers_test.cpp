/*
 * Exercises two per-frame components on bare scene objects: one turns a plane towards the tower's
 * vertical axis, the other holds a camera at a fixed sideways distance from a target. Each test
 * moves an object, steps a frame and reads back the transform or the projection matrix. Frames
 * must run between a change and its check, because the components act only as the engine steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/camera_follow.h"
#include "game/look_at_tower.h"
#include "support/engine_fixture.h"

namespace game_tests {
namespace {

class CameraHelpers : public testing_support::EngineTest {};

// The horizontal direction an object faces, as an angle about the vertical axis.
float headingOf(const engine::Transform& t) {
    const engine::Vec3 f = t.rotation() * engine::Vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(f.x, f.z);
}

TEST_F(CameraHelpers, ThePlaneFacesTheTowerAxisWithoutTiltingUntilReleased) {
    engine::GameObject& plane = engine::GameObject::create("Plane");
    auto& look = plane.addComponent<game::lookAtTower>();
    struct Case {
        engine::Vec3 position;
    };
    for (const Case& c : {Case{{2.0f, 1.5f, 0.0f}}, Case{{0.0f, 0.7f, -3.0f}}, Case{{-1.0f, 2.0f, 1.0f}}}) {
        plane.transform().setPosition(c.position);
        step(1);
        const engine::Vec3 forward = plane.transform().rotation() * engine::Vec3(0.0f, 0.0f, 1.0f);
        // The axis runs through the origin, so height is dropped: (2, 1.5, 0) gives (-1, 0, 0) and
        // (-1, 2, 1) gives about (0.71, 0, -0.71).
        const engine::Vec3 toAxis = glm::normalize(engine::Vec3(-c.position.x, 0.0f, -c.position.z));
        EXPECT_NEAR(forward.x, toAxis.x, 1e-4f);
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        EXPECT_NEAR(forward.z, toAxis.z, 1e-4f);
    }
    // Two waits: the first to end frees the plane, and nothing turns it back.
    look.disableLookAtTower(0.5f);
    look.disableLookAtTower(0.2f);
    // 0.25 s is past the 0.2 s wait but short of the 0.5 s one, so the later call has already
    // taken effect. The next run also passes the longer wait.
    runFor(0.25);
    EXPECT_FALSE(look.enable);
    const float heading = headingOf(plane.transform());
    plane.transform().setPosition(engine::Vec3(3.0f, 1.0f, 3.0f));
    runFor(0.5);
    EXPECT_FALSE(look.enable);
    EXPECT_FLOAT_EQ(headingOf(plane.transform()), heading);
}

TEST_F(CameraHelpers, CameraFollowKeepsBesideItsTargetAndMirrorsOnlyWhenAsked) {
    for (bool mirror : {false, true}) {
        engine::GameObject& cameraObject = engine::GameObject::create("Main Camera");
        cameraObject.setTag(engine::Camera::MainCameraTag);
        auto& cam = cameraObject.addComponent<engine::Camera>();
        // Read before the follower exists, since mirroring flips the sign of the first matrix
        // element.
        const engine::Mat4 before = cam.projectionMatrix();
        engine::GameObject& target = engine::GameObject::create("Target");
        target.transform().setPosition(engine::Vec3(0.5f, 7.0f, 9.0f));
        cameraObject.transform().setPosition(engine::Vec3(0.0f, 2.0f, -4.0f));
        auto& follow = cameraObject.addComponent<game::CameraFollow>();
        follow.mirror = mirror;
        follow.goToFollow = &target;
        // The mirror flag and the target are set before this first frame, in which the follower
        // starts and mirrors.
        step(1);
        EXPECT_FLOAT_EQ(cameraObject.transform().position().x, 0.5f + 1.19f);
        EXPECT_FLOAT_EQ(cameraObject.transform().position().y, 2.0f);
        EXPECT_FLOAT_EQ(cameraObject.transform().position().z, -4.0f);
        const engine::Mat4 after = cam.projectionMatrix();
        EXPECT_FLOAT_EQ(after[0][0], mirror ? -before[0][0] : before[0][0]);
        EXPECT_FLOAT_EQ(after[1][1], before[1][1]);
        target.transform().setPosition(engine::Vec3(-2.0f, 0.0f, 0.0f));
        step(1);
        EXPECT_FLOAT_EQ(cameraObject.transform().position().x, -2.0f + 1.19f);
        step(1);
        EXPECT_FLOAT_EQ(cam.projectionMatrix()[0][0], after[0][0]);  // mirrored once, at start
        // Both objects go before the next pass creates another camera with the same main-camera
        // tag.
        engine::GameObject::destroy(&cameraObject);
        engine::GameObject::destroy(&target);
        step(1);
    }
}

}  // namespace
}  // namespace game_tests
