#pragma once

namespace shell {

// What the main map carries for its pop-up windows, built after the map's own objects:
// the back-end manager that lets the queue run, and the portrait's level-window opener.
void buildMapPopUps();

}  // namespace shell
