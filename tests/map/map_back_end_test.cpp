// The main map's back-end manager and the portrait's level-window opener, as the map's
// pop-up queue finds them.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "game/game_controll.h"
#include "map/map_scene.h"
#include "map/move_on_path.h"
#include "save/sql_query.h"
#include "services/play_fab_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class MapBackEnd : public testing_support::EngineTest {
protected:
    void load() {
        engine::Screen::setSize(1280, 720);
        map::registerMapScene();
        engine().scenes().loadScene("Map");
        step(2);
    }
    map::MoveOnPath* portrait() {
        GameObject* object = GameObject::find("MapPortrait");
        return object != nullptr ? object->getComponent<map::MoveOnPath>() : nullptr;
    }
};

TEST_F(MapBackEnd, ItsStartLetsThePopUpQueueRun) {
    load();
    ASSERT_NE(game::GameControll::instance(), nullptr);
    EXPECT_TRUE(game::GameControll::instance()->allowStackManager);
    EXPECT_NE(services::PlayFabManager::instance(), nullptr);
}

TEST_F(MapBackEnd, TheLoginStateLastsForTheRunAcrossMapLoads) {
    load();
    EXPECT_FALSE(services::PlayFabManager::isLoggedIn());
    services::PlayFabManager::setLoggedIn(true);
    engine().scenes().loadScene("Map");
    step(2);
    EXPECT_TRUE(services::PlayFabManager::isLoggedIn());
}

TEST_F(MapBackEnd, ThePortraitOffersTheLevelAfterTheHighestWon) {
    struct Case {
        int won;
        int shown;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{24, 25}}) {
        SCOPED_TRACE(c.won);
        if (c.won > 0) save::SqlQuery::insertLevel(c.won, 3, 1, 0, 100);  // the highest row decides
        load();
        map::MoveOnPath* mover = portrait();
        ASSERT_NE(mover, nullptr);
        mover->ShowWindow();
        EXPECT_TRUE(log_.contains("level window of level " + std::to_string(c.shown)));
        EXPECT_EQ(mover->levelWindowsShown(), std::vector<int>{c.shown});
        restartEngine();
    }
}

}  // namespace
