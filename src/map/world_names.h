#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// How the main map names what it loads: the half-models that dress the wheel and the
// world backgrounds.
namespace map {

inline constexpr int kNumerOfPlayableWorlds = 16;  // looks the 46 worlds repeat
inline constexpr int kHalfModelCount = 34;         // halves 01 to 32, and 33, 34 for the forward windows
inline constexpr int kBackgroundCount = 12;        // "Backgrounds/RX_0" to "RX_11"
inline constexpr const char* kWorldEnd = "WorldEnd";

// The background of each look, by its number after "Backgrounds/RX_".
inline constexpr std::array<int, kNumerOfPlayableWorlds> BackGroundOder = {0, 0, 1, 0, 0, 2, 3, 4,
                                                                           5, 6, 7, 8, 9, 0, 10, 11};

// Half number n as a resource: "World0" + n up to 9, "World" + n after ("World07", "World28").
std::string halfModelName(int n);
// Every half-model the map can ask for: halves 01 to 34, then "WorldEnd".
std::vector<std::string> halfModelNames();
// The look a half dresses: look k is halves 2k + 1 and 2k + 2; 33 and 34 dress look 0.
// Nothing for a number outside 1 to 34.
std::optional<int> lookOfHalf(int n);
// The half number a copy's name carries at characters 5 and 6 ("World07(Clone)" gives 7);
// nothing when those are no digits.
std::optional<int> halfNumberOfCopy(const std::string& copyName);

// "Backgrounds/RX_" + the look's entry of BackGroundOder (a look outside 0 to 15 is taken
// modulo 16, as the map takes worlds).
std::string backgroundName(int look);
// "Backgrounds/RX_0" to "Backgrounds/RX_11".
std::vector<std::string> backgroundNames();

}  // namespace map
