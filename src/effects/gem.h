#pragma once

#include "engine/core/component.h"

namespace engine { class Collider; }

namespace effects {

// The gem a pillow shows in Conquer levels. Picked up (by a climber through the pillow, or
// touching the gem itself), it pays its value in coins once.
class Gem : public engine::Component {
public:
    static constexpr int kMostCollectPieces = 40;

    int value = 0;
    bool pickedUp = false;

    // Marks the tutorial's coin counter, plays the coin sound for the value, shows the
    // collect effect with `value` pieces and adds value x the controller's coin multiplier
    // to the level's coins. A gem already picked up does nothing.
    void pickUpGem();
    // A climber's collider ("NPC") touching the gem: picks it up, adds its value to the
    // climber's collection and removes the gem.
    void onTriggerEnter(engine::Collider& other) override;

    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
