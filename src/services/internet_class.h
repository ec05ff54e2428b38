#pragma once

#include <atomic>
#include <memory>

#include "engine/core/engine_state.h"

namespace services {

class InternetProbe;

// The connectivity check. It answers from a cached state, so a caller on the frame loop
// never waits for a probe: connected, unless the data folder's "ads.conf" starts the run
// offline (network=offline) or a script switches it. With a "probeUrl=" address in
// "ads.conf" the answer is a real probe's (InternetProbe), which the offline switch
// overrides.
class InternetClass final {
public:
    static bool hasConnection();
    // The device's reachability report: the simulated switch alone.
    static bool reachable() { return state().online.load(); }
    static void setCachedState(bool online) { state().online.store(online); }
    // Connectivity checks asked for in this run.
    static int checks() { return state().checks; }
    // The real probe of this run; nullptr without a probe address.
    static InternetProbe* probe() { return state().probe.get(); }

private:
    // Kept by the running engine: each new engine reads the settings afresh.
    struct CachedState {
        CachedState();
        ~CachedState();
        std::atomic<bool> online{true};
        std::unique_ptr<InternetProbe> probe;
        int checks = 0;
    };
    static CachedState& state() { return engine::engineState<CachedState>(); }
};

}  // namespace services
