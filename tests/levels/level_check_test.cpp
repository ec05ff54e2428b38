// What the checker reads out of a level file, checked in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "levelcheck/cell_codes.h"
#include "levelcheck/level_check.h"

namespace levels_test {
namespace {

using levelcheck::CellCodes;
using levelcheck::LevelCheck;

std::string line(const std::string& head, int fields = 30) {
    std::string out = head;
    int have = head.empty() ? 0 : 1 + static_cast<int>(std::count(head.begin(), head.end(), ','));
    for (; have < fields; ++have) out += have == 0 ? "0" : ",0";
    return out + "\n";
}

// A level of "ren" 2: five header lines and three tower rows.
std::string level(const std::string& row0, const std::string& row1 = "", const std::string& row2 = "",
                  const std::string& towerRow = "1,2,3,4") {
    return line(row0) + line(row1) + line(row2) + line("") + line("") + line(towerRow) + line(towerRow) +
           line(towerRow);
}

bool names(const levelcheck::Report& report, const std::string& id) {
    for (const auto& f : report.faults) {
        if (f.id == id) return true;
    }
    return false;
}

TEST(LevelCheckDecode, HeaderReadsAsTheGameReadsIt) {
    const auto report = LevelCheck::checkLevel(level("3,4,9999,2,0,0,1,25,12,0,7", "0,0,0,5,0,0,0,0,0,0,0,0,0,305",
                                                     "2,0,0,0,0,0,0,0,4"),
                                               "td1 - 3.csv");
    const auto& h = report.json["header"];
    EXPECT_EQ(h["minimunNumBlockSelection"], 3);
    EXPECT_EQ(h["moves"], 25);
    EXPECT_EQ(h["c1"], 12);
    EXPECT_EQ(h["c2"], -1);  // an empty goal cell means no goal
    EXPECT_EQ(h["c3"], 7);
    EXPECT_EQ(h["c6"], 4);
    EXPECT_EQ(h["arcade"], 5);
    EXPECT_EQ(report.json["arcadeMode"], 0);  // above 2 counts as a normal level
    EXPECT_EQ(h["col"], 30);
    EXPECT_EQ(h["rotationSpeed"], 6.0);
    EXPECT_EQ(report.json["alternatePlays"], 2);
    EXPECT_EQ(report.json["meta"]["prisoners"]["frequency"], 3);
    EXPECT_EQ(report.json["meta"]["prisoners"]["initial"], 5);
    EXPECT_EQ(report.json["meta"]["balls"]["initial"], -1);
    EXPECT_EQ(report.json["goals"], (nlohmann::ordered_json{{"color1", 12}, {"color3", 7}, {"color6", 4}}));
}

TEST(LevelCheckDecode, TowerIsListedTopRowFirstWithTheSpareRowMarked) {
    std::string text = level("2,3,9999,2,0,0,1,20,10");
    const auto report = LevelCheck::checkLevel(text, "td1 - 1.csv");
    ASSERT_TRUE(report.valid()) << report.json.dump();
    const auto& tower = report.json["tower"];
    ASSERT_EQ(tower.size(), 3u);
    EXPECT_EQ(tower[0]["row"], 2);
    EXPECT_EQ(tower[0]["spare"], true);
    EXPECT_EQ(tower[2]["row"], 0);
    EXPECT_EQ(tower[2]["spare"], false);
    EXPECT_EQ(tower[2]["cells"][3], 4);
    EXPECT_EQ(report.json["towerRows"], 3);
}

TEST(LevelCheckDecode, ConquerFilesNeedNoTowerHealthNorGoal) {
    const std::string text = level("2,3,9999,2,1,1,0,20");
    EXPECT_TRUE(LevelCheck::checkLevel(text, "tc1 - 4.csv").valid());
    const auto defend = LevelCheck::checkLevel(text, "td1 - 4.csv");
    EXPECT_TRUE(names(defend, "tower-health"));
    EXPECT_TRUE(names(defend, "no-goal"));
    // Nor a move limit: whatever the moves cell holds is never read.
    EXPECT_TRUE(LevelCheck::checkLevel(level("2,3,9999,2,1,1,0,-5"), "tc1 - 4.csv").valid());
    EXPECT_TRUE(names(LevelCheck::checkLevel(level("2,3,9999,2,1,1,0,-5"), "td1 - 4.csv"), "moves"));
}

// The wall holds numChars / waves climbers, the last on row numChars / waves: it must stand
// below the spare row.
TEST(LevelCheckDecode, ConquerWallsFitTheTower) {
    struct Case {
        int ren, climbers, waves;
        const char* fault;  // nullptr: valid
    };
    const Case cases[] = {
        {2, 1, 1, nullptr},       {3, 2, 1, nullptr},  {3, 6, 3, nullptr},      {2, 2, 1, "wall-height"},
        {3, 9, 3, "wall-height"}, {2, 2, 3, "wall-empty"}, {2, 0, 1, "climbers"}, {2, 1, 0, "waves"},
    };
    for (const Case& c : cases) {
        std::string text = line("2,3,9999," + std::to_string(c.ren) + "," + std::to_string(c.climbers) + "," +
                                std::to_string(c.waves) + ",0,0,10") +
                           line("") + line("") + line("") + line("");
        for (int r = 0; r <= c.ren; ++r) text += line("1,2,3,4");
        const auto report = LevelCheck::checkLevel(text, "tc1 - 4.csv");
        const std::string what = std::to_string(c.climbers) + " in " + std::to_string(c.waves) + " on " +
                                 std::to_string(c.ren) + " rows: " + report.json["faults"].dump();
        if (c.fault == nullptr) {
            EXPECT_TRUE(report.valid()) << what;
        } else {
            EXPECT_TRUE(names(report, c.fault)) << what;
            EXPECT_EQ(report.faults.size(), 1u) << what;
        }
    }
}

TEST(LevelCheckDecode, ColourGoalsFollowTheColoursInPlayAndOnTheTower) {
    // Colour 5 is not among the three in play, but the tower shows pillows of it.
    EXPECT_TRUE(LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,20,0,0,0,0,8", "", "", "5,1,2"), "td1 - 2.csv").valid());
    EXPECT_TRUE(names(LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,20,0,0,0,0,8"), "td1 - 2.csv"), "unused-colour-goal"));
}

TEST(LevelCheckDecode, ArcadeModeOutsideOneAndTwoIsANormalLevel) {
    for (const char* arcade : {"3", "-1"}) {
        const auto report = LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,0", std::string("0,0,0,") + arcade), "td1 - 6.csv");
        EXPECT_EQ(report.json["arcadeMode"], 0) << arcade;
        EXPECT_TRUE(names(report, "moves")) << arcade;
        EXPECT_TRUE(names(report, "no-goal")) << arcade;
    }
}

TEST(LevelCheckDecode, ArcadeLevelsNeedNeitherMovesNorGoals) {
    // Mode 1 has no move limit: a count-down bomb is what can end its run (EndlessEndTest).
    EXPECT_TRUE(LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,30", "0,0,0,1", "", "1,2,112,4"), "td1 - 10000a.csv").valid());
    EXPECT_TRUE(LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,0", "0,0,0,2"), "td1 - 10000b.csv").valid());
}

TEST(LevelCheckDecode, ManyBadCellsAreSummedUpAfterTheFirstFew) {
    const auto report = LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,20,10", "", "", "x,x,x,x,x,x,x,x,x,x"), "td1 - 9.csv");
    int notInteger = 0;
    for (const auto& f : report.faults) notInteger += f.id == "not-integer";
    EXPECT_EQ(notInteger, 6);
    EXPECT_EQ(report.faults.back().message, "and 25 more of this kind");
    EXPECT_FALSE(report.json["log"].empty());  // the game's reader logs each cell it reads as 0
}

TEST(LevelCheckDecode, HugeTowerHeightIsReportedWithoutOverflow) {
    const auto report = LevelCheck::checkLevel(level("2,3,9999,2147483647,0,0,1,20,10"), "td1 - 8.csv");
    EXPECT_TRUE(names(report, "tower-height"));
    EXPECT_EQ(report.json["towerRows"], 2147483648LL);
}

TEST(LevelCheckDecode, ForcedColoursAboveTheLevelsColoursAreFaults) {
    // Three colours: colour legos, jails and colour pool balls of colours 1 to 3 can be hit.
    const struct {
        const char* cells;
        bool fault;
    } cases[] = {{"33,43,163,30", false}, {"34,1,2", true}, {"1,44", true}, {"1,2,164", true},
                 {"39", true},  // colour 9: no group at all
                 {"35,0", true}, {"25,45", true}, {"80,1", false}};
    for (const auto& c : cases) {
        const auto report = LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,20,10", "", "", c.cells), "td1 - 4.csv");
        EXPECT_EQ(names(report, "forced-colour"), c.fault) << c.cells;
    }
    EXPECT_EQ(CellCodes::forcedColour(38), 8);
    EXPECT_EQ(CellCodes::forcedColour(48), 8);
    EXPECT_EQ(CellCodes::forcedColour(40), 0) << "the pillow's own colour";
    EXPECT_EQ(CellCodes::forcedColour(168), 8);
    EXPECT_EQ(CellCodes::forcedColour(169), 0);
}

TEST(LevelCheckDecode, RingBitsForTheSpareRowOrAboveAreFaults) {
    // "ren" 2: rows 0 and 1 turn; row 2 is the spare row.
    const struct {
        const char* row1;
        int faults;
    } cases[] = {{"0,0,0,0,0,0,3,2", 0}, {"0,0,0,0,0,0,4", 1}, {"0,0,0,0,0,0,0,5", 1},
                 {"0,0,0,0,0,0,12,1024", 3}, {"0,0,0,0,0,0,0,0", 0}};
    for (const auto& c : cases) {
        const auto report = LevelCheck::checkLevel(level("2,3,9999,2,0,0,1,20,10", c.row1), "td1 - 4.csv");
        const auto n = std::count_if(report.faults.begin(), report.faults.end(),
                                     [](const levelcheck::Fault& f) { return f.id == "ring-row"; });
        EXPECT_EQ(n, c.faults) << c.row1;
    }
}

TEST(LevelCheckDecode, EndlessLevelsMayStepTheirFrequenciesDown) {
    // Line 1, field 16 is the "balls" goal; on an arcade level, the step of its frequency.
    const std::string steppedDown = "2,3,9999,2,0,0,1,20,0,0,0,0,0,0,0,-50";
    const auto endless = LevelCheck::checkLevel(level(steppedDown, "0,0,0,2"), "td1 - 10000.csv");
    EXPECT_TRUE(endless.valid()) << endless.json["faults"].dump();
    const auto normal = LevelCheck::checkLevel(level(steppedDown + ",0,0,0,0,10"), "td1 - 4.csv");
    EXPECT_TRUE(names(normal, "header-range"));
}

// A goal above what the cells and start count bring is a fault only when nothing else can
// bring more: refill, a surprise box, an ice generator, or (for invaders) more waves.
TEST(LevelCheckDecode, GoalsAboveTheStartingSupplyNeedAnotherSource) {
    struct Case {
        const char* what;
        std::string row0, row1, row2, row3, cells;
        const char* fault;  // nullptr: valid
    };
    // Line 0 field 16 is the "balls" goal, line 1 field 16 its meta value (frequency x 100 +
    // start count); field 17 of line 0 the "ices" goal.
    // The cells line stands on all three tower rows: "1,80,3,1" is three balls.
    const std::string balls5 = "2,3,9999,2,0,0,1,20,0,0,0,0,0,0,0,5";
    const Case cases[] = {
        {"three ball cells, two to start", balls5, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2", "", "", "1,80,3,1", nullptr},
        {"three ball cells, one to start", balls5, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "", "", "1,80,3,1", "goal-above-supply"},
        {"balls refill every 40th pillow", balls5, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4000", "", "", "1,2,3,1", nullptr},
        {"a surprise box", balls5, "", "", "", "1,140,3,1", nullptr},
        {"ice from an ice generator", "2,3,9999,2,0,0,1,20,0,0,0,0,0,0,0,0,9", "", "", "", "1,91,3,1", nullptr},
        {"no ice generator", "2,3,9999,2,0,0,1,20,0,0,0,0,0,0,0,0,9", "", "", "", "1,9,3,1", "goal-above-supply"},
        // Two waves of two: four invaders; five characters come as three waves of two.
        {"four invaders for four", "2,3,9999,2,4,2,1,20,10", "0,0,0,0,4", "", "", "1,2,3,4", nullptr},
        {"waves round up", "2,3,9999,2,5,2,1,20,10", "0,0,0,0,6", "", "", "1,2,3,4", nullptr},
        {"five for four", "2,3,9999,2,4,2,1,20,10", "0,0,0,0,5", "", "", "1,2,3,4", "chars-goal"},
        {"a voodoo jail brings one more", "2,3,9999,2,4,2,1,20,10", "0,0,0,0,5", "", "", "1,180,3,4", nullptr},
        {"no wave and no spawn column", "2,3,9999,2,4,0,1,20,10", "", "", "", "1,2,3,4", "no-spawn"},
    };
    for (const Case& c : cases) {
        std::string text = line(c.row0) + line(c.row1) + line(c.row2) + line(c.row3) + line("") + line(c.cells) +
                           line(c.cells) + line(c.cells);
        const auto report = LevelCheck::checkLevel(text, "td1 - 4.csv");
        if (c.fault == nullptr) {
            EXPECT_TRUE(report.valid()) << c.what << ": " << report.json["faults"].dump();
        } else {
            EXPECT_TRUE(names(report, c.fault)) << c.what << ": " << report.json["faults"].dump();
            EXPECT_EQ(report.faults.size(), 1u) << c.what << ": " << report.json["faults"].dump();
        }
    }
    // With spawn columns a wave is one invader per column: two columns bring the four.
    const std::string spawned = line("2,3,9999,2,4,0,1,20,10") + line("0,0,0,0,4") + line("") + line("") +
                                line("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1") + line("1,2,3,4") + line("1,2,3,4") + line("1,2,3,4");
    const auto report = LevelCheck::checkLevel(spawned, "td1 - 4.csv");
    EXPECT_TRUE(report.valid()) << report.json["faults"].dump();
}

// An arcade run of mode 1 has no move limit and is never won: the checker passes it only
// when something on it can end the run.
struct EndlessCase {
    const char* what;
    std::string row0;
    std::string row1;
    std::string row3;
    std::string towerRow;
    bool ends;
};

class EndlessEndTest : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessEndTest, ArcadeModeOneNeedsSomethingThatEndsTheRun) {
    const EndlessCase& c = GetParam();
    const std::string text = line(c.row0) + line(c.row1) + line("") + line(c.row3) + line("") + line(c.towerRow) +
                             line(c.towerRow) + line(c.towerRow);
    const auto report = LevelCheck::checkLevel(text, "td1 - 10000.csv");
    EXPECT_EQ(names(report, "endless-no-end"), !c.ends) << c.what << ": " << report.json["faults"].dump();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndlessEndTest,
    ::testing::Values(
        EndlessCase{"plain pillows", "2,3,9999,2,0,0,1,0", "0,0,0,1", "", "1,2,3,4", false},
        EndlessCase{"plain pillows, arcade mode 2 (the moves end it)", "2,3,9999,2,0,0,1,20", "0,0,0,2", "", "1,2,3,4", true},
        EndlessCase{"a count-down bomb cell", "2,3,9999,2,0,0,1,0", "0,0,0,1", "", "1,2,112,4", true},
        EndlessCase{"ice on a bomb code is no bomb", "2,3,9999,2,0,0,1,0", "0,0,0,1", "", "1,2,119,4", false},
        EndlessCase{"count-down bombs on refill", "2,3,9999,2,0,0,1,0", "0,0,0,1", "0,0,0,0,0,0,0,0,0,0,1500", "1,2,3,4",
                    true},
        EndlessCase{"a voodoo balloon cell", "2,3,9999,2,0,0,1,0", "0,0,0,1", "", "1,291,3,4", true},
        EndlessCase{"an eight ball cell", "2,3,9999,2,0,0,1,0", "0,0,0,1", "", "171,2,3,4", true},
        EndlessCase{"invaders in waves with a tower health", "2,3,9999,2,4,2,1,0", "0,0,0,1", "", "1,2,3,4", true},
        EndlessCase{"a bubble cell ends nothing", "2,3,9999,2,0,0,1,0", "0,0,0,1", "", "11,2,3,4", false}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

struct CodeCase {
    int code;
    bool known;
    int colour;
};

class CellCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CellCodeTest, DecodesLikeTheTowerBuild) {
    const auto m = CellCodes::describe(GetParam().code, 7);
    EXPECT_EQ(m.known, GetParam().known) << GetParam().code;
    EXPECT_EQ(m.colour, GetParam().colour) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CellCodeTest,
    ::testing::Values(CodeCase{0, true, -1}, CodeCase{1, true, 0}, CodeCase{5, true, 4}, CodeCase{7, true, 6},
                      CodeCase{8, true, 0},    // colour digits wrap over the scene's seven colours
                      CodeCase{9, true, 1},    // colour 8 under ice
                      CodeCase{98, true, -1}, CodeCase{99, true, -1}, CodeCase{10, true, -1}, CodeCase{42, true, 1},
                      CodeCase{115, true, -1}, CodeCase{119, true, -1}, CodeCase{329, true, -1},
                      CodeCase{571, true, 0}, CodeCase{91, true, 0}, CodeCase{59, true, 1},
                      CodeCase{50, false, -1}, CodeCase{54, false, -1}, CodeCase{93, false, -1},
                      CodeCase{90, false, -1}, CodeCase{199, false, -1}, CodeCase{391, false, -1},
                      CodeCase{-4, false, -1}, CodeCase{1001, false, -1}));

}  // namespace
}  // namespace levels_test
