#include <gtest/gtest.h>

#include "engine/input/touch_input.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "hud_fixture.h"

// Which presses the HUD takes: its buttons do, its read-outs and pictures let the press
// through to the level, and its blocks stay inside the screen around the tower.
namespace {

using hud_tests::HudTest;

class HudPointers : public HudTest {
protected:
    engine::Vec2 middleOf(const engine::GameObject& widget) {
        return engine::rectTransformOf(const_cast<engine::GameObject&>(widget)).screenRect().center();
    }
    // Counts the level's touch-start events while it lives.
    int touches = 0;
    void listen() {
        engine::TouchInput::onTouchStart().add(tower(), [this](engine::Gesture&) { ++touches; });
    }
};

TEST_F(HudPointers, AReadOutLetsThePressThroughAndThePauseButtonTakesItsTap) {
    start();
    listen();
    const engine::Vec2 points = middleOf(huds().actualPoints->gameObject());
    EXPECT_FALSE(engine::UiSystem::current().takesPress(points));
    engine::TouchInput::source().tap(points);
    step(2);
    EXPECT_EQ(touches, 1) << "a press on the points read-out reaches the level";

    const engine::Vec2 pause = middleOf(huds().pauseButton->gameObject());
    EXPECT_TRUE(engine::UiSystem::current().takesPress(pause));
    EXPECT_EQ(touches, 1) << "asking raises nothing";
    engine::TouchInput::source().tap(pause);
    step(2);
    EXPECT_TRUE(huds().paused);
    EXPECT_TRUE(shown(huds().pauseWindow));
    EXPECT_EQ(touches, 1) << "the tap was the button's, not the tower's";
    EXPECT_FALSE(rig().rigCollider->enabled()) << "nor the camera rig's";
    EXPECT_TRUE(tower().selectedBlocks.empty());
}

TEST_F(HudPointers, TheDimmingLayerTakesPressesOnlyWhileShown) {
    start();
    listen();
    const engine::Vec2 middle(640.0f, 360.0f);
    EXPECT_FALSE(engine::UiSystem::current().takesPress(middle));
    hud::show(huds().alphaBackground, true);
    EXPECT_TRUE(engine::UiSystem::current().takesPress(middle));
    engine::TouchInput::source().tap(middle);
    step(2);
    EXPECT_EQ(touches, 0);
    huds().disableBackWindow();
    EXPECT_FALSE(shown(huds().alphaBackground));
    EXPECT_FALSE(engine::UiSystem::current().takesPress(middle));
}

// The blocks keep to the edges: inside the screen, clear of the screen's middle, on a wide
// and on a tall screen.
TEST_F(HudPointers, BlocksStayInsideTheScreenAndLeaveItsMiddleFree) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        freshRun();
        useLanguage(0);
        engine::Screen::setSize(w, h);
        start();
        step(1);
        const engine::Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
        const engine::Rect middle{0.3f * w, 0.3f * h, 0.4f * w, 0.4f * h};
        for (const char* name : {"MovesBlock", "StarBarBlock", "HealthBlock", "MenuBlock", "GoalsBlock", "PUWindowH",
                                 "PUWindowV"}) {
            engine::GameObject* block = engine::GameObject::find(name);
            if (block == nullptr) continue;  // the panel of the other screen shape
            const engine::Rect r = engine::rectTransformOf(*block).screenRect();
            EXPECT_GE(r.x, screen.x) << name << " at " << w << "x" << h;
            EXPECT_GE(r.y, screen.y) << name;
            EXPECT_LE(r.x + r.width, screen.width) << name;
            EXPECT_LE(r.y + r.height, screen.height) << name;
            EXPECT_FALSE(r.overlaps(middle)) << name << " covers the middle at " << w << "x" << h;
        }
    }
    engine::Screen::setSize(1280, 720);
}

}  // namespace
