#pragma once

#include <functional>
#include <string>

#include "effects/curve_animation.h"

namespace effects {

// The flying star of the star bar: on arrival it lights the mark it flew to and settles
// on it, then the animation ends (the HUD hides it, which sends it back to its start).
class PickupStarAnimation : public CurveAnimation {
public:
    std::string activatedStarMaterial;  // the lit-star picture, also put on marks directly
    std::function<void()> animationEnded;

    // The arrival step: no longer on its way, the target lit, the star on the target.
    void GetStarAnimation();

protected:
    void arrived() override { GetStarAnimation(); }
};

}  // namespace effects
