#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips the UI below to this object's rectangle: pointers outside it do not reach the
// graphics below, and the front end draws them clipped (scroll view viewports).
class RectMask final : public Component {
public:
    bool wantsUpdate() const override { return false; }
};

}  // namespace engine
