/*
 * Turns the numbers of half-models and backgrounds into resource names, and a copy's name back
 * into its half number.
 */
#include "map/world_names.h"

#include <cctype>

namespace map {

std::string halfModelName(int n) { return (n <= 9 ? "World0" : "World") + std::to_string(n); }

std::vector<std::string> halfModelNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= kHalfModelCount; ++n) names.push_back(halfModelName(n));
    names.emplace_back(kWorldEnd);
    return names;
}

std::optional<int> lookOfHalf(int n) {
    if (n < 1 || n > kHalfModelCount) return std::nullopt;
    // Caught before the division, which would give (33 - 1) / 2 = 16, one past the last look.
    if (n > 2 * kNumerOfPlayableWorlds) return 0;
    return (n - 1) / 2;
}

std::optional<int> halfNumberOfCopy(const std::string& copyName) {
    // Characters 5 and 6 must exist before they are read. "WorldEnd" is long enough and is turned
    // away by the digit test.
    if (copyName.size() < 7) return std::nullopt;
    // Unsigned, because isdigit is undefined for negative values.
    const unsigned char tens = static_cast<unsigned char>(copyName[5]);
    const unsigned char ones = static_cast<unsigned char>(copyName[6]);
    if (!std::isdigit(tens) || !std::isdigit(ones)) return std::nullopt;
    return (tens - '0') * 10 + (ones - '0');
}

std::string backgroundName(int look) {
    const int k = ((look % kNumerOfPlayableWorlds) + kNumerOfPlayableWorlds) % kNumerOfPlayableWorlds;
    return "Backgrounds/RX_" + std::to_string(BackGroundOder[static_cast<std::size_t>(k)]);
}

std::vector<std::string> backgroundNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kBackgroundCount; ++i) names.push_back("Backgrounds/RX_" + std::to_string(i));
    return names;
}

}  // namespace map
