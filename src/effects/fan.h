#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace effects {

// The fan of an ice or jelly source: it turns about its z axis all the time and, when the
// source spreads, spins up with its wind showing, then slows back down.
class Fan final : public engine::Component {
public:
    static constexpr float kBaseSpeed = 100.0f;  // degrees per second
    static constexpr float kSpeedStep = 100.0f;  // every 0.1 s, up and then down

    engine::Handle<engine::GameObject> wind;  // shown while sped up
    float extraSpeed = 0.0f;

    // Raises the extra speed step by step to maxSpeed, then lowers it to 0 and hides the
    // wind. A new call restarts from the speed the fan has.
    void speedUPFan(float maxSpeed);
    bool spinningUp() const { return spin_.isRunning(); }

    void update() override;

private:
    engine::Routine spinRoutine(float maxSpeed);
    void setWind(bool shown);
    engine::RoutineHandle spin_;
};

}  // namespace effects
