/*
 * Keeps an image's fill amount within 0 to 1, non-finite input becoming 0.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

}  // namespace engine
