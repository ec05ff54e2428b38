#pragma once

// A "Map" scene on a save holding wins up to some level, with its controller reached by
// name, and readers for what a slot shows.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/scrollbar.h"
#include "map/move_on_path.h"
#include "rewards/gift_box_controller.h"
#include "rewards/screen_shot_button.h"
#include "map/map_scene.h"
#include "map/swipe_map_v4.h"
#include "save/pending_writes.h"
#include "save/sql_query.h"
#include "support/engine_fixture.h"

namespace map_tests {

class SwipeMapScene : public testing_support::EngineTest {
protected:
    // Wins for levels 1 to `highest`, level L with starsOf(L) stars.
    template <class StarsOf>
    void seed(int highest, StarsOf starsOf) {
        std::vector<save::SqlQuery::LevelRow> rows;
        for (int level = 1; level <= highest; ++level) rows.push_back({level, starsOf(level), 1, 1, 100 * level});
        save::SqlQuery::insertLevelsWithoutStars(0, rows);
    }
    void seed(int highest) {
        seed(highest, [](int level) { return level % 4; });
    }
    // Builds the scene; `beforeStart` runs between its build and the controller's start.
    // A new engine on an emptied data folder: no save, no preferences (one case of a table).
    void freshStart() {
        engine_.reset();
        save::PendingWrites::clear();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_.path())) std::filesystem::remove_all(entry.path());
        engine::EngineOptions options;
        options.dataDir = dataDir_.path();
        options.seed = 12345;
        engine_ = std::make_unique<engine::Engine>(options);
    }
    template <class BeforeStart>
    void load(BeforeStart beforeStart, int width = 1280, int height = 720) {
        engine::Screen::setSize(width, height);
        map::registerMapScene();  // and the developer scene it may open
        engine::SceneManager::registerScene("MapUnderTest", [beforeStart](engine::Scene& scene) {
            map::buildMapScene();
            for (const auto& object : scene.objects()) {
                if (auto* controller = object->getComponent<map::SwipeMap_v4>()) beforeStart(*controller);
            }
        });
        engine().scenes().loadScene("MapUnderTest");
        step(2);
    }
    void load(int width = 1280, int height = 720) {
        load([](map::SwipeMap_v4&) {}, width, height);
    }

    map::SwipeMap_v4& map() {
        engine::GameObject* object = engine::GameObject::find("SwipeMap");
        auto* controller = object != nullptr ? object->getComponent<map::SwipeMap_v4>() : nullptr;
        if (controller == nullptr) {
            ADD_FAILURE() << "no SwipeMap_v4";
            return spare();
        }
        return *controller;
    }
    // Active or not.
    engine::GameObject* named(const std::string& name) {
        for (engine::Scene* scene : engine().scenes().loadedScenes()) {
            for (const auto& object : scene->objects()) {
                if (!object->isDestroying() && object->name() == name) return object.get();
            }
        }
        return nullptr;
    }
    engine::GameObject& slot(int s) { return map().botones->transform().child(static_cast<std::size_t>(s))->gameObject(); }
    std::string shown(int s) {
        return slot(s).transform().child(0)->gameObject().getComponent<engine::TextMesh>()->text();
    }
    std::string mesh(int s) { return slot(s).getComponent<engine::Renderer>()->mesh(); }
    // The lit-star objects of holders 0, 1 and 2.
    std::array<bool, 3> lit(int s) {
        std::array<bool, 3> on{};
        const engine::Transform& holders = *slot(s).transform().child(1);
        for (std::size_t k = 0; k < 3; ++k) on[k] = holders.child(k)->child(0)->gameObject().activeSelf();
        return on;
    }
    // The slot that shows `level`, or -1.
    int slotShowing(int level) {
        for (int s = 0; s < 25; ++s) {
            if (shown(s) == std::to_string(level)) return s;
        }
        return -1;
    }
    // The portrait stands on slot `s`, active, set to the level `text` it shows.
    void expectPortraitOn(int s, const std::string& text) {
        map::MoveOnPath* portrait = map().portrait.get();
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->child.get(), &slot(s));
        EXPECT_EQ(portrait->levelText, text);
        EXPECT_EQ(portrait->currentSlot, s);
        EXPECT_TRUE(portrait->gameObject().activeSelf());
    }
    // The wheel's turn compared as rotations with a turn of `degrees` about x.
    bool wheelTurnedTo(float degrees) {
        const engine::Quat q = map().world->transform().localRotation();
        const engine::Quat want = engine::quatFromEuler({degrees, 0.0f, 0.0f});
        return std::fabs(glm::dot(q, want)) > 1.0f - 1e-5f;
    }

private:
    map::SwipeMap_v4& spare() {
        if (spare_ == nullptr) spare_ = &engine::GameObject::create("spare").addComponent<map::SwipeMap_v4>();
        return *spare_;
    }
    map::SwipeMap_v4* spare_ = nullptr;
};

}  // namespace map_tests
