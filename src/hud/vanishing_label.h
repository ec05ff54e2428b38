#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hud {

// The floating label that shows a move's combo over the tower ("X " and the number): it
// appears where the move ended, facing the camera, drifts up and fades out.
class VanishingLabel : public engine::Component {
public:
    // How long the label takes to drift up and fade.
    static constexpr float VanishSeconds = 0.9f;
    static constexpr float RiseDistance = 0.25f;
    static constexpr float CharacterSize = 0.16f;
    static constexpr float TowardCamera = 0.2f;  // how far in front of the pillow it floats

    void playVanishingLabel(const engine::Vec3& worldPosition, int combo);
    // What the label shows now ("" once it has faded).
    std::string shownText() const;

    std::string text;  // the last combo shown
    engine::Vec3 position{0, 0, 0};
    int shown = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
