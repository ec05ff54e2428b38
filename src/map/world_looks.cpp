/*
 * Holds the constant table of the sixteen colour looks and hands out a row by number, wrapping
 * numbers outside the table back into it. Rows are returned by reference, so callers share the
 * table's own entries.
 */
#include "map/world_looks.h"

#include <array>

#include "map/world_names.h"

namespace map {
namespace {

// Turns channels of 0 to 255 into 0 to 1, with full alpha: 51 becomes 0.2. The casts come before
// the division because whole-number division would give 0 for every channel below 255.
constexpr engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Meadow, beach, forest, candy, ... : one line per look, in the order the worlds take them.
const std::array<WorldLook, kNumerOfPlayableWorlds> kLooks = {{
    {"meadow", rgb(106, 178, 76), rgb(84, 150, 58), rgb(250, 214, 84), rgb(150, 210, 245), true},
    {"beach", rgb(236, 204, 140), rgb(214, 178, 112), rgb(72, 176, 214), rgb(120, 200, 240), true},
    {"forest", rgb(54, 122, 70), rgb(40, 98, 56), rgb(196, 120, 60), rgb(110, 170, 130), true},
    {"candy", rgb(246, 150, 190), rgb(226, 120, 170), rgb(255, 250, 250), rgb(255, 200, 225), true},
    {"autumn", rgb(210, 120, 50), rgb(180, 92, 40), rgb(240, 200, 80), rgb(240, 190, 140), false},
    {"snow", rgb(232, 242, 250), rgb(200, 220, 238), rgb(120, 170, 230), rgb(200, 225, 250), true},
    {"desert", rgb(224, 176, 96), rgb(196, 146, 72), rgb(60, 150, 120), rgb(250, 220, 160), true},
    {"volcano", rgb(90, 60, 56), rgb(66, 44, 42), rgb(255, 110, 40), rgb(150, 70, 60), true},
    {"ocean", rgb(40, 110, 180), rgb(30, 88, 150), rgb(250, 240, 200), rgb(70, 140, 200), true},
    {"garden", rgb(160, 200, 90), rgb(130, 176, 70), rgb(230, 90, 120), rgb(190, 230, 170), false},
    {"night", rgb(56, 60, 120), rgb(40, 44, 96), rgb(250, 240, 150), rgb(30, 36, 80), true},
    {"cave", rgb(120, 110, 130), rgb(96, 88, 108), rgb(120, 230, 220), rgb(70, 60, 90), true},
    {"jungle", rgb(60, 150, 60), rgb(44, 120, 48), rgb(250, 160, 40), rgb(100, 180, 90), true},
    {"clouds", rgb(240, 240, 255), rgb(214, 218, 240), rgb(250, 200, 90), rgb(170, 210, 255), true},
    {"crystal", rgb(150, 100, 210), rgb(120, 76, 180), rgb(120, 240, 250), rgb(190, 160, 240), false},
    {"castle", rgb(150, 150, 160), rgb(120, 120, 132), rgb(220, 60, 60), rgb(180, 190, 210), true},
}};

}  // namespace

const WorldLook& worldLook(int look) {
    // The remainder of a negative number is negative in C++, so 16 is added and the remainder
    // taken again: -1 stays -1, becomes 15 and gives "castle"; 45 gives 13, then 29, then 13
    // again, "clouds".
    const int k = ((look % kNumerOfPlayableWorlds) + kNumerOfPlayableWorlds) % kNumerOfPlayableWorlds;
    return kLooks[static_cast<std::size_t>(k)];
}

}  // namespace map
