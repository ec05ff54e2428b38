// The map's screenshot button in the "Map" scene: locked, a tap through the input layer
// sweeps the shine across its lock and shakes it back to its place; open, a tap does neither.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/touch_input.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "map/map_scene.h"
#include "shell/button_controller.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using State = shell::ButtonController::ButtonStates;

class ScreenShotButtonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::Screen::setSize(1280, 720);
        map::registerMapScene();
        engine().scenes().loadScene("Map");
        step(2);
    }
};

TEST_F(ScreenShotButtonTest, ALockedButtonShinesAndShakesWhenTappedAndAnOpenOneDoesNot) {
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "open");
        GameObject* found = GameObject::find("ScreenShotButton");
        ASSERT_NE(found, nullptr);
        GameObject& button = *found;
        auto* lockable = button.getComponent<shell::ButtonController>();
        ASSERT_NE(lockable, nullptr);
        // The shine sweeps the lock's panel, the picture a locked button shows.
        effects::UIUVShineController* shine = lockable->shineController.get();
        ASSERT_NE(shine, nullptr);
        ASSERT_EQ(shine->gameObject().name(), "ScreenShotLockPanel");
        const engine::Image& lockPanel = *shine->gameObject().getComponent<engine::Image>();
        ASSERT_NE(lockable->shakerController.get(), nullptr);
        lockable->ButtonState(locked ? State::Locked : State::Spin);  // as the map's controller sets it
        step(1);
        engine::RectTransform& rect = engine::rectTransformOf(button);
        const engine::Vec2 rest = rect.anchoredPosition();
        engine::TouchInput::source().tap(rect.screenRect().center());
        step(2);
        runFor(0.3);
        // Mid-sweep: a band across the lock, the button off its place along x only.
        if (locked) {
            EXPECT_GT(lockPanel.band().opacity, 0.0f);
            EXPECT_NE(rect.anchoredPosition().x, rest.x);
        } else {
            EXPECT_EQ(lockPanel.band().opacity, 0.0f);
            EXPECT_EQ(rect.anchoredPosition().x, rest.x);
        }
        EXPECT_EQ(rect.anchoredPosition().y, rest.y);
        runFor(1.0);
        EXPECT_EQ(lockPanel.band().opacity, 0.0f) << "the sweep has ended";
        EXPECT_EQ(rect.anchoredPosition().x, rest.x) << "back at rest";
    }
}

}  // namespace
