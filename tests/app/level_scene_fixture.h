#pragma once

#include <string>

#include "app/engine_host.h"
#include "app/level/tower_view.h"
#include "board/tower_controll.h"
#include "engine/render/screen.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/level_entry.h"
#include "game/running_level.h"
#include "support/engine_fixture.h"

namespace app_tests {

// Level 1 of the main map, entered through the controller as the map does, on the
// shipped level file, run headless (level 1 on 1280x720 unless SetUp is replaced).
class LevelScene : public testing_support::EngineTest {
protected:
    LevelScene() : host_(engine(), game::LevelEntrySceneName) {}

    // Enters the level; the constructor leaves it to the test so it may pick the screen.
    void enter(int level = 1, int width = 1280, int height = 720) {
        engine::Screen::setSize(width, height);
        game::registerGameScenes();
        game::registerLevelEntryScene(level, board::MapMode::Main);
        host_.startGame();
        step(3);
    }
    void SetUp() override { enter(); }

    // Runs until the tower takes taps; fails the test when it never does.
    void settle() {
        std::string error;
        ASSERT_TRUE(view_.waitUntilSettled(host_, 1200, error)) << error;
    }
    board::TowerControll& tower() { return *view_.tower(); }
    game::GameControll& controller() { return *game::runningController(); }
    int movesLeft() { return game::DataBase::valueOf(controller().dataBase->looseConditions, "moves").value_or(-1); }

    app::HeadlessHost host_;
    app::TowerView view_;
};

}  // namespace app_tests
