#pragma once

#include <map>
#include <string>

#include "engine/core/engine_state.h"

namespace services {

// The ad network the controller starts and tells the player's consent. This offline
// network shows no ads: it keeps what it was told, so the flows around it run.
class AdMediation final {
public:
    struct State {
        bool started = false;
        int starts = 0;
        std::string appKey;
        bool targetedConsent = false;
        int consentCalls = 0;
        bool paused = false;
        bool bannerHidden = false;
        bool bannerDestroyed = false;
        bool rewardedVideoReady = false;
        std::map<std::string, std::string> metaData;
    };

    static void setMetaData(const std::string& key, const std::string& value) { state().metaData[key] = value; }
    static void init(const std::string& appKey) {
        state().started = true;
        ++state().starts;
        state().appKey = appKey;
    }
    static bool isStarted() { return state().started; }
    static void setConsent(bool targeted) {
        state().targetedConsent = targeted;
        ++state().consentCalls;
    }
    static void onApplicationPause(bool paused) { state().paused = paused; }
    static void hideBanner() { state().bannerHidden = true; }
    static void destroyBanner() { state().bannerDestroyed = true; }
    static bool isRewardedVideoAvailable() { return state().rewardedVideoReady; }

    // What the running engine's network was told; a new engine starts with a fresh one.
    static State& state() { return engine::engineState<State>(); }
};

}  // namespace services
