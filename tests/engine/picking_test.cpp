/*
 * Checks what a ray hits, how a camera maps between world and screen, and which events a change of
 * screen size raises. The picking tests put boxes and spheres on or near the +z axis and compare
 * the object hit, and in places its distance, with what position and size give. The field of view
 * test fixes the screen size first, since the pixels it expects follow from it. The screen tests
 * build an engine of their own instead of using the shared fixture, and count or list the events
 * that setSize raises.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Ray;
using engine::Vec3;

class PickingTest : public testing_support::EngineTest {
protected:
    GameObject& box(const std::string& name, const Vec3& at, const Vec3& size = Vec3(1)) {
        auto& o = GameObject::create(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(size);
        return o;
    }
    // Takes a radius where box takes full edge lengths: a radius of 0.5 reaches as far towards the
    // ray as a box of size 1.
    GameObject& sphere(const std::string& name, const Vec3& at, float radius) {
        auto& o = GameObject::create(name);
        o.transform().setPosition(at);
        o.addComponent<engine::SphereCollider>(radius);
        return o;
    }
};

TEST_F(PickingTest, TheNearestOfTwoCollidersOnOneRayWins) {
    struct Case {
        Vec3 nearAt, farAt;
        bool nearIsSphere;
    };
    const Case cases[] = {
        {{0, 0, 5}, {0, 0, 9}, false},
        {{0, 0, 5}, {0, 0, 9}, true},
        {{0, 0, 12}, {0, 0, 6}, false},  // created in the other order: distance decides, not order
    };
    // "Far" is created before "Near" in each round. The later object wins the first two rounds and
    // the earlier one the third, where "Near" stands at z = 12 and "Far" at z = 6, so a result
    // that followed creation order would fail.
    for (const Case& c : cases) {
        GameObject& farObj = box("Far", c.farAt);
        GameObject& nearObj = c.nearIsSphere ? sphere("Near", c.nearAt, 0.5f) : box("Near", c.nearAt);
        const bool nearIsCloser = c.nearAt.z < c.farAt.z;
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
        EXPECT_EQ(hit.gameObject(), nearIsCloser ? &nearObj : &farObj);
        // Both shapes reach 0.5 from their centre towards the ray, so a centre at z = 5 is hit at
        // 4.5 and one at z = 6 at 5.5.
        const float expected = (nearIsCloser ? c.nearAt.z : c.farAt.z) - 0.5f;
        EXPECT_NEAR(hit.distance, expected, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        // The next round uses the same ray, so this round's objects must be gone: a box left at z
        // = 5 would be hit before the one at z = 6 in the third case.
        GameObject::destroy(&farObj);
        GameObject::destroy(&nearObj);
        step(1);
    }
}

TEST_F(PickingTest, HiddenRenderersDoNotHideCollidersButDisabledCollidersAreSkipped) {
    GameObject& front = box("Front", {0, 0, 3});
    auto& mesh = front.addComponent<engine::Renderer>();
    mesh.setEnabled(false);  // a far-side pillow: hidden, still there
    GameObject& back = box("Back", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.gameObject(), &front);

    // Only the collider is switched off here and the object stays active, yet the ray goes on to
    // the box behind. Further down the whole object is made inactive, which leaves nothing to hit.
    front.getComponent<engine::BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.gameObject(), &back);

    back.setActive(false);
    EXPECT_FALSE(Physics::raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
}

TEST_F(PickingTest, LayerMaskTriggersAndDistanceLimitFilterHits) {
    GameObject& trigger = box("Trigger", {0, 0, 2});
    trigger.getComponent<engine::BoxCollider>()->setTrigger(true);
    GameObject& onLayer5 = box("Layer5", {0, 0, 4});
    onLayer5.setLayer(5);
    GameObject& plain = box("Plain", {0, 0, 8});
    // The near faces lie at z = 1.5, 3.5 and 7.5 along this ray, so each filter that drops the
    // nearest box brings the next one to the front.
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(ray, hit));
    EXPECT_EQ(hit.gameObject(), &trigger);
    ASSERT_TRUE(Physics::raycast(ray, hit, engine::Infinity, engine::AllLayers, false));
    EXPECT_EQ(hit.gameObject(), &onLayer5);
    // The mask holds one bit for each layer, and 1 << 0 lets only layer 0 through. The trigger is
    // on layer 0 as well, so the false is still needed to reach the plain box.
    ASSERT_TRUE(Physics::raycast(ray, hit, engine::Infinity, 1 << 0, false));
    EXPECT_EQ(hit.gameObject(), &plain);
    // The limit of 1 ends the ray short of the first face at 1.5.
    EXPECT_FALSE(Physics::raycast(ray, hit, 1.0f));
    EXPECT_EQ(Physics::raycastAll(ray).size(), 3u);
}

TEST_F(PickingTest, MovedAndTurnedCollidersAreHitWhereTheyAreNow) {
    GameObject& slab = box("Slab", {0, 0, 5}, {4, 0.2f, 0.2f});
    RaycastHit hit;
    // The slab spans x from -2 to 2 but y only from -0.1 to 0.1, so a ray at x = 1.5 meets it.
    // After the quarter turn the two spans change places: this ray misses, and one at y = 1.5
    // hits.
    const Ray offAxis({1.5f, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::raycast(offAxis, hit));
    slab.transform().setEulerAngles({0, 0, 90});  // now tall and thin
    EXPECT_FALSE(Physics::raycast(offAxis, hit));
    ASSERT_TRUE(Physics::raycast(Ray({0, 1.5f, 0}, {0, 0, 1}), hit));
    slab.transform().setPosition({10, 0, 5});
    EXPECT_FALSE(Physics::raycast(Ray({0, 1.5f, 0}, {0, 0, 1}), hit));
}

class CameraTest : public testing_support::EngineTest {
protected:
    engine::Camera& camera() {
        auto& o = GameObject::create("Main Camera");
        // Camera::main() goes by this tag; a camera without it is not returned.
        o.setTag("MainCamera");
        return o.addComponent<engine::Camera>();
    }
};

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTrip) {
    engine::Screen::setSize(720, 1280);
    engine::Camera& cam = camera();
    cam.transform().setPosition({1, 2, -3});
    cam.transform().setEulerAngles({10, 30, 0});
    cam.setFieldOfView(45);
    EXPECT_EQ(engine::Camera::main(), &cam);
    const Vec3 points[] = {{0, 0, 5}, {1.5f, 2.5f, 4}, {-2, 1, 8}};
    for (const Vec3& p : points) {
        // The z of the screen point carries the depth. The way back needs it, since x and y alone
        // fix only a line of sight and not a point on it.
        const Vec3 screen = cam.worldToScreenPoint(p);
        const Vec3 back = cam.screenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-3f);
        const Ray ray = cam.screenPointToRay(screen);
        // Measured from the ray's own origin, so the check holds wherever on the line of sight the
        // ray begins. The dot product of two unit vectors is 1 only when they point the same way.
        const Vec3 toPoint = glm::normalize(p - ray.origin);
        EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.0f, 1e-4f);
    }
}

TEST_F(CameraTest, TheFieldOfViewIsVerticalAndTheViewLooksAlongPlusZ) {
    engine::Screen::setSize(1000, 500);
    engine::Camera& cam = camera();
    cam.setFieldOfView(90);
    // At distance 1 a 90 degree vertical view spans y in [-1, 1]: the top edge is y = 1.
    const Vec3 top = cam.worldToScreenPoint({0, 1, 1});
    // Screen y grows upwards from the bottom edge, so the top is 500 and the middle 250. x stays
    // in the middle of the 1000 pixels, and z is the depth in front of the camera.
    EXPECT_NEAR(top.y, 500.0f, 1e-2f);
    EXPECT_NEAR(top.x, 500.0f, 1e-2f);
    EXPECT_NEAR(top.z, 1.0f, 1e-5f);
    // Wide screen: x spans twice as far; +x is to the right of the screen.
    const Vec3 right = cam.worldToScreenPoint({2, 0, 1});
    EXPECT_NEAR(right.x, 1000.0f, 1e-2f);
    // A yaw of +90 (clockwise from above) turns the view from +Z to +X.
    cam.transform().setEulerAngles({0, 90, 0});
    const Ray centre = cam.screenPointToRay(engine::Vec2(500, 250));
    EXPECT_NEAR(centre.direction.x, 1.0f, 1e-4f);
}

TEST_F(CameraTest, AProjectionSetByCodeIsUsedUntilReset) {
    engine::Camera& cam = camera();
    const engine::Mat4 built = cam.projectionMatrix();
    // The scale stands on the right, so it acts on the point before the projection does: x = -1
    // becomes 1 and lands in the right half of the screen.
    engine::Mat4 mirrored = built * glm::scale(engine::Mat4(1.0f), Vec3(-1, 1, 1));
    cam.setProjectionMatrix(mirrored);
    EXPECT_EQ(cam.projectionMatrix(), mirrored);
    const Vec3 left = cam.worldToScreenPoint({-1, 0, 5});
    EXPECT_GT(left.x, engine::Screen::width() / 2.0f);  // mirrored left to right
    cam.resetProjectionMatrix();
    EXPECT_EQ(cam.projectionMatrix(), built);
}

TEST_F(CameraTest, TheFrustumTestKeepsBoxesInViewAndDropsTheOthers) {
    engine::Camera& cam = camera();
    cam.setFarClipPlane(50);
    struct Case {
        Vec3 centre;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 10}, true},
        {{0, 0, -10}, false},   // behind
        {{100, 0, 10}, false},  // far to the right
        {{0, 0, 60}, false},    // past the far plane
        {{0, 0, 0}, true},      // around the camera itself
    };
    for (const Case& c : cases) {
        // The bounds are given as lowest and highest corner, each box being 2 wide. The one at z =
        // 60 spans 59 to 61, wholly past the far plane at 50; the one at the origin reaches from
        // behind the camera to z = 1 in front of it.
        const engine::Bounds b{c.centre - Vec3(1), c.centre + Vec3(1)};
        EXPECT_EQ(cam.canSee(b), c.visible) << c.centre.x << "," << c.centre.z;
    }
}

TEST(ScreenTest, OrientationFollowsTheSizeAndBadSizesAreRefused) {
    // Declared before the engine so that it is destroyed after it: the engine still has its data
    // directory while it shuts down.
    testing_support::TempDir dir;
    engine::EngineOptions options;
    options.dataDir = dir.path();
    engine::Engine e(options);
    int changes = 0;
    engine::Screen::orientationChanged().add([&changes](engine::ScreenOrientation) { ++changes; });
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::setSize(720, 1280);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // A refused call leaves the whole size at 720x1280, so the next one goes from portrait to
    // portrait.
    engine::Screen::setSize(0, 100);
    EXPECT_EQ(engine::Screen::width(), 720);
    engine::Screen::setSize(800, 1200);  // still portrait: no event
    EXPECT_EQ(changes, 1);
}

// Every change of size is told first, with whether the screen turned; the orientation event
// follows. Neither comes for the same size or a refused one.
TEST(ScreenTest, AResizeIsToldBeforeTheTurn) {
    testing_support::TempDir dir;
    engine::EngineOptions options;
    options.dataDir = dir.path();
    engine::Engine e(options);
    std::vector<std::string> told;
    engine::Screen::resized().add([&told](engine::ScreenResize r) {
        told.push_back("resize " + std::to_string(r.width) + "x" + std::to_string(r.height) + (r.turned() ? " turned" : ""));
    });
    engine::Screen::orientationChanged().add(
        [&told](engine::ScreenOrientation o) { told.push_back(std::string("turn ") + engine::toString(o)); });
    engine::Screen::setSize(1280, 720);  // the size it has
    engine::Screen::setSize(720, 1280);
    // Portrait before and after, so only the resize is told. The negative width that follows
    // changes nothing, and the last call therefore turns the screen from 720x1600.
    engine::Screen::setSize(720, 1600);
    engine::Screen::setSize(-5, 1600);
    engine::Screen::setSize(1600, 720);
    EXPECT_EQ(told, (std::vector<std::string>{"resize 720x1280 turned", "turn Portrait", "resize 720x1600",
                                              "resize 1600x720 turned", "turn LandscapeLeft"}));
}

}  // namespace
