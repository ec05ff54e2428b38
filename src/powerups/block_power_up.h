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
    // Which mark the power-up shows between moves: alone, or part of a combination.
    enum class Mark { None, Individual, Combo };
    Mark mark = Mark::None;
    void setIndividual() { mark = Mark::Individual; }
    void setCombo() { mark = Mark::Combo; }
    bool wantsUpdate() const override { return false; }
};

}  // namespace powerups
