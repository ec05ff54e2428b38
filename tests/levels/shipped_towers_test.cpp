// The shipped levels build their whole tower from the level scene's stock, each pillow the
// colour its file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/cell_code.h"
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "game/data_base_tower_layout.h"
#include "game/controller_fixture.h"
#include "levels/test_paths.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;

// The colour of a pillow hidden under an obstacle.
constexpr int kCoveredColour = 98;

// One shipped level for each pair of colour count and tower height: the build does the
// same for every file of a pair, and building a scene's whole stock is not cheap.
std::vector<std::string> oneLevelPerShape() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(shippedTemplates())) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".csv" && stem.rfind("stars", 0) != 0) names.push_back(stem);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> picked;
    std::set<std::pair<std::string, std::string>> shapes;
    for (const std::string& name : names) {
        std::ifstream in(shippedTemplates() / (name + ".csv"));
        std::string header;
        std::getline(in, header);
        std::stringstream fields(header);
        std::vector<std::string> f(4);
        for (auto& field : f) std::getline(fields, field, ',');
        if (shapes.insert({f[1], f[3]}).second) picked.push_back(name);
    }
    return picked;
}

class ShippedTowerTest : public game_tests::ControllerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedTowerTest, BuildsFromTheSceneStockAsTheFileSays) {
    boot();
    std::ifstream in(shippedTemplates() / (GetParam() + ".csv"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    db().castToInt(text.str(), "TowerTemplates/" + GetParam());

    const int ren = static_cast<int>(db().getTemplateData("ren"));
    const board::TowerSceneOptions scene;
    board::TowerControll& tower = board::buildTowerObjects(scene);
    tower.gameplayOverride = board::TowerControll::Defend;
    tower.ren = ren;
    tower.avalibleMaterials = static_cast<int>(db().getTemplateData("avalibleMaterials"));
    tower.splitStock();
    const game::DataBaseTowerLayout layout(db(), ren + 1);
    tower.setLayout(&layout);
    tower.CreateCilinder();
    step(1);

    ASSERT_EQ(tower.getRen(), ren + 1);
    for (int r = 0; r < tower.getRen(); ++r) {
        for (int c = 0; c < tower.getCol(); ++c) {
            const board::Block* pillow = tower.blockAt(r, c);
            ASSERT_NE(pillow, nullptr) << r << "," << c;
            ASSERT_NE(pillow, tower.placeholder()) << r << "," << c;
            const board::CellCode code = board::decodeCellCode(layout.getGridData(r, c), scene.colours);
            if (code.placesCondition && pillow->color == kCoveredColour) {
                // An obstacle that takes its pillow out of play stands on it.
                EXPECT_NE(pillow->winConditionInstance.get(), nullptr) << "row " << r << ", column " << c;
            } else if (code.pillow == board::CellCode::Pillow::Coloured) {
                EXPECT_EQ(pillow->color, code.colour) << "row " << r << ", column " << c;
            } else {
                EXPECT_GE(pillow->color, 0);
                EXPECT_LT(pillow->color, tower.avalibleMaterials) << "a random pillow is of a colour in play";
            }
        }
    }
    EXPECT_FALSE(log_.contains("stock")) << "the scene's stock ran short";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedTowerTest, ::testing::ValuesIn(oneLevelPerShape()), [](const auto& info) {
    std::string name = info.param;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

}  // namespace
}  // namespace levels_test
