#pragma once

#include <atomic>

namespace services {

// The connectivity check. It answers from a cached state, so a caller on the frame loop
// never waits for a probe; the probe (none offline) refreshes the state on its own.
class InternetClass final {
public:
    static bool hasConnection() { return state().load(); }
    // What the last probe found (the offline build keeps what it is told).
    static void setCachedState(bool online) { state().store(online); }

private:
    static std::atomic<bool>& state() {
        static std::atomic<bool> online{false};
        return online;
    }
};

}  // namespace services
