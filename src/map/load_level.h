#pragma once

#include "engine/core/component.h"

namespace map {

// The play button of a level window (on the map, and in a level as the replay window's):
// it plays the level it was set to, once the player has a life, paying for the pre-level
// boosters armed on the window. In a level it replays that level.
class LoadLevel : public engine::Component {
public:
    int level = 0;  // the level the button plays

    void SetLevel(int levelNumber) { level = levelNumber; }
    void click();
    bool wantsUpdate() const override { return false; }
};

}  // namespace map
