#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace shell::menus {

// Keeps a panel designed for the portrait screen inside the window: scaled down, never up,
// so that its designed size fits the parent's rectangle less a margin on every side. A
// landscape window shows the portrait layout scaled to its height.
class PanelFit final : public engine::Component {
public:
    engine::Vec2 designedSize{660.0f, 1160.0f};
    float margin = 16.0f;

    void update() override;
    // The scale for a parent of that size (1 when it fits, 1 for a degenerate size).
    static float fitScale(const engine::Vec2& designed, const engine::Vec2& parent, float margin);
};

}  // namespace shell::menus
