#pragma once

#include <array>
#include <string>

// The main map's numbering rules, free of scene objects so the controller and its tests
// share them: worlds of 25 levels, 25 reused slots, the level the map opens on, the numbers
// the slots show, the halves that dress the wheel and the lock of the screenshot button.
namespace map::rules {

inline constexpr int kLevelsPerWorld = 25;
inline constexpr int kSlotCount = 25;
inline constexpr int kMaxLevel = 1150;            // `maxLevel` and `numLevels`
inline constexpr int kNumerOfWorldsParts = 46;
inline constexpr float kMaxSizeMap = 16560.0f;    // degrees for the whole map (1150 x 14.4)
inline constexpr float kCentreBack = 50.4f;       // the centring stands one level-step behind scrolling
inline constexpr int kScreenshotUnlockLevel = 13;

// The map's world of a level: w tried from 0 up to and including `worldsParts` (47
// candidates by default) for 25 w < level < 25 w + 26; 0 outside every block.
int worldOfLevel(int level, int worldsParts = kNumerOfWorldsParts);

// The slot of `level` inside world `worldNumber` (level - 25 w - 1, less 25 when that
// comes out at 25 or more).
int slotInWorld(int level, int worldNumber);

// A stored "levelPlayed" the map can open on: 1 to 1150; anything else (a damaged
// preference) reads as 0, "nothing played".
bool isMapLevel(int level);

// Where the map opens, from the highest completed level, "levelPlayed" (already checked
// with isMapLevel) and "goLevel"; and which of the two preferences go back to 1.
struct Opening {
    int level = 1;
    bool goLevelToOne = false;
    bool levelPlayedToOne = false;
};
Opening openingLevel(int highest, int levelPlayed, int goLevel);

// The numbers the 25 slots show with `level` in view at start.
std::array<int, kSlotCount> slotNumbers(int level);

// The wheel's Euler x angle when the map is centred on `level`: 14.4 L - 50.4.
float centredAngle(int level);

// The two halves that dress the wheel for `level` at start (the first may be "WorldEnd",
// the second half 2 W on the seam after the last look).
struct Dressing {
    std::string first;
    std::string second;
};
Dressing dressingFor(int level, int playableWorlds, int numLevels = kMaxLevel);

// The screenshot button's state for the highest completed level, its world (the progress
// world) and the world in view: start-locked below the unlock level, then locked while the
// player looks beyond the progress world, open otherwise.
enum class ScreenshotLock { StartLock, Lock, Unlock };
ScreenshotLock screenshotLock(int highest, int progressWorld, int worldInView,
                              int unlockLevel = kScreenshotUnlockLevel);

// The lit-star objects of holders 0, 1 and 2 for a stored star count; nothing for a count
// outside 0 to 3 (the slot is left as it is).
struct StarLights {
    bool valid = false;
    std::array<bool, 3> lit{};
};
StarLights starLights(int stars);

}  // namespace map::rules
