/*
 * Pins the built-in game tables to literal values: achievement targets and rewards, goal
 * templates, and the per-level parameter sets. The tables are read straight from their accessors,
 * so no engine or preferences are needed. Expected numbers are written out here, so a changed
 * table entry fails the row or level that holds it. The parameter set tests mix full rows for a
 * few levels with rules checked over all 50.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

#include "text/achievement_table.h"
#include "text/goal_templates.h"
#include "text/level_parameter_sets.h"

namespace {

TEST(AchievementTableTest, ReachValuesAndRewardsRowByRow) {
    struct Row {
        int n, reach, reward;
    };
    // Achievements are numbered from 1 but the tables are indexed from 0, so row {7, 250, 1} is
    // checked against index 6 of both tables.
    const Row rows[] = {{1, 50, 1},   {2, 100, 2},  {3, 250, 3},  {4, 200, 1},  {5, 450, 1},  {6, 100, 1},
                        {7, 250, 1},  {8, 500, 2},  {9, 5, 1},    {10, 10, 1},  {11, 15, 2},  {12, 4, 1},
                        {13, 1, 1},   {14, 1, 1},   {15, 10, 1},  {16, 5, 1},   {17, 5, 1},   {18, 2, 3},
                        {19, 3, 3},   {20, 300, 1}, {21, 100, 1}, {22, 7, 1},   {23, 5, 1},   {24, 1, 1},
                        {25, 10, 1},  {26, 20, 1},  {27, 10, 1},  {28, 10, 1},  {29, 30, 1},  {30, 30, 1},
                        {31, 1, 1},   {32, 1, 1},   {33, 1, 1},   {34, 1, 1},   {35, 1, 1},   {36, 40, 1},
                        {37, 60, 1},  {38, 50, 1},  {39, 75, 1},  {40, 75, 1},  {41, 90, 1},  {42, 100, 1},
                        {43, 300, 1}, {44, 120, 1}, {45, 400, 1}, {46, 7, 1},   {47, 500, 1}, {48, 150, 1},
                        {49, 600, 1}, {50, 700, 1}, {51, 800, 1}, {52, 900, 1}};
    // Without this check an achievement added to the tables but not to these rows would go
    // unnoticed, since the loop visits only the rows listed.
    ASSERT_EQ(std::size(rows), std::size_t(text::achivementAvailable));
    for (const auto& r : rows) {
        EXPECT_EQ(text::achivementReachValue()[std::size_t(r.n - 1)], r.reach) << "achievement " << r.n;
        EXPECT_EQ(text::achivementRewards()[std::size_t(r.n - 1)], r.reward) << "achievement " << r.n;
    }
    EXPECT_EQ(text::achievementDescriptionKey(7), "Achivement_7");
    EXPECT_EQ(text::achievementTitleKey(52), "Achivement_52_t");
}

// The return value tells whether entries were added: 3 values grow to 52 and give true, 60 values
// stay 60 and give false. Existing values keep their index, and the new ones at the end are 0.
TEST(AchievementTableTest, StoredArraysArePaddedNeverTruncated) {
    std::vector<int> shorter{3, 1, 4};
    EXPECT_TRUE(text::padAchievementArray(shorter));
    ASSERT_EQ(shorter.size(), 52u);
    EXPECT_EQ(shorter[0], 3);
    EXPECT_EQ(shorter[2], 4);
    EXPECT_EQ(shorter[51], 0);
    std::vector<int> longer(60, 7);
    EXPECT_FALSE(text::padAchievementArray(longer));
    EXPECT_EQ(longer.size(), 60u);
    // An empty array is the extreme case of a short one and becomes 52 zeros.
    std::vector<int> empty;
    EXPECT_TRUE(text::padAchievementArray(empty));
    EXPECT_EQ(empty, std::vector<int>(52, 0));
}

TEST(GoalTemplatesTest, ScalarsHoldTheirDefaults) {
    const auto& s = text::builtInScalars();
    EXPECT_EQ(s.star1, 5000);
    EXPECT_EQ(s.star2, 15000);
    EXPECT_EQ(s.star3, 30000);
    EXPECT_EQ(s.reservedRows, 5);
    EXPECT_EQ(s.maxGridHeight, 11);
    EXPECT_EQ(s.booleanIsCondition, 100);
    EXPECT_EQ(s.blockValue, 24);
}

// A template is a list of key and value pairs, and makeGoalTable turns it into whichever map type
// the caller names. Here -1 is the starting value of the win and loose goals, while the frequency
// table starts some keys at 0 and others at -1.
TEST(GoalTemplatesTest, TemplatesHoldTheirKeysAndStartingValues) {
    auto win = text::makeGoalTable<std::unordered_map<std::string, int>>(text::winConditionsTemplate());
    EXPECT_EQ(win.size(), 45u);
    for (const auto& [k, v] : win) EXPECT_EQ(v, -1) << k;
    // This key belongs to the loose conditions only, so it must not slip into the win table.
    EXPECT_EQ(win.count("voodieBallons"), 0u);
    EXPECT_EQ(win.count("lightSeries"), 1u);
    // An ordered map is compared as a whole, so a missing key, an extra key or a wrong value each
    // fails.
    auto loose = text::makeGoalTable<std::map<std::string, int>>(text::looseConditionsTemplate());
    EXPECT_EQ(loose, (std::map<std::string, int>{{"bubbles", -1}, {"moves", -1}, {"ironclad", -1},
                                                 {"bbomb", -1}, {"pool8", -1}, {"voodieBallons", -1}}));
    auto freq = text::makeGoalTable<std::map<std::string, int>>(text::frecuencyConditionsTemplate());
    auto interval = text::makeGoalTable<std::map<std::string, int>>(text::frecuencyIntervalTemplate());
    EXPECT_EQ(freq.size(), 24u);
    EXPECT_EQ(interval.size(), 24u);
    EXPECT_EQ(freq.at("balls"), 0);
    EXPECT_EQ(freq.at("clams"), -1);
    EXPECT_EQ(freq.at("pool8s"), -1);
    EXPECT_EQ(freq.at("rewards"), 0);
    for (const auto& [k, v] : interval) EXPECT_EQ(v, 0) << k;
    // Both tables have 24 keys, so finding each frequency key among the intervals proves that the
    // two key sets are the same.
    for (const auto& [k, v] : freq) EXPECT_EQ(interval.count(k), 1u) << k;
}

// Each call must build its own map. Setting color1 to 10 in one copy may change neither the second
// copy nor the template, or one level's goals would leak into the next table built.
TEST(GoalTemplatesTest, CopiesAreIndependent) {
    auto a = text::makeGoalTable<std::map<std::string, int>>(text::winConditionsTemplate());
    auto b = text::makeGoalTable<std::map<std::string, int>>(text::winConditionsTemplate());
    a["color1"] = 10;
    EXPECT_EQ(b.at("color1"), -1);
    EXPECT_EQ(text::winConditionsTemplate()[0].value, -1);
}

TEST(LevelParameterSetsTest, GivenRowsAndCommonValues) {
    struct Row {
        int level, ornament, ren;
        float rotation, up;
        int chars, waves, health;
        float npc;
    };
    // The sampled levels include both sides of a block boundary: level 10 has 15 characters and 3
    // waves, level 11 falls back to 6 and 2. The decimals are written as float literals because
    // they are compared exactly with the stored floats.
    const Row rows[] = {{1, 83, 10, 6.0f, 3.0f, 4, 2, 2, 0.08f},
                        {4, 73, 14, 9.0f, 4.0f, 6, 2, 3, 0.09f},
                        {10, 43, 23, 14.0f, 8.0f, 15, 3, 5, 0.12f},
                        {11, 73, 13, 8.0f, 4.0f, 6, 2, 3, 0.10f},
                        {50, 27, 25, 19.0f, 9.0f, 30, 6, 5, 0.17f}};
    for (const auto& r : rows) {
        const auto* set = text::defendSetForLevel(r.level);
        // The set is a pointer that is null for an unknown level, so the test must stop here
        // before reading through it.
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->getInt("ornamentFrecuency"), r.ornament) << r.level;
        EXPECT_EQ(set->getInt("ren"), r.ren) << r.level;
        EXPECT_EQ(set->getFloat("rotationSpeed"), r.rotation) << r.level;
        EXPECT_EQ(set->getFloat("upSpeed"), r.up) << r.level;
        EXPECT_EQ(set->getInt("numChars"), r.chars) << r.level;
        EXPECT_EQ(set->getInt("waves"), r.waves) << r.level;
        EXPECT_EQ(set->getInt("towerHealt"), r.health) << r.level;
        EXPECT_EQ(set->getFloat("npcBaseSpeed"), r.npc) << r.level;
    }
    for (int level = 1; level <= 50; ++level) {
        const auto* set = text::defendSetForLevel(level);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->size(), 19u);
        EXPECT_EQ(set->getInt("minimunNumBlockSelection"), 3);
        EXPECT_EQ(set->getInt("avalibleMaterials"), 5);
        EXPECT_EQ(set->getInt("col"), 30);
        EXPECT_EQ(set->getInt("moves"), 30);
        EXPECT_EQ(set->getInt("ironclad"), -1);
        // Level 4 is left out because it carries real goals, which have a test of their own;
        // elsewhere -1 means that no goal is set.
        if (level != 4) {
            EXPECT_EQ(set->getInt("bubbles"), -1) << level;
            EXPECT_EQ(set->getInt("c1"), -1) << level;
        }
        // The conquer sets hold one value fewer than the 19 of the defend sets. They are indexed
        // from 0, hence level - 1.
        EXPECT_EQ(text::levelsConquerData()[std::size_t(level - 1)].size(), 18u);
    }
}

// Colour goal c4 stays -1 even on this level, and level 5 is back to -1 for bubbles, so the goals
// do not spill over to a neighbour.
TEST(LevelParameterSetsTest, LevelFourHoldsTheOnlyGoals) {
    EXPECT_EQ(text::defendIntParameter(4, "c1"), 7);
    EXPECT_EQ(text::defendIntParameter(4, "c2"), 22);
    EXPECT_EQ(text::defendIntParameter(4, "c3"), 7);
    EXPECT_EQ(text::defendIntParameter(4, "c4"), -1);
    EXPECT_EQ(text::defendIntParameter(4, "bubbles"), 15);
    EXPECT_EQ(text::defendIntParameter(5, "bubbles"), -1);
}

// A parameter keeps the type it was stored with, int or float, and the lookup hands it back as a
// variant inside an optional. An unknown name, an unknown level or the wrong type for the integer
// lookup gives an empty optional instead of a converted or default number.
TEST(LevelParameterSetsTest, TypesAreKeptAndMissingValuesReadAsNone) {
    auto rotation = text::defendParameter(1, "rotationSpeed");
    ASSERT_TRUE(rotation.has_value());
    EXPECT_TRUE(std::holds_alternative<float>(*rotation));
    auto moves = text::defendParameter(1, "moves");
    ASSERT_TRUE(moves.has_value());
    EXPECT_TRUE(std::holds_alternative<int>(*moves));
    EXPECT_EQ(text::defendIntParameter(1, "rotationSpeed"), std::nullopt);  // a decimal is no count
    EXPECT_EQ(text::defendParameter(1, "curtains"), std::nullopt);
    EXPECT_FALSE(text::levelsConquerData()[0].contains("towerHealt"));
    // Both edges of the range 1 to 50 are tried from outside, along with a negative and a very
    // large level.
    for (int level : {0, -1, 51, 10000}) {
        EXPECT_EQ(text::defendSetForLevel(level), nullptr) << level;
        EXPECT_EQ(text::defendIntParameter(level, "bubbles"), std::nullopt) << level;
    }
    EXPECT_EQ(text::levelsDefendData().size(), 50u);
    // Comparing addresses shows that level 50 is entry 49 of the table itself, not a copy of it.
    EXPECT_EQ(&text::levelsDefendData()[49], text::defendSetForLevel(50));
}

// Levels come in five blocks of ten. Within a block the last level has more characters than the
// first, and the next block starts lower again: level 1 has 4, level 10 has 15, level 11 has 6.
TEST(LevelParameterSetsTest, BlocksRampUpAndDropBack) {
    for (int block = 0; block < 5; ++block) {
        // Block 0 covers levels 1 to 10 and block 4 covers 41 to 50.
        const int first = block * 10 + 1, last = block * 10 + 10;
        EXPECT_LT(text::defendIntParameter(first, "numChars"), text::defendIntParameter(last, "numChars")) << block;
        if (block > 0) {
            EXPECT_GT(text::defendIntParameter(first - 1, "numChars"), text::defendIntParameter(first, "numChars"));
        }
    }
}

}  // namespace
