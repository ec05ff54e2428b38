// The simulated network's interstitials: the load, readiness, the show and its results.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ad_mediation.h"
#include "services/simulated_interstitial.h"

namespace services {
namespace {

// The listeners as they are now: a handler may drop itself (or another) while it runs.
std::vector<AdMediation::InterstitialListener> listenersNow() {
    std::vector<AdMediation::InterstitialListener> out;
    for (const auto& [id, listener] : AdMediation::state().interstitialListeners) out.push_back(listener);
    return out;
}

// An "unready" outcome holds for one readiness check of an interstitial.
bool takeUnready() {
    AdMediation::State& s = AdMediation::state();
    if (s.nextVideo != AdMediation::NextVideo::Unready) return false;
    s.nextVideo = AdMediation::NextVideo::Rewarded;
    s.rewardedVideoReady = true;
    return true;
}

bool loaded() {
    const AdMediation::State& s = AdMediation::state();
    return s.interstitialAskedAt >= 0.0 &&
           engine::Time::unscaledTime() + 1e-9 >= s.interstitialAskedAt + AdMediation::kInterstitialLoadSeconds;
}

}  // namespace

void AdMediation::loadInterstitial() {
    State& s = state();
    ++s.interstitialLoads;
    recordRequest();
    // A load while one is loading or loaded keeps it.
    if (s.interstitialAskedAt < 0.0) s.interstitialAskedAt = engine::Time::unscaledTime();
}

bool AdMediation::isInterstitialReady() {
    return !takeUnready() && loaded();
}

bool AdMediation::interstitialPlaying() { return static_cast<bool>(state().playingInterstitial); }

void AdMediation::showInterstitial() {
    State& s = state();
    const bool failed = s.nextVideo == NextVideo::Failed;
    if (failed) {
        s.nextVideo = NextVideo::Rewarded;
        s.interstitialAskedAt = -1.0;
        reportInterstitialShowFailed({520, "Simulated show failure"});
        return;
    }
    if (!loaded()) {
        reportInterstitialShowFailed({509, "No interstitial ready"});
        return;
    }
    if (interstitialPlaying()) {
        engine::Log::warning("AdMediation: an interstitial is already on screen; the second show is ignored");
        return;
    }
    // "closed" and "rewarded" both end as a closed interstitial.
    if (s.nextVideo == NextVideo::Closed) s.nextVideo = NextVideo::Rewarded;
    s.interstitialAskedAt = -1.0;  // shown: the next one needs a load of its own
    ++s.interstitialsShown;
    s.playingInterstitial = &SimulatedInterstitial::show();
}

int AdMediation::addInterstitialListener(InterstitialListener listener) {
    State& s = state();
    const int id = s.nextListenerId++;
    s.interstitialListeners.emplace_back(id, std::move(listener));
    return id;
}

void AdMediation::removeInterstitialListener(int id) {
    std::erase_if(state().interstitialListeners, [id](const auto& entry) { return entry.first == id; });
}

void AdMediation::reportInterstitialClosed() {
    state().playingInterstitial = nullptr;
    for (const InterstitialListener& l : listenersNow()) {
        if (l.closed) l.closed();
    }
}

void AdMediation::reportInterstitialShowFailed(const ShowError& error) {
    state().playingInterstitial = nullptr;
    for (const InterstitialListener& l : listenersNow()) {
        if (l.showFailed) l.showFailed(error);
    }
}

}  // namespace services
