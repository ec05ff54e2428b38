#pragma once

#include <atomic>

#include "engine/core/engine_state.h"

namespace services {

// The connectivity check. It answers from a cached state, so a caller on the frame loop
// never waits for a probe; the probe (none offline) refreshes the state on its own.
class InternetClass final {
public:
    static bool hasConnection() { return state().load(); }
    // What the last probe found (the offline build keeps what it is told).
    static void setCachedState(bool online) { state().store(online); }

private:
    // Kept by the running engine, so a new engine starts offline until told otherwise.
    struct CachedState {
        std::atomic<bool> online{false};
    };
    static std::atomic<bool>& state() { return engine::engineState<CachedState>().online; }
};

}  // namespace services
