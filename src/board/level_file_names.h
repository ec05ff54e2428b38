#pragma once

#include <string>

namespace board {

// Which map a level or its star thresholds belong to. The special event wins over the
// bonus map when both flags are set.
enum class MapMode { Main, SpecialEvent, Bonus };

inline MapMode mapModeOf(bool specialEvent, bool dlcMap) {
    return specialEvent ? MapMode::SpecialEvent : (dlcMap ? MapMode::Bonus : MapMode::Main);
}

// Resource names of the level files and star-threshold files.
class LevelFileNames final {
public:
    static constexpr int EndlessLevelStart = 10000;

    // "TowerTemplates/td1 - 7", "tdse1 - ", "tddlc1 - "; conquer levels "tc1 - " and so on.
    static std::string levelFile(bool conquer, MapMode map, int level);
    // The alternate layout of a main-map defend level ("TowerTemplates/td1 - 7b").
    static std::string alternateLayout(int level);
    // The preference counting the alternate layout's plays ("td1 - 7b").
    static std::string alternateLayoutPlaysKey(int level);
    // Endless variant 0 to 6: no suffix, then "a" to "f".
    static std::string endlessVariant(int level, int variant);
    // Upper bound k of the endless variant draw for the highest unlocked level.
    static int endlessDrawBound(int maxLevel);
    static std::string starFile(MapMode map);
};

}  // namespace board
