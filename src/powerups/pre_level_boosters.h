#pragma once

#include <array>
#include <string>

namespace powerups {

// The three boosters armed before a level: arrows (an arrow and a bomb power-up more on
// the tower), five moves more, and the shield (a colour power-up more and a free continue).
enum class PreLevelBooster { Arrows = 0, Moves = 1, Shield = 2 };

struct PreLevelBoosterInfo {
    PreLevelBooster booster;
    const char* stockKey;        // units owned; also the name of the booster's timed item
    const char* flagKey;         // 1 while armed for the next level
    int storePower;              // the small store's power id
    const char* titleKey;        // in-game texts of the small store
    const char* descriptionKey;
    const char* buyName;         // analytics name of a purchase, the amount appended
};

const std::array<PreLevelBoosterInfo, 3>& preLevelBoosters();
const PreLevelBoosterInfo& preLevelBooster(PreLevelBooster booster);
// The booster of a store power id (1 arrows, 2 moves, 3 shield); nullptr for any other.
const PreLevelBoosterInfo* preLevelBoosterOfPower(int power);

// A booster stock or armed flag as stored. A value below 0 (a damaged or edited save)
// counts as 0, with a log line naming the key.
int readBoosterCount(const std::string& key);

// What the play button does before a level is loaded: one unit of each armed booster
// whose timed item does not run is used up, and its flag stays 1 for the level start. A
// stock never goes below 0: a booster armed with none left (its timed item ran out since
// it was armed) is disarmed instead and gives no extra.
void spendArmedPreLevelBoosters();

}  // namespace powerups
