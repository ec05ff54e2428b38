#pragma once

#include "engine/core/component.h"

namespace shell::menus {

// A panel background that reaches 45 units past the top and bottom on a tall screen (the
// controller's test), and draws black while the developer switch "hideBackground" is on.
class RemoveBackground final : public engine::Component {
public:
    static constexpr float kTallOverhang = 45.0f;

    int hideBackground = 0;

    void start() override;
    void update() override;
};

}  // namespace shell::menus
