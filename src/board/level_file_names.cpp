/*
 * Builds resource names by joining a fixed prefix, a level number and sometimes a letter, and
 * holds the level thresholds for the endless draw. Nothing here checks that a named resource
 * exists.
 */
#include "board/level_file_names.h"

namespace board {

std::string LevelFileNames::levelFile(bool conquer, MapMode map, int level) {
    const char* prefix = nullptr;
    // Each MapMode value must set the prefix, because adding a null pointer to a string is
    // undefined.
    switch (map) {
        case MapMode::SpecialEvent: prefix = conquer ? "TowerTemplates/tcse1 - " : "TowerTemplates/tdse1 - "; break;
        case MapMode::Bonus: prefix = conquer ? "TowerTemplates/tcdlc1 - " : "TowerTemplates/tddlc1 - "; break;
        case MapMode::Main: prefix = conquer ? "TowerTemplates/tc1 - " : "TowerTemplates/td1 - "; break;
    }
    return prefix + std::to_string(level);
}

std::string LevelFileNames::alternateLayout(int level) { return "TowerTemplates/" + alternateLayoutPlaysKey(level); }

std::string LevelFileNames::alternateLayoutPlaysKey(int level) { return "td1 - " + std::to_string(level) + "b"; }

std::string LevelFileNames::endlessVariant(int level, int variant) {
    std::string name = "TowerTemplates/td1 - " + std::to_string(level);
    // Variant 2 of level 7 gives "td1 - 7b", the same resource as alternateLayout(7). A variant
    // outside 1 to 6 gets the plain name.
    if (variant >= 1 && variant <= 6) name.push_back(static_cast<char>('a' + variant - 1));
    return name;
}

int LevelFileNames::endlessDrawBound(int maxLevel) {
    if (maxLevel < 21) return 0;
    if (maxLevel < 61) return 1;
    if (maxLevel < 161) return 2;
    if (maxLevel < 221) return 3;
    // This step includes its limit, unlike the others: 700 still gives 4 and 701 gives 5.
    if (maxLevel <= 700) return 4;
    if (maxLevel < 751) return 5;
    return 6;
}

std::string LevelFileNames::starFile(MapMode map) {
    switch (map) {
        case MapMode::SpecialEvent: return "TowerTemplates/starsse";
        case MapMode::Bonus: return "TowerTemplates/starsdlc";
        case MapMode::Main: break;
    }
    return "TowerTemplates/stars";
}

}  // namespace board
