#pragma once

#include "engine/core/component.h"

namespace effects {

// The count-down bomb's alarm shake: once started, a punch turn every second for as long
// as its object lives.
class ShakeBomb final : public engine::Component {
public:
    static constexpr float kShakeDegrees = 30.0f;
    static constexpr float kBeatSeconds = 1.0f;

    // Starts the endless shake; a second call while it runs does nothing.
    void shakeBomb();
    bool shaking() const { return shake_.isRunning(); }

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine shakeRoutine();
    engine::RoutineHandle shake_;
};

}  // namespace effects
