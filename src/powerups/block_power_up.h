#pragma once

#include "engine/core/component.h"

namespace powerups {

// The power-up a pillow carries (on the object the pillow keeps as its power-up).
class blockPowerUp : public engine::Component {
public:
    // Kinds of the templates a group leaves.
    enum Kind { HorizontalArrow = 0, VerticalArrow = 1, Bomb = 2, ColourPowerUp = 3 };

    int powerUpType = HorizontalArrow;
    int colorTarget = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace powerups
