#pragma once

namespace hud {

class GameHuds;

// The reference screen of the HUD's canvas: its units are pixels of a 1280 x 720 screen,
// scaled with the screen (halfway between matching its width and its height, so a
// 720 x 1280 screen keeps the scale 1).
inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;

// The level scene's HUD: the object "GameHuds" with its screen canvas, the GameHuds
// component and every block, all links set.
GameHuds& buildHud();

}  // namespace hud
