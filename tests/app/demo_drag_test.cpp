/*
 * Runs the demo scene on a headless host and checks it through projected screen positions. The
 * fixture sets the screen size, registers the scene, starts the game and steps it before a test
 * body runs. The tests then feed pointer events frame by frame, or project an object directly.
 */
#include <gtest/gtest.h>

#include "app/demo_scene.h"
#include "app/engine_host.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace {

class DemoScene : public testing_support::EngineTest {
protected:
    DemoScene() : host_(engine(), app::DemoSceneName) {
        engine::Screen::setSize(1280, 720);
        app::registerDemoScene();
        host_.startGame();
        step(2);
    }

    engine::Vec2 screenPointOf(const char* name) {
        engine::GameObject* object = engine::GameObject::find(name);
        EXPECT_NE(object, nullptr) << name;
        // Stays at (-1, -1) when the object is missing, so the lookup fails the test without a
        // null dereference.
        engine::Vec2 p{-1, -1};
        if (object != nullptr) {
            // The pillow's pivot is on the axis; its face is where the renderer's centre puts it.
            const engine::Vec3 face = object->transform().transformPoint({0.0f, 0.0f, -0.55f});
            EXPECT_TRUE(host_.worldToScreen(face, p)) << name;
        }
        return p;
    }

    app::HeadlessHost host_;
};

TEST_F(DemoScene, ADragToTheRightMovesTheFrontPillowToTheRight) {
    const engine::Vec2 before = screenPointOf("DemoPillow 2 0");
    EXPECT_NEAR(before.x, 640.0f, 40.0f);  // column 0 faces the camera
    host_.pointer(app::ScriptHost::Pointer::Down, {500, 300});
    host_.runFrame();
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 20 pixels, one per frame: x goes from 520 to 700, where the release
        // follows.
        host_.pointer(app::ScriptHost::Pointer::Move, {500.0f + 20.0f * i, 300});
        host_.runFrame();
    }
    host_.pointer(app::ScriptHost::Pointer::Up, {700, 300});
    // Thirty frames pass after the release, so the position compared is not one from mid-drag.
    for (int i = 0; i < 30; ++i) host_.runFrame();
    const engine::Vec2 after = screenPointOf("DemoPillow 2 0");
    EXPECT_GT(after.x, before.x + 5.0f);
    EXPECT_NEAR(after.y, before.y, 5.0f);
}

TEST_F(DemoScene, TheStockBelowTheTowerIsOutOfView) {
    engine::Vec2 p;
    engine::GameObject* stock = engine::GameObject::find("DemoStock 0");
    ASSERT_NE(stock, nullptr);
    EXPECT_FALSE(host_.worldToScreen(stock->transform().position(), p));
}

}  // namespace
