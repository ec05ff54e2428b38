// Taps on the main map: a slot or the portrait asks for its level, a release after a drag
// is no tap, the last-world sign leads to its two targets, and the hidden object opens the
// developer scene at the tenth tap in developer builds only.
#include <gtest/gtest.h>

#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "map/last_world_targets.h"
#include "map/map_signs.h"
#include "save/developer_build.h"
#include "save/pref_keys.h"
#include "swipe_map_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using map_tests::SwipeMapScene;

class SwipeMapTaps : public SwipeMapScene {
protected:
    void SetUp() override {
        seed(40);
        // The jar's stars went into earlier jars: a full first jar would take the first press.
        save::keys::LastStarsSaved.set(1000);
        save::keys::levelPlayed.set(40);
        load();
    }
    Vec2 onScreen(const GameObject& object) {
        const engine::Camera* camera = engine::Camera::main();
        return Vec2(camera->worldToScreenPoint(object.transform().position()));
    }
    void tap(const Vec2& at) {
        engine::TouchInput::source().pointerDown(at);
        step(1);
        engine::TouchInput::source().pointerUp(at);
        step(1);
    }
    std::string activeScene() {
        const engine::Scene* scene = engine().scenes().activeScene();
        return scene != nullptr ? scene->name() : std::string();
    }
};

TEST_F(SwipeMapTaps, ASlotAsksForTheLevelItShowsAndThePortraitForTheNextLevel) {
    tap(onScreen(slot(13)));
    tap(onScreen(*named("MapPortrait")));
    EXPECT_EQ(map().levelsAsked, (std::vector<int>{39, 41}));
    EXPECT_TRUE(log_.contains("loadLevel 39"));
    EXPECT_TRUE(log_.contains("loadLevel 41"));
}

TEST_F(SwipeMapTaps, AReleaseThatEndsADragOpensNothing) {
    const Vec2 at = onScreen(slot(13));
    engine::TouchInput::source().pointerDown(at);
    step(1);
    for (int i = 1; i <= 6; ++i) {
        engine::TouchInput::source().pointerMove(at + Vec2(0.0f, 12.0f * static_cast<float>(i)));
        step(1);
    }
    const engine::Quat dragged = map().world->transform().localRotation();
    step(10);  // held still before the release
    engine::TouchInput::source().pointerUp(at + Vec2(0.0f, 72.0f));
    step(1);
    EXPECT_NE(dragged, engine::Quat(1, 0, 0, 0));
    EXPECT_FALSE(wheelTurnedTo(525.6f));  // the drag turned the wheel
    EXPECT_TRUE(map().levelsAsked.empty());
    // Once the map stands still, a tap counts again.
    runFor(1.5);
    step(1);
    tap(onScreen(slot(13)));
    EXPECT_EQ(map().levelsAsked, (std::vector<int>{39}));
}

TEST_F(SwipeMapTaps, ASlotShowingNoNumberStartsNothing) {
    slot(13).transform().child(0)->gameObject().getComponent<engine::TextMesh>()->setText("x9");
    tap(onScreen(slot(13)));
    EXPECT_TRUE(map().levelsAsked.empty());
    EXPECT_TRUE(log_.contains("shows \"x9\", which is no level"));
}

TEST_F(SwipeMapTaps, TheLastWorldSignLeadsWhereItsFaceSays) {
    GameObject& sign = *named("LastWorldSignal");
    sign.setActive(true);
    map().world->transform().setLocalEulerAngles({-7.2f, 0.0f, 0.0f});  // the sign in front
    step(1);
    auto* endless = map().endlessWindowController.get();
    auto* maps = map().dlcWindowController.get();
    ASSERT_TRUE(endless != nullptr && maps != nullptr);
    tap(onScreen(sign));
    EXPECT_EQ(maps->toBonusMap, 1);
    EXPECT_EQ(endless->opened, 0);
    sign.getComponent<map::LastWorldSignal>()->isDlcActive = true;
    tap(onScreen(sign));
    EXPECT_EQ(endless->opened, 1);
    EXPECT_EQ(maps->toBonusMap, 1);
    EXPECT_TRUE(map().levelsAsked.empty());
}

TEST_F(SwipeMapTaps, TheTenthTapOnTheHiddenObjectOpensTheDeveloperSceneInDeveloperBuilds) {
    const Vec2 egg = onScreen(*named("eGGameObject"));
    for (int i = 0; i < 9; ++i) tap(egg);
    step(1);
    EXPECT_EQ(activeScene(), "MapUnderTest");
    EXPECT_EQ(map().contEgg, save::kDeveloperBuild ? 9 : 0);
    tap(egg);
    step(2);
    EXPECT_EQ(activeScene(), save::kDeveloperBuild ? "s" : "MapUnderTest");
}

}  // namespace
