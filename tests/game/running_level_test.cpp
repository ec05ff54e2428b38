/*
 * Checks the functions that hand out the running level's controller, level data, camera rig, tower
 * and HUDs. Each returns the controller's own object or null, and a miss is logged once per loss,
 * not once per call. The log is kept across a scene load and an engine restart, so later counts
 * include the earlier lines.
 */
#include <gtest/gtest.h>

#include "controller_fixture.h"
#include "hud/game_huds.h"

namespace game_tests {
namespace {

class RunningLevel : public ControllerTest {
protected:
    // Level 1 of the main map, bound and read.
    void openLevel() {
        // Written before the scene is loaded, because binding the level reads this file.
        writeLevel("tc1 - 1", {{0, 7, 20}});
        boot();
        load("Conquer1");
        ASSERT_TRUE(controller().levelOn());
    }
};

TEST_F(RunningLevel, WithNoControllerEveryPieceIsAbsentAndTheMissIsLoggedOnce) {
    // Three rounds of five calls make fifteen misses but a single log line, since all of them lack
    // the same controller.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game::runningController(), nullptr);
        EXPECT_EQ(game::runningLevelData(), nullptr);
        EXPECT_EQ(game::runningCameraRig(), nullptr);
        EXPECT_EQ(game::runningTower(), nullptr);
        EXPECT_EQ(game::runningHuds(), nullptr);
    }
    EXPECT_EQ(log_.count("running level: no game controller"), 1);
}

TEST_F(RunningLevel, InALevelEachPieceIsTheControllersOwn) {
    openLevel();
    game::GameControll* controller = game::runningController();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(game::runningLevelData(), nullptr);
    ASSERT_NE(game::runningCameraRig(), nullptr);
    ASSERT_NE(game::runningTower(), nullptr);
    ASSERT_NE(game::runningHuds(), nullptr);
    EXPECT_EQ(game::runningLevelData(), controller->dataBase.get());
    EXPECT_EQ(game::runningCameraRig(), controller->cameraControll.get());
    EXPECT_EQ(game::runningTower(), controller->towerControll.get());
    EXPECT_EQ(game::runningHuds(), controller->cameraControll->gameHuds.get());
    EXPECT_FALSE(log_.contains("running level:"));
}

TEST_F(RunningLevel, AGoneTowerReadsAbsentAndEachNewLossIsLoggedOnce) {
    openLevel();
    board::TowerControll* tower = game::runningTower();
    ASSERT_NE(tower, nullptr);
    engine::GameObject::destroy(&tower->gameObject());
    // The destroyed tower is looked up after a frame, once its removal has been carried out.
    step(1);
    EXPECT_EQ(game::runningTower(), nullptr);
    EXPECT_EQ(game::runningTower(), nullptr);
    EXPECT_EQ(log_.count("running level: the controller has no tower"), 1);

    // A level scene loaded again binds a new tower; losing that one is a new miss.
    load("Conquer1");
    ASSERT_NE(game::runningTower(), nullptr);
    engine::GameObject::destroy(&game::runningTower()->gameObject());
    step(1);
    EXPECT_EQ(game::runningTower(), nullptr);
    EXPECT_EQ(log_.count("running level: the controller has no tower"), 2);
}

TEST_F(RunningLevel, ANewEngineLogsAMissAgain) {
    EXPECT_EQ(game::runningController(), nullptr);
    // The memory of what was already logged does not survive the restart, so the same miss adds a
    // second line.
    restartEngine();
    EXPECT_EQ(game::runningController(), nullptr);
    EXPECT_EQ(log_.count("running level: no game controller"), 2);
}

}  // namespace
}  // namespace game_tests
