#pragma once

#include <atomic>

#include "engine/core/engine_state.h"

namespace services {

// The connectivity check of the simulated network. It answers from a cached state, so a
// caller on the frame loop never waits for a probe: connected, unless the data folder's
// "ads.conf" starts the run offline (network=offline) or a script switches it.
class InternetClass final {
public:
    static bool hasConnection() { return state().load(); }
    // The device's reachability report; the simulated device reports what the check finds.
    static bool reachable() { return hasConnection(); }
    static void setCachedState(bool online) { state().store(online); }

private:
    // Kept by the running engine: each new engine reads the settings afresh.
    struct CachedState {
        CachedState();
        std::atomic<bool> online{true};
    };
    static std::atomic<bool>& state() { return engine::engineState<CachedState>().online; }
};

}  // namespace services
