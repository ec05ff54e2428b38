#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine { class Text; }

namespace rewards {

// The subtitle of a booster's presentation: what the booster does.
class UnlimitedPowerUpAnimation : public engine::Component {
public:
    int type = -1;  // 0 wand, 1 plane, 2 drill, 3 TNT, 4 unicorn
    engine::Handle<engine::Text> subtitle;

    // Shows the subtitle and sets it by `type` ("pu6", "pu2", "pu3", "pu4", "pu5"); any
    // other type leaves its text as it is.
    void AddSubtitle();
    bool wantsUpdate() const override { return false; }
};

}  // namespace rewards
