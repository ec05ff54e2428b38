#pragma once

#include <map>
#include <string>

#include "engine/core/engine_state.h"
#include "engine/core/handle.h"

namespace engine { class GameObject; }

namespace services {

// The ad network the controller starts and tells the player's consent. This offline
// network is simulated: it keeps what it was told, so the flows around it run, and its
// banner is a plain strip along the top of the screen (buildBannerStrip) shown while a
// banner is loaded.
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
        bool bannerLoaded = false;
        int bannerLoads = 0;
        engine::Handle<engine::GameObject> bannerStrip;  // the scene's strip, when it has one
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
    // A banner of the standard size at the top of the screen; a second load keeps the one
    // shown.
    static void loadBanner();
    static void destroyBanner();
    static bool bannerShown();
    static bool isRewardedVideoAvailable() { return state().rewardedVideoReady; }

    // What the running engine's network was told; a new engine starts with a fresh one.
    static State& state() { return engine::engineState<State>(); }
};

}  // namespace services
