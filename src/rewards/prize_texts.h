#pragma once

#include <string>

#include "rewards/reward_tables.h"

namespace rewards {

// The in-game text of `key` in the current language; the key itself when no texts are
// loaded (a bare scene), so a label is never left blank by a missing table.
std::string inGameText(const std::string& key);
std::string interfaceText(const std::string& key);

// A prize as the presentation writes it: coins and stocks "x" and the amount; unlimited
// lives "x", the minutes, one blank and Time_Minutes; with `timed` an unlimited booster
// "x", the hours, one blank and Time_Hours ("x8 Hours").
std::string prizeText(const RewardEntry& prize, bool timed);

}  // namespace rewards
