#pragma once

#include "engine/core/component.h"

namespace powerups {

// The older power-ups' starting counts of a template, written to the preferences when its
// object starts ("counterFreeze" …). Nothing reads those keys back.
class DefaultCounterPowerUps : public engine::Component {
public:
    int Freeze = 0;
    int DestroyPower = 0;
    int Swap = 0;
    int Comodin = 0;
    int SlowMotion = 0;
    int Reverse = 0;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace powerups
