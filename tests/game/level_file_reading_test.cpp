/*
 * Writes small level and star files, has the database read them, and checks which file was chosen
 * and what the accessors then return. A request names the rules, the map, the level and the
 * highest level reached; the reader turns it into a file name, keeps the values for the accessors
 * and stores the star thresholds. Stored preferences carry the plays of an alternate layout from
 * one read to the next. Most tests call the reader directly after boot, and just the star mark
 * test loads a level scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controller_fixture.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "game/data_base_tower_layout.h"
#include "hud/game_huds.h"
#include "hud/hints_manager.h"

namespace game_tests {
namespace {

using game::LevelRequest;
using Map = board::MapMode;

class LevelFileReading : public ControllerTest {
protected:
    void SetUp() override { boot(); }
    // The leading false selects the defend files ("td"); true selects the conquer ones ("tc"). In
    // these tests maxLevel affects only the draw among endless variants, so the default of 1 suits
    // ordinary levels above it.
    LevelRequest defend(int level, int maxLevel = 1) { return {false, Map::Main, level, maxLevel}; }
};

TEST_F(LevelFileReading, FileChosenByRulesAndMap) {
    struct Case {
        LevelRequest request;
        const char* file;
    };
    const Case cases[] = {
        {{false, Map::Main, 4, 5}, "TowerTemplates/td1 - 4"},
        {{false, Map::SpecialEvent, 4, 5}, "TowerTemplates/tdse1 - 4"},
        {{false, Map::Bonus, 4, 5}, "TowerTemplates/tddlc1 - 4"},
        {{true, Map::Main, 4, 5}, "TowerTemplates/tc1 - 4"},
        {{true, Map::SpecialEvent, 4, 5}, "TowerTemplates/tcse1 - 4"},
        {{true, Map::Bonus, 4, 5}, "TowerTemplates/tcdlc1 - 4"},
    };
    // All six files exist before the first read, so a wrong choice shows up as a wrong name and
    // not just as a failed read.
    for (const Case& c : cases) writeAsset(c.file, levelText({{0, 3, 10}}));
    for (const Case& c : cases) {
        ASSERT_TRUE(db().readTowerTemplate(c.request)) << c.file;
        EXPECT_EQ(db().towerTemplateName, c.file);
        EXPECT_TRUE(db().findTowerTemplate);
        // The 10 playable rows in the header, the 5 header rows above the tower and the 1 spare
        // row make 16.
        EXPECT_EQ(db().rowCountTmp, 16);
    }
}

TEST_F(LevelFileReading, AlternateLayoutIsPlayedItsCountThenTheMainFile) {
    writeLevel("td1 - 7", {{0, 3, 10}});
    // Header cell (2, 0) of the alternate file is the number of starts it is played for, here 2.
    // Its row count of 12 differs from the main file's 10 so that the data can be told apart, not
    // only the names.
    writeLevel("td1 - 7b", {{2, 0, 2}, {0, 3, 12}});
    const char* expected[] = {"TowerTemplates/td1 - 7b", "TowerTemplates/td1 - 7b", "TowerTemplates/td1 - 7",
                              "TowerTemplates/td1 - 7"};
    int play = 0;
    for (const char* file : expected) {
        ASSERT_TRUE(db().readTowerTemplate(defend(7)));
        EXPECT_EQ(db().towerTemplateName, file) << "start " << play;
        ++play;
    }
    // The count is kept under the bare file name, without the folder, and stops at 2 once the main
    // file has taken over.
    EXPECT_EQ(engine::prefs().getInt("td1 - 7b", -1), 2);
    EXPECT_EQ(db().getTemplateData("ren"), 10);
}

TEST_F(LevelFileReading, AlternateLayoutsBelongToTheMainMapOnly) {
    writeLevel("tdse1 - 7", {{0, 3, 10}});
    // An alternate for the same level number lies ready on the main map with plays left; the event
    // map must neither open it nor count a play.
    writeLevel("td1 - 7b", {{2, 0, 5}});
    ASSERT_TRUE(db().readTowerTemplate({false, Map::SpecialEvent, 7, 8}));
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/tdse1 - 7");
    EXPECT_FALSE(engine::prefs().hasKey("td1 - 7b"));
}

// The space in the list stands for the plain file with no suffix, which makes it variant 0 and "f"
// variant 6.
TEST_F(LevelFileReading, EndlessVariantDrawIsBoundedByTheHighestLevel) {
    const std::string variants = " abcdef";
    for (char suffix : variants) {
        writeAsset("TowerTemplates/td1 - 10000" + std::string(suffix == ' ' ? "" : std::string(1, suffix)),
                   levelText({}));
    }
    struct Case {
        int maxLevel;
        int bound;  // highest variant drawn
    };
    // The steps lie just above a round level: 700 still draws up to variant 4, 701 up to 5.
    const Case cases[] = {{20, 0}, {60, 1}, {700, 4}, {701, 5}, {751, 6}};
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // The sets must be equal, so a permitted variant that is not drawn fails as much as a
        // forbidden one. 300 draws among at most seven names make such a gap very unlikely.
        for (int draw = 0; draw < 300; ++draw) {
            ASSERT_TRUE(db().readTowerTemplate({false, Map::Main, 10000, c.maxLevel}));
            seen.insert(db().towerTemplateName);
        }
        std::set<std::string> allowed;
        for (int v = 0; v <= c.bound; ++v) allowed.insert(board::LevelFileNames::endlessVariant(10000, v));
        EXPECT_EQ(seen, allowed) << "maxLevel " << c.maxLevel;
    }
    EXPECT_TRUE(log_.contains("LEVEL ENDLESS"));
    EXPECT_TRUE(log_.contains("LEVEL ENDLESS F"));
}

TEST_F(LevelFileReading, MissingEndlessVariantFallsBackToThePlainFile) {
    writeLevel("td1 - 10000", {{0, 3, 9}});
    // Level 751 permits all seven variants but only the plain file exists, so repeated draws are
    // needed to hit the absent ones; the read still has to succeed.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(db().readTowerTemplate({false, Map::Main, 10000, 751}));
        EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - 10000");
    }
    EXPECT_TRUE(log_.contains("playing \"TowerTemplates/td1 - 10000\""));
}

// A failed read keeps the name and the values of the level read before it. Only
// lastRequestedTemplate moves on, which is how the failed request can still be told from the file
// in use.
TEST_F(LevelFileReading, MissingFileChangesNothingAndNamesTheFile) {
    writeLevel("td1 - 2", {{0, 3, 10}, {0, 8, 6}});
    ASSERT_TRUE(db().readTowerTemplate(defend(2)));
    EXPECT_FALSE(db().readTowerTemplate(defend(3)));
    EXPECT_TRUE(log_.contains("Level file \"TowerTemplates/td1 - 3\" not found"));
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - 2");
    EXPECT_EQ(db().getTemplateData("c1"), 6);
    EXPECT_EQ(db().lastRequestedTemplate, "TowerTemplates/td1 - 3");
}

TEST_F(LevelFileReading, StarThresholdsComeFromTheMapsStarFile) {
    // The line number is the level, so level 2 takes the second line. Cells after the third are
    // ignored, and the lines end in CR LF.
    writeAsset("TowerTemplates/stars", "100,200,300\r\n1000,2000,3000,,x\r\n");
    writeAsset("TowerTemplates/starsse", "7,8,9\r\n");
    writeLevel("td1 - 2", {});
    writeLevel("tdse1 - 1", {});
    ASSERT_TRUE(db().readTowerTemplate(defend(2)));
    EXPECT_EQ(db().star1, 1000);
    EXPECT_EQ(db().star2, 2000);
    EXPECT_EQ(db().star3, 3000);
    EXPECT_TRUE(log_.contains("Opening star file"));
    ASSERT_TRUE(db().readTowerTemplate({false, Map::SpecialEvent, 1, 1}));
    EXPECT_EQ(db().star3, 9);
    // Endless thresholds are fixed.
    EXPECT_EQ(db().readStarPointsForLevel(1, 10000), 7000);
    EXPECT_EQ(db().readStarPointsForLevel(3, 10000), 21000);
}

// Level 1 has a line with 0 as its third threshold, and level 5 has no line. Both take the full
// default set; the usable 100 and 200 of level 1 are not mixed in.
TEST_F(LevelFileReading, MissingStarLineOrZeroThirdThresholdUsesTheDefaults) {
    writeAsset("TowerTemplates/stars", "100,200,0\r\n");
    writeLevel("td1 - 1", {});
    writeLevel("td1 - 5", {});
    for (int level : {1, 5}) {
        // Preset to 1 so that the defaults must really be written and cannot be left over from the
        // previous level.
        db().star1 = db().star2 = db().star3 = 1;
        ASSERT_TRUE(db().readTowerTemplate(defend(level)));
        EXPECT_EQ(db().star1, 5000) << level;
        EXPECT_EQ(db().star2, 15000) << level;
        EXPECT_EQ(db().star3, 30000) << level;
    }
    EXPECT_TRUE(log_.contains("No star line for level 5"));
    EXPECT_TRUE(log_.contains("Star thresholds of level 1 have no three-star value"));
}

TEST_F(LevelFileReading, ArcadeValueAboveTwoReadsAsNormal) {
    // The 5 comes straight after mode 2, so the expected 0 also shows that the old mode is not
    // kept.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 0}};
    for (const auto& [cell, mode] : cases) {
        writeLevel("td1 - 3", {{1, 3, cell}});
        ASSERT_TRUE(db().readTowerTemplate(defend(3)));
        EXPECT_EQ(controller().arcadeMode, mode) << cell;
    }
}

// With no file read, data and goals give 0, while start counts and frequencies come from a
// built-in set chosen by the controller's level. A kind not in the set, or a level without one
// such as 77, gives -1.
TEST_F(LevelFileReading, AccessorsBeforeAnyFileFallBack) {
    EXPECT_FALSE(db().findTowerTemplate);
    EXPECT_EQ(db().getDataForLevelDefend("moves"), 0);
    EXPECT_EQ(db().getConditionForLevelDefend("c1"), 0);
    controller().level = 4;  // the built-in set of level 4 has 15 bubbles
    EXPECT_EQ(db().getInitialConditionForLevelDefend("bubbles"), 15);
    EXPECT_EQ(db().getInitialConditionForLevelDefend("curtains"), -1);
    controller().level = 77;
    EXPECT_EQ(db().getFrecuencyConditionForLevelDefend("bubbles"), -1);
}

TEST_F(LevelFileReading, AccessorsReadTheFileOnceRead) {
    // The bubbles use two cells of column 17: the goal 6 in row 0, and 305 in row 1, which is
    // frequency 3 times 100 plus start count 5. Row 4 flags the columns where characters enter,
    // here 2 and 20.
    writeLevel("td1 - 3", {{0, 7, 25}, {0, 17, 6}, {1, 17, 305}, {4, 2, 1}, {4, 20, 1}, {5, 0, 41}, {15, 29, 7}});
    ASSERT_TRUE(db().readTowerTemplate(defend(3)));
    EXPECT_EQ(db().getDataForLevelDefend("moves"), 25);
    EXPECT_EQ(db().getConditionForLevelDefend("bubbles"), 6);
    EXPECT_EQ(db().getInitialConditionForLevelDefend("bubbles"), 5);
    EXPECT_EQ(db().getFrecuencyConditionForLevelDefend("bubbles"), 3);
    db().loadSpawners(30);
    EXPECT_EQ(db().charSpawners, (std::vector<int>{2, 20}));
    // The 11 rows are the 10 playable ones and the spare row. The layout counts from the bottom
    // while the file lists from the top, so row r is file row 15 - r: row 0 is file row 15 and row
    // 10 is file row 5.
    const game::DataBaseTowerLayout layout(db(), 11);
    EXPECT_TRUE(layout.validRowTemplate(0));
    EXPECT_EQ(layout.getGridData(10, 0), 41);  // grid row 5 is the spare row
    EXPECT_EQ(layout.getGridData(0, 29), 7);
    EXPECT_EQ(layout.getTemplateData("moves"), 25);
}

TEST_F(LevelFileReading, LocalScoresFromTheThresholds) {
    db().star1 = 1000;
    db().star2 = 2000;
    db().star3 = 3000;
    const auto scores = db().getLocalScores(6);
    // An ASSERT, because the loop below indexes four entries.
    ASSERT_EQ(scores.size(), 4u);
    const int numbers[] = {3, 4, 1, 2};
    const int points[] = {3000, 2000, 1500, 1000};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(scores[i].number, numbers[i]);
        EXPECT_EQ(scores[i].score, points[i]);
    }
}

TEST_F(LevelFileReading, StarMarksFollowTheThresholds) {
    writeAsset("TowerTemplates/stars", "1000,2000,4000\r\n");
    writeLevel("td1 - 1", {});
    controller().level = 1;
    controller().typeGameplay = game::GameControll::gamplayType::Defend;
    load("Conquer1");
    hud::GameHuds& huds = *controller().cameraControll->gameHuds;
    EXPECT_EQ(huds.starSliderBar->maxValue(), 4000.0f);
    // The marks sit at their share of the highest threshold on a width of 64, moved left by 31:
    // 1000 of 4000 gives 16 and 2000 of 4000 gives 32.
    EXPECT_EQ(huds.starSlider1->transform().localPosition().x, 16.0f - 31.0f);
    EXPECT_EQ(huds.starSlider2->transform().localPosition().x, 32.0f - 31.0f);
}

// --- The map's goal preview -------------------------------------------------------------

TEST_F(LevelFileReading, LevelWindowPreviewShowsTheLevelsGoals) {
    writeLevel("td1 - 9", {{0, 9, 12}, {0, 17, 5}});
    // The preview may not use up one of the alternate's plays, so its preference key must still be
    // absent at the end.
    writeLevel("td1 - 9b", {{2, 0, 3}, {0, 8, 99}});  // not used by the preview
    engine::GameObject& window = engine::GameObject::create("LevelWindow");
    auto& panel = window.addComponent<hud::HintsManager>();
    for (int i = 0; i < 4; ++i) {
        panel.m_hintsArray.emplace_back(&engine::GameObject::create("slot", &window).addComponent<hud::Hint>());
    }
    db().readConditionsForLevel(9, &panel);
    EXPECT_EQ(db().towerTemplateName, "TowerTemplates/td1 - 9");
    EXPECT_EQ(panel.m_hintsArray[0]->m_id, 9);
    EXPECT_EQ(panel.m_hintsArray[0]->m_amount, 12);
    EXPECT_EQ(panel.m_hintsArray[1]->m_id, 17);
    EXPECT_EQ(panel.m_hintsArray[2]->m_id, 0);
    EXPECT_FALSE(panel.m_hintsArray[2]->gameObject().activeSelf());
    EXPECT_FALSE(engine::prefs().hasKey("td1 - 9b"));

    // The panel still shows level 9 at this point, so a failed read has to hide the slots or the
    // old goals would appear under level 10.
    db().readConditionsForLevel(10, &panel);  // no such file
    for (auto& slot : panel.m_hintsArray) EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_TRUE(log_.contains("\"TowerTemplates/td1 - 10\" not found: the level window shows no goals"));
}

}  // namespace
}  // namespace game_tests
