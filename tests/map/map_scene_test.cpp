// The "Map" scene's content: the wheel and its 25 slots, the objects the controller links by
// name, the kept objects of the map shell, and the wheel's framing of the slot in view.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shared_meshes.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "map/map_scene.h"
#include "map/wheel_geometry.h"
#include "engine/core/wall_clock.h"
#include "save/pref_keys.h"
#include "save/time_codec.h"
#include "shell/button_controller.h"
#include "shell/exit_script.h"
#include "shell/first_time.h"
#include "shell/map_sound_manager.h"
#include "shell/sound_on_off.h"
#include "store/take_time.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class MapScene : public testing_support::EngineTest {
protected:
    void load(int width = 1280, int height = 720) {
        engine::Screen::setSize(width, height);
        map::registerMapScene();
        engine().scenes().loadScene("Map");
        step(2);
    }
    // Active or not, as the scripts' find looks objects up; a missing one fails the test.
    GameObject& named(const std::string& name) {
        for (engine::Scene* scene : engine().scenes().loadedScenes()) {
            for (const auto& object : scene->objects()) {
                if (!object->isDestroying() && object->name() == name) return *object;
            }
        }
        ADD_FAILURE() << name << " is missing";
        return spare_ != nullptr ? *spare_ : *(spare_ = &GameObject::create("missing"));
    }
    GameObject* spare_ = nullptr;
    // The lives clock's pause, stored now: its start adds no life.
    static void pausedJustNow() {
        save::keys::segundospause.set(save::TimeCodec::secondsText(engine::WallClock::now()));
        save::keys::segundosReloj.set(1800);
    }
    static engine::Camera& camera() { return *GameObject::findWithTag(engine::Camera::MainCameraTag)->getComponent<engine::Camera>(); }
};

TEST_F(MapScene, TheWheelCarriesTwentyFiveSlotsInChildOrder) {
    load();
    GameObject& wheel = named("MapWheel");
    EXPECT_EQ(named("pos1").transform().parent(), &wheel.transform());
    GameObject& botones = named("botones");
    ASSERT_EQ(botones.transform().parent(), &wheel.transform());
    ASSERT_EQ(botones.transform().childCount(), 25u);
    for (int s = 0; s < 25; ++s) {
        SCOPED_TRACE(s);
        const GameObject& slot = botones.transform().child(s)->gameObject();
        EXPECT_EQ(slot.name(), "Drimsel_Button" + std::to_string(s));
        const auto* number = slot.transform().child(0)->gameObject().getComponent<engine::TextMesh>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), std::to_string(s + 1));
        const engine::Transform& holder = *slot.transform().child(1);
        ASSERT_EQ(holder.childCount(), 3u);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(holder.child(k)->childCount(), 1u);
            EXPECT_FALSE(holder.child(k)->child(0)->gameObject().activeSelf());
        }
        EXPECT_NE(slot.getComponent<engine::BoxCollider>(), nullptr);
        const auto* look = slot.getComponent<engine::Renderer>();
        ASSERT_NE(look, nullptr);
        // As a new player's map shows them: level 1 is the next to play, the rest locked.
        EXPECT_EQ(look->mesh(), s == 0 ? "siguiente" : "bloqueado");
    }
    for (const char* mesh : {"bloqueado", "desbloqueado", "siguiente"}) EXPECT_NE(engine::SharedMeshes::find(mesh), nullptr) << mesh;
}

