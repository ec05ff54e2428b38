/*
 * Measures the parent's rectangle on each update and rescales the panel to fit, so a resized
 * window is followed without any notice.
 */
#include "shell/menus/panel_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace shell::menus {

float PanelFit::fitScale(const engine::Vec2& designed, const engine::Vec2& parent, float margin) {
    const float roomX = parent.x - 2.0f * margin;
    const float roomY = parent.y - 2.0f * margin;
    // The negated comparisons also catch NaN, which a plain `<= 0` test would let through.
    if (!(designed.x > 0.0f) || !(designed.y > 0.0f) || !(roomX > 0.0f) || !(roomY > 0.0f)) return 1.0f;
    // A 1280 x 720 parent with margin 16 leaves 1248 x 688; for a 660 x 1160 panel the height
    // decides, 688 / 1160, about 0.59.
    const float scale = std::min({1.0f, roomX / designed.x, roomY / designed.y});
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

void PanelFit::update() {
    const auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Rect parent = rect->parentRect();
    const float scale = fitScale(designedSize, {parent.width, parent.height}, margin);
    // Written only on a change; comparing x is enough while all three axes are set together.
    if (gameObject().transform().localScale().x != scale) gameObject().transform().setLocalScale(engine::Vec3(scale));
}

}  // namespace shell::menus
