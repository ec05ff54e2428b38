#pragma once

#include "engine/core/component.h"

namespace characters {

// The second HUD mascot, the one that rises to celebrate a win. Records its celebrations
// until its own subsystem animates it.
class TigerHudControl : public engine::Component {
public:
    void playTigerCelebration() { ++celebrations; }
    int celebrations = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace characters
