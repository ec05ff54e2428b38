/*
 * Turns the number a tween hands over into the opacity of an image, which it looks up afresh on
 * each call.
 */
#include "effects/color_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace effects {

void colorSprite::tweenOnUpdateCallBack(float value) {
    auto* image = gameObject().getComponent<engine::Image>();
    if (image == nullptr) return;
    // An infinite value also gives 0, because the finite test comes before the clamp; 1.3 gives 1.
    const float alpha = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    image->setColor(engine::Color{1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace effects
