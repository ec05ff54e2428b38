// The simulated network's rewarded videos: readiness, the show and its results.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/ad_mediation.h"
#include "services/simulated_video.h"

namespace services {
namespace {

// The listeners as they are now: a handler may drop itself (or another) while it runs.
std::vector<AdMediation::VideoListener> listenersNow() {
    // Iterating the live list would break if a handler added or removed an entry. With the copy, a
    // listener removed during a report still receives that report.
    std::vector<AdMediation::VideoListener> out;
    for (const auto& [id, listener] : AdMediation::state().videoListeners) out.push_back(listener);
    return out;
}

}  // namespace

void AdMediation::setNextVideo(NextVideo next) {
    state().nextVideo = next;
    state().rewardedVideoReady = next != NextVideo::Unready;
}

bool AdMediation::videoPlaying() { return static_cast<bool>(state().playingVideo); }

void AdMediation::showRewardedVideo() {
    State& s = state();
    ++s.videosShown;
    recordRequest();
    // Read before the reset below, because an outcome other than "unready" serves a single show
    // and then falls back to "rewarded".
    const NextVideo outcome = s.nextVideo;
    if (outcome != NextVideo::Unready) s.nextVideo = NextVideo::Rewarded;
    if (!s.rewardedVideoReady || outcome == NextVideo::Failed) {
        // The listeners run before showRewardedVideo() returns. A set failure reports 520; a video
        // that is not ready reports 509.
        reportShowFailed({outcome == NextVideo::Failed ? 520 : 509,
                          outcome == NextVideo::Failed ? "Simulated show failure" : "No video ready"});
        return;
    }
    if (videoPlaying()) {
        engine::Log::warning("AdMediation: a rewarded video is already playing; the second show is ignored");
        return;
    }
    engine::GameObject& video = SimulatedVideo::show();
    // Stored before close() is called, so that a closed report made from within it clears this
    // handle and is not overwritten afterwards.
    s.playingVideo = &video;
    // A closed outcome: the player closes the video before its end.
    if (outcome == NextVideo::Closed) {
        if (auto* v = video.getComponent<SimulatedVideo>()) v->close();
    }
}

int AdMediation::addVideoListener(VideoListener listener) {
    State& s = state();
    // The counter is shared with the interstitial listeners, so no id is used in both lists.
    const int id = s.nextListenerId++;
    s.videoListeners.emplace_back(id, std::move(listener));
    return id;
}

void AdMediation::removeVideoListener(int id) {
    std::erase_if(state().videoListeners, [id](const auto& entry) { return entry.first == id; });
}

void AdMediation::reportRewarded(const Placement& placement) {
    // Cleared before the listeners run, so one that starts another video from its handler finds
    // videoPlaying() false. The other two reports keep the same order.
    state().playingVideo = nullptr;
    for (const VideoListener& l : listenersNow()) {
        if (l.rewarded) l.rewarded(placement);
    }
}

void AdMediation::reportShowFailed(const ShowError& error) {
    state().playingVideo = nullptr;
    for (const VideoListener& l : listenersNow()) {
        if (l.showFailed) l.showFailed(error);
    }
}

void AdMediation::reportClosed() {
    state().playingVideo = nullptr;
    for (const VideoListener& l : listenersNow()) {
        if (l.closed) l.closed();
    }
}

}  // namespace services
