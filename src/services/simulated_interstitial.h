#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace services {

// The simulated interstitial on screen: the full-window panel "SimulatedInterstitial",
// marked "Advertisement (simulated)", counting 3 s of unscaled time down
// ("SimulatedInterstitialCountdown") and then closing itself; its close control
// ("SimulatedInterstitialClose") ends it early. Either way the network reports it closed.
class SimulatedInterstitial : public engine::Component {
public:
    static constexpr double kSeconds = 3.0;
    static constexpr const char* ObjectName = "SimulatedInterstitial";
    static engine::GameObject& show();
    void close();
    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine countdownRoutine();
    engine::Handle<engine::Text> countdown_;
    bool done_ = false;
};

}  // namespace services
