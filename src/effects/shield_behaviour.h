#pragma once

#include "engine/core/component.h"

namespace effects {

// The shield screen effect on the main camera's object, switched on when the shield
// saves a level.
class ShieldBehaviour : public engine::Component {
public:
    int plays = 0;
    void onEnable() override { ++plays; }
    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
