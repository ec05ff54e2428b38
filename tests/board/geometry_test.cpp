/*
 * Casts rays from the camera through points on the screen and checks that the pillows they hit are
 * ones the culling left shown. Camera, tower and culling are built together, so a mismatch between
 * column numbering, yaw and view direction shows up here. The rig stays at yaw 0, where columns 2
 * to 14 are hidden.
 */
#include <gtest/gtest.h>

#include "board/block.h"
#include "board/tower_oclusion_culling.h"
#include "board_fixture.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {

using board_tests::BoardTest;

// The level's view at a rig yaw of 0: the camera hangs from the rig, in front of the
// tower, looking at its axis along +Z.
class GeometryTest : public BoardTest {
protected:
    engine::GameObject* rig = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        rig = &engine::GameObject::create("CameraControll");
        auto& cam = engine::GameObject::create("Main Camera", rig);
        cam.setTag(engine::Camera::MainCameraTag);
        cam.transform().setLocalPosition(engine::Vec3(0.0f, 1.0f, -3.5f));
        cam.transform().lookAt(engine::Vec3(0.0f, 1.0f, 0.0f));
        camera = &cam.addComponent<engine::Camera>();
        makeTower(9);
        runFor(0.15);  // the culling's set-up
    }

    // Null means either that the ray hit nothing or that the object hit has no Block of its own.
    board::Block* pillowAtScreenPoint(float x, float y) {
        engine::RaycastHit hit;
        if (!engine::Physics::raycast(camera->screenPointToRay(engine::Vec2(x, y)), hit)) return nullptr;
        engine::GameObject* object = hit.gameObject();
        return object != nullptr ? object->getComponent<board::Block>() : nullptr;
    }
};

// The hidden range 2 to 14 has column 8 in its middle, and half a turn of 15 columns from there is
// column 23, give or take one.
TEST_F(GeometryTest, ScreenCentreHitsTheFrontColumn) {
    const float cx = engine::Screen::width() * 0.5f;
    const float cy = engine::Screen::height() * 0.5f;
    board::Block* b = pillowAtScreenPoint(cx, cy);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(b->col, 22);
    EXPECT_LE(b->col, 24);
    EXPECT_FALSE(b->ocluded);
    EXPECT_TRUE(b->blockMesh->activeSelf());
}

TEST_F(GeometryTest, RaysAcrossTheScreenNeverHitAHiddenPillow) {
    int hits = 0;
    for (int i = 1; i < 20; ++i) {
        for (int j = 1; j < 12; ++j) {
            board::Block* b = pillowAtScreenPoint(engine::Screen::width() * i / 20.0f,
                                                  engine::Screen::height() * j / 12.0f);
            if (b == nullptr) continue;
            ++hits;
            EXPECT_FALSE(b->ocluded) << "column " << b->col << " row " << b->ren;
        }
    }
    // Misses are skipped above, so without this count the test would pass even if no ray met the
    // tower.
    EXPECT_GT(hits, 20);
}

// Hiding turns off only the mesh. A ray could still hit such a pillow if no nearer one stopped it.
TEST_F(GeometryTest, HiddenFarSidePillowsKeepTheirColliders) {
    board::Block* far = tower->blockAt(3, 8);
    ASSERT_TRUE(far->ocluded);
    EXPECT_FALSE(far->blockMesh->activeSelf());
    EXPECT_TRUE(far->colliderEnabled());
}

}  // namespace
