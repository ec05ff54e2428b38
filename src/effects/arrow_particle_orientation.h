#pragma once

#include "engine/core/component.h"

namespace effects {

// Turns an arrow particle to point the way it flies: each direction is a fixed local
// rotation of the particle's object (the template points right).
class ArrowParticleOrientation : public engine::Component {
public:
    void arrowLeft();
    void arrowRight();
    void arrowTop();
    void arrowDown();
    bool wantsUpdate() const override { return false; }
};

}  // namespace effects
