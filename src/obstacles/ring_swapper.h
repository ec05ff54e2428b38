#pragma once

#include "engine/core/component.h"

namespace obstacles {

// A ring-swapper marker: the row it turns between moves, and which way.
class RingSwapper final : public engine::Component {
public:
    int row = 0;
    bool right = false;

    bool wantsUpdate() const override { return false; }
};

}  // namespace obstacles
