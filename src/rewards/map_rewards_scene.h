#pragma once

namespace rewards {

// The map's rewards: the scene's gifts manager, its reward-unlocked window on the
// "MapWindows" canvas, and the star jar with its labels in the "StarBottle" window. Built
// after the map's pop-up windows.
void buildMapRewards();

}  // namespace rewards
