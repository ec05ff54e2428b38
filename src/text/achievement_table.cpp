/*
 * Serves the built-in achievement figures as fixed-size arrays, builds the text keys, and brings
 * stored arrays to the built-in length.
 */
#include "text/achievement_table.h"

#include <algorithm>

#include "save/prefs_x.h"
#include "text/builtin_tables_data.h"

namespace text {
namespace {
// The parameter is a reference to an array of exactly achivementAvailable elements, so a table of
// another size does not compile.
std::array<int, achivementAvailable> copyOf(const int (&values)[achivementAvailable]) {
    std::array<int, achivementAvailable> out{};
    std::copy(std::begin(values), std::end(values), out.begin());
    return out;
}
}  // namespace

const std::array<int, achivementAvailable>& achivementReachValue() {
    // Copied at the first call and kept, so the returned reference stays valid.
    static const auto values = copyOf(data::kAchievementReach);
    return values;
}

const std::array<int, achivementAvailable>& achivementRewards() {
    static const auto values = copyOf(data::kAchievementRewards);
    return values;
}

std::string achievementDescriptionKey(int n) { return "Achivement_" + std::to_string(n); }
std::string achievementTitleKey(int n) { return "Achivement_" + std::to_string(n) + "_t"; }

bool padAchievementArray(std::vector<int>& values) {
    // Exactly 52 entries also give false, and the caller has nothing to write back.
    if (values.size() >= static_cast<std::size_t>(achivementAvailable)) return false;
    values.resize(static_cast<std::size_t>(achivementAvailable), 0);
    return true;
}

std::vector<int> loadAchievementArray(const std::string& key) {
    return save::PrefsX::getIntArrayPadded(key, static_cast<std::size_t>(achivementAvailable));
}

}  // namespace text
