#pragma once

#include "engine/core/component.h"

namespace shell {

// The loading spinner: turns about its own z axis at -350 degrees a second of frame time.
class Loader : public engine::Component {
public:
    static constexpr float DegreesPerSecond = -350.0f;
    void update() override;
};

}  // namespace shell
