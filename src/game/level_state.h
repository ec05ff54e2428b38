#pragma once

#include <string>

namespace game {

// The running level as one JSON line, for scenario scripts and bots: level, map, points,
// stars, moves left, the goal and limit counters, whether the HUD is paused, the open
// in-level windows (oldest first), and "won", "lost" or "running" ("none" when no level
// is on). The win test is asked first, as the level's end test does.
std::string levelStateJson();

}  // namespace game
