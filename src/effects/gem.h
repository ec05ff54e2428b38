#pragma once

#include "engine/core/component.h"

namespace effects {

// The gem a pillow shows in Conquer levels: its value, and whether it was picked up.
class Gem : public engine::Component {
public:
    int value = 0;
    bool pickedUp = false;
    // Collects the gem (the coin sound and effect belong to the effects layer).
    void pickUpGem() { pickedUp = true; }
    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
