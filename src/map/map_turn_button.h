#pragma once

namespace map {

class SwipeMap_v4;

// In developer builds a small "AutoTurnButton" at the map's left edge starts the wheel's
// automatic turn (a filming aid that never stops). A release build has no such button.
void buildAutoTurnButton(SwipeMap_v4& map);

}  // namespace map
