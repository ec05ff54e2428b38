// The main map's pop-up queue with its tagged windows and links, the back-end manager that
// lets it run, and the portrait's level-window opener.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "game/game_controll.h"
#include "map/map_scene.h"
#include "map/move_on_path.h"
#include "save/sql_query.h"
#include "services/play_fab_manager.h"
#include "shell/manager_window_v2.h"
#include "shell/window_animation.h"
#include "store/sell_item_iap_promo.h"
#include "store/set_promos.h"
#include "store/show_win_offer.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

// Tests call load() themselves instead of having it done in SetUp, because the portrait test must
// save its progress before the map loads, and loads the map again after each engine restart.
class MapBackEnd : public testing_support::EngineTest {
protected:
    void load() {
        engine::Screen::setSize(1280, 720);
        // The scene has to be registered before it can be loaded by name.
        map::registerMapScene();
        engine().scenes().loadScene("Map");
        step(2);
    }
    // Gives null both when the object is missing and when it lacks the component, so callers check
    // the result before using it.
    map::MoveOnPath* portrait() {
        GameObject* object = GameObject::find("MapPortrait");
        return object != nullptr ? object->getComponent<map::MoveOnPath>() : nullptr;
    }
};

TEST_F(MapBackEnd, TheQueueFindsEveryTaggedObjectAndItsLinks) {
    load();
    const engine::Scene& scene = *engine().scenes().activeScene();
    // Made first, so its version check precedes every other map component's start.
    ASSERT_FALSE(scene.objects().empty());
    EXPECT_EQ(scene.objects().front()->name(), "ManagerWindow_v2");
    auto* queue = scene.objects().front()->getComponent<shell::ManagerWindow_v2>();
    ASSERT_NE(queue, nullptr);
    // The tags come from the queue's own list, so a tag added there is tested here without a
    // change.
    for (const std::string& tag : shell::ManagerWindow_v2::queueTags()) {
        SCOPED_TRACE(tag);
        GameObject* object = queue->windowForTag(tag);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->tag(), tag);
        // Comparing addresses shows that the window belongs to the map now active and not merely
        // to a scene of the same name.
        EXPECT_EQ(&object->scene(), &scene);
    }
    ASSERT_NE(queue->newStore.get(), nullptr);
    EXPECT_NE(queue->newStore->getComponent<store::SetPromos>(), nullptr);
    EXPECT_NE(queue->newStore->getComponent<store::SellItemIAP_Promo>(), nullptr);
    // The store window is closed after loading, yet the queue must already hold its link to it.
    EXPECT_FALSE(queue->newStore->activeSelf());
    ASSERT_NE(queue->windowOffer.get(), nullptr);
    EXPECT_NE(queue->windowOffer->getComponent<store::ShowWinOffer>(), nullptr);
    ASSERT_NE(queue->portrait.get(), nullptr);
    EXPECT_EQ(queue->portrait->name(), "MapPortrait");
    EXPECT_NE(queue->portrait->getComponent<map::MoveOnPath>(), nullptr);
    ASSERT_NE(queue->rateusWindow.get(), nullptr);
    EXPECT_EQ(queue->rateusWindow->gameObject().tag(), "RateUs");
}

TEST_F(MapBackEnd, ItsStartLetsThePopUpQueueRun) {
    load();
    ASSERT_NE(game::GameControll::instance(), nullptr);
    EXPECT_TRUE(game::GameControll::instance()->allowStackManager);
    EXPECT_NE(services::PlayFabManager::instance(), nullptr);
}

TEST_F(MapBackEnd, TheLoginStateLastsForTheRunAcrossMapLoads) {
    load();
    EXPECT_FALSE(services::PlayFabManager::isLoggedIn());
    // The state is set between two loads, so it must not live in an object that the second load
    // builds anew.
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
    // With nothing won no row is saved and level 1 is offered. For 24 no rows are written for
    // levels 1 to 23, so counting the rows would not lead to 25.
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{24, 25}}) {
        SCOPED_TRACE(c.won);
        if (c.won > 0) save::SqlQuery::insertLevel(c.won, 3, 1, 0, 100);  // the highest row decides
        load();
        map::MoveOnPath* mover = portrait();
        ASSERT_NE(mover, nullptr);
        mover->ShowWindow();
        EXPECT_TRUE(log_.contains("level window of level " + std::to_string(c.shown)));
        // The whole list is compared, so a second window opened by the same call would fail too.
        EXPECT_EQ(mover->levelWindowsShown(), std::vector<int>{c.shown});
        // The restart ends the life of this case's scene; mover must not be used after it.
        restartEngine();
    }
}

}  // namespace
