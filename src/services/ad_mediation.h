#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine_state.h"
#include "engine/core/handle.h"

namespace engine { class GameObject; }

namespace services {

// The ad network the controller starts and tells the player's consent. This offline
// network is simulated: it keeps what it was told, so the flows around it run, and its
// banner is a plain strip along the top of the screen (buildBannerStrip) shown while a
// banner is loaded. Its rewarded video is ready unless told otherwise: a show covers the
// screen with a labelled placeholder for 3 s of unscaled time and then reports the reward,
// unless its close control is tapped first; a failure is reported at once. Its
// interstitial is ready 0.5 s of unscaled time after it was asked for; a show covers the
// screen for 3 s and reports it closed, or closed early by its close control.
class AdMediation final {
public:
    // What the next ad of either kind does (the scripts' ad-next). An interstitial takes
    // "rewarded" as "closed"; "unready" fails its next readiness check only.
    enum class NextVideo { Rewarded, Closed, Failed, Unready };
    // The reward a watched video reports, and the error of one that failed to show.
    struct Placement {
        std::string rewardName;
        int rewardAmount = 0;
    };
    struct ShowError {
        int code = 0;
        std::string description;
    };
    // A subscriber to the results of rewarded videos; each part may be empty.
    struct VideoListener {
        std::function<void(const Placement&)> rewarded;
        std::function<void(const ShowError&)> showFailed;
        std::function<void()> closed;
    };

    // A subscriber to the results of interstitials; each part may be empty.
    struct InterstitialListener {
        std::function<void()> closed;
        std::function<void(const ShowError&)> showFailed;
    };
    static constexpr double kInterstitialLoadSeconds = 0.5;

    struct State {
        bool started = false;
        int starts = 0;
        std::string appKey;
        bool targetedConsent = false;
        int consentCalls = 0;
        // The targeting of each ad request (banner, interstitial, video), in order: the
        // consent the network was last told when it went out.
        std::vector<bool> requestTargeting;
        bool paused = false;
        bool bannerHidden = false;
        bool bannerDestroyed = false;
        bool bannerLoaded = false;
        int bannerLoads = 0;
        engine::Handle<engine::GameObject> bannerStrip;  // the scene's strip, when it has one
        bool rewardedVideoReady = true;
        NextVideo nextVideo = NextVideo::Rewarded;
        int videosShown = 0;
        engine::Handle<engine::GameObject> playingVideo;  // the placeholder on screen
        std::vector<std::pair<int, VideoListener>> videoListeners;
        int nextListenerId = 1;
        std::map<std::string, std::string> metaData;
        // Unscaled time of the interstitial asked for and not shown yet; negative for none.
        double interstitialAskedAt = -1.0;
        int interstitialLoads = 0;
        int interstitialsShown = 0;
        engine::Handle<engine::GameObject> playingInterstitial;
        std::vector<std::pair<int, InterstitialListener>> interstitialListeners;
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
    static void hideBanner();  // the banner stays loaded but leaves the screen
    // A banner of the standard size at the top of the screen; a second load keeps the one
    // shown.
    static void loadBanner();
    static void destroyBanner();
    static bool bannerShown();
    static bool isRewardedVideoAvailable() { return state().rewardedVideoReady; }
    // The outcome of the next video; "unready" holds until another outcome is set.
    static void setNextVideo(NextVideo next);
    // Shows a rewarded video with the default placement; its result goes to every listener.
    static void showRewardedVideo();
    static bool videoPlaying();
    static int addVideoListener(VideoListener listener);
    static void removeVideoListener(int id);
    // The video's end, as the placeholder reports it.
    static void reportRewarded(const Placement& placement);
    static void reportShowFailed(const ShowError& error);
    static void reportClosed();

    // Interstitials: a load, ready kInterstitialLoadSeconds later; a show of the loaded one.
    static void loadInterstitial();
    static bool isInterstitialReady();
    static void showInterstitial();
    static bool interstitialPlaying();
    static int addInterstitialListener(InterstitialListener listener);
    static void removeInterstitialListener(int id);
    // The interstitial's end, as its panel reports it.
    static void reportInterstitialClosed();
    static void reportInterstitialShowFailed(const ShowError& error);

    // What the running engine's network was told; a new engine starts with a fresh one.
    static State& state() { return engine::engineState<State>(); }
    static void recordRequest() { state().requestTargeting.push_back(state().targetedConsent); }
};

}  // namespace services
