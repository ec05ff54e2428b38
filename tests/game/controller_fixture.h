#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/placeholder_scenes.h"
#include "game/running_level.h"
#include "support/engine_fixture.h"

namespace game_tests {

// One cell of a level file written by the tests.
struct Cell {
    int row, column, value;
};

// A level file of `lines` lines of 30 fields (carriage returns, like the shipped ones).
inline std::string levelText(const std::vector<Cell>& cells, int lines = 16) {
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(lines), std::vector<int>(30, 0));
    for (const Cell& c : cells) rows[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = c.value;
    std::string text;
    for (const auto& row : rows) {
        for (int f = 0; f < 30; ++f) text += (row[f] != 0 ? std::to_string(row[f]) : "") + (f < 29 ? "," : "");
        text += "\r\n";
    }
    return text;
}

// An engine with its own assets folder, the controller's scenes registered and a
// "Boot" scene that carries only the controller.
class ControllerTest : public testing_support::EngineTest {
protected:
    ControllerTest() {
        namespace fs = std::filesystem;
        // The save templates the build made, so level starts can read their stored results.
        const fs::path shipped = engine::Paths::assetsDir();
        shippedAssets_ = shipped;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(shipped, ec)) {
            if (entry.path().extension() == ".sqlite") fs::copy_file(entry.path(), assets_.path() / entry.path().filename(), ec);
        }
        engine::Paths::setAssetsDir(assets_.path());
        ControllerTest::engineStarted();
    }
    void engineStarted() override {
        game::registerPlaceholderScenes();
        engine::SceneManager::registerScene("Boot", [](engine::Scene&) { game::buildControllerObject(); });
    }
    ~ControllerTest() override { engine::Paths::setAssetsDir({}); }

    void writeAsset(const std::string& path, const std::string& text) {
        const std::filesystem::path file = assets_.path() / (path + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void writeLevel(const std::string& name, const std::vector<Cell>& cells, int lines = 16) {
        writeAsset("TowerTemplates/" + name, levelText(cells, lines));
    }
    // A shipped level file (e.g. "tc1 - 2") copied into the test's assets as it stands.
    void copyShippedLevel(const std::string& name) {
        namespace fs = std::filesystem;
        const fs::path from = shippedAssets_ / "TowerTemplates" / (name + ".csv");
        const fs::path to = assets_.path() / "TowerTemplates" / (name + ".csv");
        std::error_code ec;
        fs::create_directories(to.parent_path(), ec);
        ASSERT_TRUE(fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) << from << ": " << ec.message();
    }

    // Loads a scene and runs the frame that builds it.
    void load(const std::string& scene) {
        engine().scenes().loadScene(scene);
        step(1);
    }
    game::GameControll& boot() {
        load("Boot");
        return *game::runningController();
    }
    game::GameControll& controller() { return *game::runningController(); }
    game::DataBase& db() { return *controller().dataBase; }

    testing_support::TempDir assets_;
    std::filesystem::path shippedAssets_;  // the build's own assets folder
};

}  // namespace game_tests
