/*
 * Fits a frame into a window at one uniform scale and maps window points back through it.
 */
#include "app/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace app {

Letterbox Letterbox::fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return box;
    box.frameWidth = static_cast<float>(frameWidth);
    box.frameHeight = static_cast<float>(frameHeight);
    // The smaller ratio keeps both sides inside: a 400x300 frame in a 1000x600 window gets
    // min(2.5, 2) = 2, so offsetX is 100 and offsetY 0.
    box.scale = std::min(static_cast<float>(windowWidth) / box.frameWidth, static_cast<float>(windowHeight) / box.frameHeight);
    box.offsetX = (static_cast<float>(windowWidth) - box.frameWidth * box.scale) * 0.5f;
    box.offsetY = (static_cast<float>(windowHeight) - box.frameHeight * box.scale) * 0.5f;
    return box;
}

engine::Vec2 Letterbox::windowToFrame(const engine::Vec2& window) const {
    // The negated comparison also catches a NaN scale.
    if (!(scale > 0.0f) || !std::isfinite(scale)) return window;
    return {(window.x - offsetX) / scale, (window.y - offsetY) / scale};
}

engine::Vec2 Letterbox::windowToScreen(const engine::Vec2& window) const {
    const engine::Vec2 p = windowToFrame(window);
    return {p.x, frameHeight - p.y};
}

}  // namespace app
