#pragma once

#include <array>
#include <string>
#include <vector>

namespace text {

// The 52 built-in achievements. Element n - 1 of each array belongs to achievement n.
inline constexpr int achivementAvailable = 52;

// Progress at which achievement n counts as won.
const std::array<int, achivementAvailable>& achivementReachValue();
// Reward figure (1, 2 or 3) of each achievement; nothing in the game reads it.
const std::array<int, achivementAvailable>& achivementRewards();

// Text keys of achievement n (1 to 52): "Achivement_7" and "Achivement_7_t".
std::string achievementDescriptionKey(int n);
std::string achievementTitleKey(int n);

// Brings a stored progress or claim array to at least `achivementAvailable` entries:
// a shorter one is padded with zeros (its entries are progress and claims already
// made), a longer one is kept whole. True when the array changed and must be written
// back.
bool padAchievementArray(std::vector<int>& values);

// The stored achievement arrays ("Achivements" progress, "AchivementsClaim" claims),
// read through the integer-array layer of the preferences and brought to length: a
// missing or shorter array is padded with zeros and written back at once; a longer one
// is returned whole and left as stored.
inline constexpr const char* kAchievementProgressKey = "Achivements";
inline constexpr const char* kAchievementClaimKey = "AchivementsClaim";
std::vector<int> loadAchievementArray(const std::string& key);

}  // namespace text
