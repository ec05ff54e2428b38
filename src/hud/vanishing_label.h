#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hud {

// The floating label that shows a move's combo over the tower ("X " and the number) and
// fades. Keeps what it shows until the HUD's own subsystem draws it.
class VanishingLabel : public engine::Component {
public:
    void playVanishingLabel(const engine::Vec3& worldPosition, int combo) {
        if (combo < 1) return;
        text = "X " + std::to_string(combo);
        position = worldPosition;
        ++shown;
    }
    std::string text;
    engine::Vec3 position{0, 0, 0};
    int shown = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
