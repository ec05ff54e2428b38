#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine { class GameObject; }

namespace services {

// The simulated rewarded video on screen: a full-screen placeholder ("SimulatedVideo") over
// everything, with its close control ("SimulatedVideoClose"). After 3 s of unscaled time it
// reports the reward; a tap on the close control before then reports the video closed.
class SimulatedVideo : public engine::Component {
public:
    static constexpr double kSeconds = 3.0;
    static engine::GameObject& show();
    void close();
    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine playRoutine();
    void finish();
    bool done_ = false;
};

}  // namespace services
