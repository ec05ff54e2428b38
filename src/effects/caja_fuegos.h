#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Renderer;
}

namespace effects {

// The box of fireworks a colour power-up sets off: its rockets take the colour of the
// pillows it clears.
class CajaFuegos : public engine::Component {
public:
    // The colour index of the rockets, set right after the box is made.
    int newColor = 0;
    // The rockets' looks, and the colour of each colour index.
    std::vector<engine::Handle<engine::Renderer>> rockets;
    std::vector<engine::Color> palette;

    // Tints the rockets with the colour of `newColor` (an index outside the palette
    // leaves them as they are).
    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
