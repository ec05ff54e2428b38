// The game's built-in constant tables (achievements, goal templates, level parameter sets).
#include "text/builtin_tables_data.h"

namespace text::data {

// Element 4 belongs to achievement 5, which is won at 450. The order carries the numbering and the
// values are not sorted, so an insertion in the middle would shift every later achievement. With
// the size fixed at 52, a value left out would silently become a 0 at the end.
const int kAchievementReach[52] = {50, 100, 250, 200, 450, 100, 250, 500, 5, 10, 15, 4, 1, 1, 10, 5, 5, 2, 3, 300, 100, 7, 5, 1, 10, 20, 10, 10, 30, 30, 1, 1, 1, 1, 1, 40, 60, 50, 75, 75, 90, 100, 300, 120, 400, 7, 500, 150, 600, 700, 800, 900};
// Runs parallel to the table above: achievement 3 is won at 250 and has the figure 3.
const int kAchievementRewards[52] = {1, 2, 3, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Single named values in the same key and value form as the goal templates; the three star values
// rise from 5000 to 30000.
const GoalTemplateEntry kScalars[] = {
    {"star1", 5000},
    {"star2", 15000},
    {"star3", 30000},
    {"reservedRows", 5},
    {"maxGridHeight", 11},
    {"booleanIsCondition", 100},
    {"blockValue", 24},
};
// Every key starts at -1. color6 and color7 stand apart from the first five colours, so the
// colours cannot be read as one run of neighbours.
const GoalTemplateEntry kWinConditions[] = {
    {"color1", -1},
    {"color2", -1},
    {"color3", -1},
    {"color4", -1},
    {"color5", -1},
    {"bubbles", -1},
    {"balls", -1},
    {"ices", -1},
    {"jails", -1},
    {"legos", -1},
    {"colorLegos", -1},
    {"prisoners", -1},
    {"moneyBoxs", -1},
    {"pup1", -1},
    {"pup2", -1},
    {"pup3", -1},
    {"chars", -1},
    {"bbombs", -1},
    {"bchameleons", -1},
    {"randBlocks", -1},
    {"randObjects", -1},
    {"color6", -1},
    {"color7", -1},
    {"toasters", -1},
    {"voodieJails", -1},
    {"poolColors", -1},
    {"sewingMachines", -1},
    {"sandClocks", -1},
    {"secuencers", -1},
    {"magnets", -1},
    {"matchers", -1},
    {"ballons", -1},
    {"laserManuals", -1},
    {"randomSecuencers", -1},
    {"randBObjects", -1},
    {"flyingVuvuzad", -1},
    {"rewards", -1},
    {"moles", -1},
    {"clams", -1},
    {"targets", -1},
    {"jellys", -1},
    {"ufos", -1},
    {"curtains", -1},
    {"honeyCombs", -1},
    {"lightSeries", -1},
};
// Half of the 24 keys start at 0 and half at -1. "pool8s" is the one key here that the win
// conditions do not have.
const GoalTemplateEntry kFrecuencyConditions[] = {
    {"balls", 0},
    {"prisoners", 0},
    {"moneyBoxs", 0},
    {"bbombs", 0},
    {"bchameleons", 0},
    {"randBlocks", 0},
    {"randObjects", 0},
    {"voodieJails", -1},
    {"poolColors", -1},
    {"pool8s", -1},
    {"sewingMachines", -1},
    {"sandClocks", -1},
    {"secuencers", -1},
    {"magnets", -1},
    {"matchers", -1},
    {"randomSecuencers", -1},
    {"randBObjects", 0},
    {"pup1", 0},
    {"pup2", 0},
    {"pup3", 0},
    {"rewards", 0},
    {"clams", -1},
    {"targets", -1},
    {"ufos", -1},
};
// Has the same keys in the same order as kFrecuencyConditions, but all start at 0. A key added to
// one table needs its partner in the other to keep them matched.
const GoalTemplateEntry kFrecuencyInterval[] = {
    {"balls", 0},
    {"prisoners", 0},
    {"moneyBoxs", 0},
    {"bbombs", 0},
    {"bchameleons", 0},
    {"randBlocks", 0},
    {"randObjects", 0},
    {"voodieJails", 0},
    {"poolColors", 0},
    {"pool8s", 0},
    {"sewingMachines", 0},
    {"sandClocks", 0},
    {"secuencers", 0},
    {"magnets", 0},
    {"matchers", 0},
    {"randomSecuencers", 0},
    {"randBObjects", 0},
    {"pup1", 0},
    {"pup2", 0},
    {"pup3", 0},
    {"rewards", 0},
    {"clams", 0},
    {"targets", 0},
    {"ufos", 0},
};
// "bbomb" and "pool8" are singular here, while the frequency tables have "bbombs" and "pool8s";
// they are different keys, so the spelling matters.
const GoalTemplateEntry kLooseConditions[] = {
    {"bubbles", -1},
    {"moves", -1},
    {"ironclad", -1},
    {"bbomb", -1},
    {"pool8", -1},
    {"voodieBallons", -1},
};

// The three decimal keys match the float fields of GivenLevelRow. The 19 keys are each covered
// once by the defend tables below: 5 in the common values, 6 in the goal values and 8 in the given
// rows.
const LevelParameterKey kLevelParameterKeys[] = {
    {"minimunNumBlockSelection", false},
    {"avalibleMaterials", false},
    {"ornamentFrecuency", false},
    {"ren", false},
    {"col", false},
    {"rotationSpeed", true},
    {"upSpeed", true},
    {"numChars", false},
    {"waves", false},
    {"towerHealt", false},
    {"npcBaseSpeed", true},
    {"c1", false},
    {"c2", false},
    {"c3", false},
    {"c4", false},
    {"c5", false},
    {"bubbles", false},
    {"moves", false},
    {"ironclad", false},
};
const GoalTemplateEntry kDefendCommonValues[] = {
    {"minimunNumBlockSelection", 3},
    {"avalibleMaterials", 5},
    {"col", 30},
    {"moves", 30},
    {"ironclad", -1},
};
// Level 4 also has a row in kDefendGivenRows.
const int kDefendGoalLevel = 4;
const GoalTemplateEntry kDefendGoalValues[] = {
    {"c1", 7},
    {"c2", 22},
    {"c3", 7},
    {"c4", -1},
    {"c5", -1},
    {"bubbles", 15},
};
// Values follow the field order of GivenLevelRow: the second row is level 4 with ornamentFrecuency
// 73, ren 14, speeds 9 and 4, numChars 6, waves 2, towerHealt 3 and npcBaseSpeed 0.09. The levels
// have gaps, so a row's position is not its level.
const GivenLevelRow kDefendGivenRows[] = {
    {1, 83, 10, 6.0f, 3.0f, 4, 2, 2, 0.08f},
    {4, 73, 14, 9.0f, 4.0f, 6, 2, 3, 0.09f},
    {10, 43, 23, 14.0f, 8.0f, 15, 3, 5, 0.12f},
    {11, 73, 13, 8.0f, 4.0f, 6, 2, 3, 0.10f},
    {50, 27, 25, 19.0f, 9.0f, 30, 6, 5, 0.17f},
};

// The header declares the arrays without a bound, so their sizes can be taken only here, where the
// elements are visible. A new row is counted without further change.
const std::size_t kScalarCount = std::size(kScalars);
const std::size_t kWinConditionsCount = std::size(kWinConditions);
const std::size_t kFrecuencyConditionsCount = std::size(kFrecuencyConditions);
const std::size_t kFrecuencyIntervalCount = std::size(kFrecuencyInterval);
const std::size_t kLooseConditionsCount = std::size(kLooseConditions);
const std::size_t kLevelParameterKeysCount = std::size(kLevelParameterKeys);
const std::size_t kDefendCommonValuesCount = std::size(kDefendCommonValues);
const std::size_t kDefendGoalValuesCount = std::size(kDefendGoalValues);
const std::size_t kDefendGivenRowsCount = std::size(kDefendGivenRows);
}  // namespace text::data
