#pragma once

#include "engine/core/math.h"

namespace app {

// How the game's frame sits in the window: scaled to fit, keeping its shape, centred with
// bars on the sides that are too long. Maps mouse positions back to the game's pixels.
struct Letterbox {
    float scale = 1.0f;
    float offsetX = 0.0f;  // window units from the left
    float offsetY = 0.0f;  // window units from the top
    float frameWidth = 1.0f;
    float frameHeight = 1.0f;

    static Letterbox fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight);
    // Frame pixels from the top left (ImGui's view).
    engine::Vec2 windowToFrame(const engine::Vec2& window) const;
    // The engine's screen pixels: origin at the bottom left, y up.
    engine::Vec2 windowToScreen(const engine::Vec2& window) const;
};

}  // namespace app
