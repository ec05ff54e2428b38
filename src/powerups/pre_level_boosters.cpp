/*
 * Keeps the fixed table of the boosters armed before a level and settles their stored stocks and
 * armed flags when a level is about to be played.
 */
#include "powerups/pre_level_boosters.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "powerups/items_by_time.h"

namespace powerups {

const std::array<PreLevelBoosterInfo, 3>& preLevelBoosters() {
    // Rows must stay in enum order, because preLevelBooster uses the enum value as the index. The
    // stored keys follow other names: Moves, for one, is kept under NumberBombsPowers.
    static const std::array<PreLevelBoosterInfo, 3> table{{
        {PreLevelBooster::Arrows, "NumberArrowPowers", "ArrowPowerActive", 1, "r_bombsArrows", "c_bombsArrow", "ARROW_X"},
        {PreLevelBooster::Moves, "NumberBombsPowers", "BombPowerActive", 2, "r_moves", "c_moves", "BOMB_X"},
        {PreLevelBooster::Shield, "NumberBoxesPowers", "BoxPowerActive", 3, "r_shield", "c_shield", "FIREWORK_X"},
    }};
    return table;
}

const PreLevelBoosterInfo& preLevelBooster(PreLevelBooster booster) {
    return preLevelBoosters()[static_cast<std::size_t>(booster)];
}

const PreLevelBoosterInfo* preLevelBoosterOfPower(int power) {
    for (const PreLevelBoosterInfo& info : preLevelBoosters()) {
        if (info.storePower == power) return &info;
    }
    return nullptr;
}

int readBoosterCount(const std::string& key) {
    // A key that was never written reads 0: nothing owned, nothing armed.
    const int value = engine::prefs().getInt(key, 0);
    if (value >= 0) return value;
    engine::Log::warning("Boosters: \"" + key + "\" reads " + std::to_string(value) + ", counted as 0");
    return 0;
}

void spendArmedPreLevelBoosters() {
    for (const PreLevelBoosterInfo& info : preLevelBoosters()) {
        if (readBoosterCount(info.flagKey) != 1) continue;
        if (ItemsByTime::isItemAvailable(info.stockKey)) continue;  // free while its timed item runs
        const int stock = readBoosterCount(info.stockKey);
        // With a stock of 1 the stored count becomes 0 and the flag stays 1, so the booster still
        // counts as armed at the level start; only a stock of 0 reaches the disarming below.
        if (stock >= 1) {
            engine::prefs().setInt(info.stockKey, stock - 1);
            continue;
        }
        engine::prefs().setInt(info.flagKey, 0);
        engine::Log::info(std::string("Boosters: \"") + info.flagKey + "\" was armed with no \"" + info.stockKey +
                          "\" left and no timed item running: disarmed");
    }
}

}  // namespace powerups
