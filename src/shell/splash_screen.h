#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace shell {

// The start timer of the first scene: `delaytime` after start, and no earlier than one
// frame in, it loads the scene at build position 1, once.
class SplashScreen : public engine::Component {
public:
    float delaytime = 1.0f;
    float timer = 0.0f;
    bool done = false;

    void start() override;
    void update() override;

private:
    engine::Routine markDone();
    bool asked_ = false;
};

}  // namespace shell
