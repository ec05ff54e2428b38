#pragma once

#include "engine/core/component.h"

namespace obstacles {

// The voodoo jail's cage rattles now and then: a first wait of 3 to 20 s, then every
// `rand` + 10 s, alternating its two sounds.
class voodieJailBehaviour final : public engine::Component {
public:
    int rand = 0;       // seconds of the first wait
    bool sound = true;  // true: jailMove next, false: jailMove2

    static constexpr float kShakeDegrees = 15.0f;
    static constexpr int kLaterExtraSeconds = 10;

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine idleRoutine();
};

}  // namespace obstacles
