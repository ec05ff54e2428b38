#pragma once

#include "engine/core/math.h"

namespace map {

// The colours a world's look dresses the wheel in: the rim's two alternating tones, the
// ornaments along it and the glow of its effect. `sky` tints its background picture.
struct WorldLook {
    const char* name;
    engine::Color rim;
    engine::Color rimAlt;
    engine::Color ornament;
    engine::Color sky;
    bool hasEffect;  // a few looks have no effect of their own
};

// Look k of 0 to 15 (any other number is taken modulo 16).
const WorldLook& worldLook(int look);

}  // namespace map
