#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace text {

// One key of a goal template (or a named scalar) with its starting value.
struct GoalTemplateEntry {
    std::string_view key;
    int value;
};

// A level parameter key and whether it holds a decimal (else an integer).
struct LevelParameterKey {
    std::string_view key;
    bool isFloat;
};

// The per-level values of a defend set that differ from level to level.
struct GivenLevelRow {
    int level;
    int ornamentFrecuency;
    int ren;
    float rotationSpeed;
    float upSpeed;
    int numChars;
    int waves;
    int towerHealt;
    float npcBaseSpeed;
};

// Our own constant tables, kept in builtin_tables_data.cpp.
namespace data {
extern const int kAchievementReach[52];
extern const int kAchievementRewards[52];
extern const GoalTemplateEntry kScalars[];
extern const std::size_t kScalarCount;
extern const GoalTemplateEntry kWinConditions[];
extern const std::size_t kWinConditionsCount;
extern const GoalTemplateEntry kFrecuencyConditions[];
extern const std::size_t kFrecuencyConditionsCount;
extern const GoalTemplateEntry kFrecuencyInterval[];
extern const std::size_t kFrecuencyIntervalCount;
extern const GoalTemplateEntry kLooseConditions[];
extern const std::size_t kLooseConditionsCount;
extern const LevelParameterKey kLevelParameterKeys[];
extern const std::size_t kLevelParameterKeysCount;
extern const GoalTemplateEntry kDefendCommonValues[];
extern const std::size_t kDefendCommonValuesCount;
extern const int kDefendGoalLevel;
extern const GoalTemplateEntry kDefendGoalValues[];
extern const std::size_t kDefendGoalValuesCount;
extern const GivenLevelRow kDefendGivenRows[];
extern const std::size_t kDefendGivenRowsCount;
}  // namespace data

}  // namespace text
