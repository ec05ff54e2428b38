#pragma once

#include <string>

namespace engine {
class Camera;
class GameObject;
class Image;
}  // namespace engine

namespace map {

// The map's screen layers:
// - behind the wheel, a canvas of `camera` with the full-screen world background
//   "MapBackground" (look 0's picture);
// - over it, "MapCanvas": the top bar "TopBar" with the coins label "CoinsLabel", the bottom
//   bar "BottomBarObject" with "BottomBarImage" and "BottomPanelIphone" (five labels), the
//   screenshot button "ScreenShotButton" (a lockable button: rewards::ScreenShotButton with
//   its shaker; its lock "ScreenShotLock" hidden, the shine on "ScreenShotLockPanel") and
//   the loading overlay with Loading (hidden).
void buildMapScreen(engine::Camera& camera);

// Shows look `look`'s background on `image`: the picture "Backgrounds/RX_" + its entry, or
// none (a plain tint, and a log line) when that picture is missing or damaged.
void showWorldBackground(engine::Image& image, int look);

}  // namespace map
