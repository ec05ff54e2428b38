// The shipped levels as the game itself finds and reads them: every level of every map has
// its file and its star line, the alternate layouts take their turn, and every endless
// variant the draw can pick exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "game/controller_fixture.h"
#include "levels/test_paths.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;
using board::MapMode;

// The thresholds of every line of a star file, read straight from the text.
std::vector<std::vector<int>> starLines(const std::string& name) {
    std::ifstream in(shippedTemplates() / (name + ".csv"));
    std::vector<std::vector<int>> lines;
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::vector<int> values;
        std::string field;
        for (int i = 0; i < 3 && std::getline(fields, field, ','); ++i) values.push_back(std::stoi(field));
        lines.push_back(values);
    }
    return lines;
}

class ShippedLevelsInGame : public game_tests::ControllerTest {
protected:
    void SetUp() override {
        // The shipped level files in the test's own assets folder, beside the save templates.
        fs::create_directories(assets_.path() / "TowerTemplates");
        for (const auto& entry : fs::directory_iterator(shippedTemplates())) {
            fs::copy_file(entry.path(), assets_.path() / "TowerTemplates" / entry.path().filename());
        }
        boot();
    }
};

TEST_F(ShippedLevelsInGame, EveryLevelOfEveryMapReadsWithItsOwnStarLine) {
    struct Map {
        MapMode mode;
        const char* prefix;
        const char* stars;
        int levels;
    };
    for (const Map& map : {Map{MapMode::Main, "td1 - ", "stars", 1150}, Map{MapMode::SpecialEvent, "tdse1 - ", "starsse", 5},
                           Map{MapMode::Bonus, "tddlc1 - ", "starsdlc", 25}}) {
        const auto stars = starLines(map.stars);
        ASSERT_EQ(static_cast<int>(stars.size()), map.levels) << map.stars;
        for (int level = 1; level <= map.levels; ++level) {
            // Played as by a player who reached it, after the alternate layouts had their turn.
            engine::prefs().setInt("td1 - " + std::to_string(level) + "b", 100);
            ASSERT_TRUE(db().readTowerTemplate({false, map.mode, level, level})) << map.prefix << level;
            EXPECT_EQ(db().towerTemplateName, std::string("TowerTemplates/") + map.prefix + std::to_string(level));
            EXPECT_EQ(db().star1, stars[level - 1][0]) << map.prefix << level;
            EXPECT_EQ(db().star2, stars[level - 1][1]) << map.prefix << level;
            EXPECT_EQ(db().star3, stars[level - 1][2]) << map.prefix << level;
            // The file describes its whole tower, spare row included: no row is left to chance.
            const int towerRows = static_cast<int>(db().getTemplateData("ren")) + 1;
            for (int row = 0; row < towerRows; ++row) {
                EXPECT_TRUE(db().validRowTemplate(row, towerRows)) << map.prefix << level << " row " << row;
            }
        }
    }
    EXPECT_FALSE(log_.contains("No star line"));
    EXPECT_FALSE(log_.contains("not found"));
}

TEST_F(ShippedLevelsInGame, AlternateLayoutsArePlayedFirstThenTheMainFile) {
    int alternates = 0;
    for (int level = 1; level <= 50; ++level) {
        const fs::path alternate = shippedTemplates() / ("td1 - " + std::to_string(level) + "b.csv");
        if (!fs::exists(alternate)) continue;
        ++alternates;
        ASSERT_TRUE(db().readTowerTemplate({false, MapMode::Main, level, level}));
        EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - " + std::to_string(level) + "b");
        const int plays = db().towerTemplateGrid.at(2, 0);
        EXPECT_GE(plays, 1);
        for (int start = 1; start < plays; ++start) ASSERT_TRUE(db().readTowerTemplate({false, MapMode::Main, level, level}));
        ASSERT_TRUE(db().readTowerTemplate({false, MapMode::Main, level, level}));
        EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - " + std::to_string(level)) << "after " << plays;
    }
    EXPECT_GE(alternates, 1);
}

TEST_F(ShippedLevelsInGame, EveryEndlessVariantTheDrawPicksExists) {
    engine::Random::seed(11);
    std::set<std::string> played;
    // The widest draw is 0 to 6; 400 draws miss a variant with odds far below one in a million.
    for (int draw = 0; draw < 400; ++draw) {
        ASSERT_TRUE(db().readTowerTemplate({false, MapMode::Main, 10000, 751}));
        played.insert(db().towerTemplateName);
        EXPECT_NE(db().getTemplateData("arcade"), 0) << db().towerTemplateName;
        EXPECT_EQ(db().star3, 21000);
    }
    EXPECT_EQ(played.size(), 7u);
    EXPECT_FALSE(log_.contains("not found"));
}

// A run asked for one variant (the bot's --variant) reads that file whatever the draw
// would allow: variant "f" for a player who has not reached its band yet as well.
TEST_F(ShippedLevelsInGame, AnEndlessVariantAskedForIsReadWithoutTheDraw) {
    const char* names[] = {"", "a", "b", "c", "d", "e", "f"};
    for (int variant = 0; variant <= 6; ++variant) {
        for (int maxLevel : {1, 751}) {
            ASSERT_TRUE(db().readTowerTemplate({false, MapMode::Main, 10000, maxLevel, variant}));
            EXPECT_EQ(db().towerTemplateName, std::string("TowerTemplates/td1 - 10000") + names[variant]) << maxLevel;
        }
    }
}

}  // namespace
}  // namespace levels_test