TEST_F(MapScene, HoldsTheObjectsTheControllerLinksByName) {
    load();
    for (const char* name : {"MapPortrait", "DifficultySign", "GiftMarker", "top", "bottom", "inside", "single gift",
                             "FirstGiftInMap", "ScreenShotButton", "WorldBannerSignal", "bcSingLeft", "bcSingRigth",
                             "LastWorldSignal", "BottomBarObject", "BottomBarImage", "BottomPanelIphone", "eGGameObject",
                             "TopBar", "CoinsLabel", "LoadingOverlay", "MapScroll", "scrollVert", "MapBackground"}) {
        EXPECT_NE(named(name).name(), "missing") << name;
    }
    for (int k = 0; k < 16; ++k) {
        GameObject& effect = named("WorldEffect" + std::to_string(k));
        EXPECT_EQ(effect.activeSelf(), k == 0) << k;  // the first world's look is in view
    }
    // On the wheel, so they turn with the slot they stand by.
    const engine::Transform& wheel = named("MapWheel").transform();
    for (const char* name : {"DifficultySign", "MapPortrait", "GiftMarker", "FirstGiftInMap", "LastWorldSignal"}) {
        EXPECT_EQ(named(name).transform().parent(), &wheel) << name;
    }
    // The screenshot button locks as the lockable buttons do.
    auto* screenshot = named("ScreenShotButton").getComponent<shell::ButtonController>();
    ASSERT_NE(screenshot, nullptr);
    screenshot->SetLocks(true);
    EXPECT_TRUE(named("ScreenShotLock").activeSelf());
    EXPECT_FALSE(named("ScreenShotLabel").activeSelf());
    EXPECT_EQ(named("ScreenShotLockLevel").getComponent<engine::Text>()->text(), "14");  // opened by level 13
    EXPECT_NE(named("MapPortrait").getComponent<engine::Renderer>(), nullptr);
    EXPECT_NE(named("MapPortrait").getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(named("LastWorldSignal").getComponent<engine::BoxCollider>(), nullptr);
    // The hidden object takes taps in view and shows nothing.
    GameObject& egg = named("eGGameObject");
    EXPECT_NE(egg.getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(egg.getComponent<engine::Renderer>(), nullptr);
    const Vec3 eggOnScreen = camera().worldToScreenPoint(egg.transform().position());
    EXPECT_GT(eggOnScreen.z, 0.0f);
    EXPECT_TRUE(eggOnScreen.x > 0 && eggOnScreen.x < 1280 && eggOnScreen.y > 0 && eggOnScreen.y < 720);
}

TEST_F(MapScene, KeepsTheMapShellsObjects) {
    save::keys::FirstTime.set(1);  // a later run: the read-out shows the stored lives
    save::keys::Lifes.set(3);
    pausedJustNow();
    load();
    EXPECT_NE(named("ExitScript").getComponent<shell::ExitScript>(), nullptr);
    EXPECT_NE(named("MapSoundManager").getComponent<shell::MapSoundManager>(), nullptr);
    EXPECT_NE(named("SoundSwitches").getComponent<shell::SoundOnOff>(), nullptr);
    EXPECT_NE(GameObject::find("GameControll"), nullptr);
    auto* readout = named("LivesReadout").getComponent<shell::FirstTime>();
    ASSERT_NE(readout, nullptr);
    ASSERT_NE(readout->lifes.get(), nullptr);
    EXPECT_EQ(readout->lifes->text(), "3");
    EXPECT_EQ(readout->lifesFull->text(), "3");
}

TEST_F(MapScene, ANewPlayersFirstMapShowsTwentyFiveCoinsAndFullLives) {
    load();
    EXPECT_EQ(named("CoinsLabel").getComponent<engine::Text>()->text(), "25");
    EXPECT_EQ(save::keys::coins.get(), 25);
    EXPECT_EQ(save::keys::Lifes.get(), 5);
    EXPECT_EQ(named("LivesTimerText").getComponent<engine::Text>()->text(), "Full");
}

TEST_F(MapScene, TheTopBarShowsTheLivesCountingDown) {
    save::keys::FirstTime.set(1);
    save::keys::Lifes.set(3);
    pausedJustNow();
    load();
    GameObject& director = named("LifesDirector");
    EXPECT_EQ(director.tag(), "LifesDirector");
    auto* clock = director.getComponent<store::TakeTime>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock, store::TakeTime::instance());
    EXPECT_EQ(named("LivesTimer").tag(), "Timer");
    EXPECT_EQ(named("LivesTimerText").getComponent<engine::Text>()->text(),
              store::TakeTime::countdownText(clock->getActualSeconds(), false));
    EXPECT_GT(clock->getActualSeconds(), 1790);
    EXPECT_EQ(named("lifes").getComponent<engine::Text>()->text(), "3");
}

// With the wheel at 14.4 L - 36 the slot of L comes to one point of the view, the next
// level's slot just above it, and the tap ray through that point meets the slot.
TEST_F(MapScene, TheSlotOfTheLevelInViewAlwaysComesToTheSamePoint) {
    for (const Vec2 shape : {Vec2(1280, 720), Vec2(720, 1280)}) {
        SCOPED_TRACE(shape.x);
        load(static_cast<int>(shape.x), static_cast<int>(shape.y));
        named("MapPortrait").setActive(false);  // it stands over the next level's slot
        GameObject& wheel = named("MapWheel");
        const engine::Transform& botones = named("botones").transform();
        std::optional<Vec2> first;
        for (int level : {1, 13, 26, 400, 1150}) {
            SCOPED_TRACE(level);
            wheel.transform().setLocalEulerAngles(Vec3(map::wheel::angleForLevel(level), 0, 0));
            const engine::Transform& slot = *botones.child((level - 1) % 25);
            const Vec3 p = camera().worldToScreenPoint(slot.position());
            ASSERT_GT(p.z, 0.0f);
            if (!first) first = Vec2(p);
            EXPECT_NEAR(p.x, first->x, 2.0f);
            EXPECT_NEAR(p.y, first->y, 2.0f);
            EXPECT_TRUE(p.x > 0 && p.x < shape.x && p.y > 0.15f * shape.y && p.y < 0.85f * shape.y) << p.x << " " << p.y;

            const Vec3 next = camera().worldToScreenPoint(botones.child(level % 25)->position());
            EXPECT_NEAR(next.x, p.x, 2.0f);
            EXPECT_GT(next.y, p.y + 0.05f * shape.y);  // above, and close by
            EXPECT_LT(next.y, p.y + 0.4f * shape.y);

            step(1);  // the physics world takes the colliders' new places
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::raycast(camera().screenPointToRay(Vec2(p)), hit));
            EXPECT_EQ(&hit.collider->gameObject(), &slot.gameObject());
        }
    }
}

}  // namespace
