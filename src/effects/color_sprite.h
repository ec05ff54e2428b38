#pragma once

#include "engine/core/component.h"

namespace effects {

// Fades the image on its own object: a value tween hands each value to it, and the
// image turns white with that opacity (the flashes of the HUD use it).
class colorSprite : public engine::Component {
public:
    // Colour of the image = white with alpha `value` (clamped to 0 to 1; not a number
    // counts as 0). Nothing without an image on this object.
    void tweenOnUpdateCallBack(float value);
    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
