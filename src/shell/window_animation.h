#pragma once

#include <functional>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace services { class VideoAd; }

namespace shell {

class BackgroundManager;

// The one way a window opens and closes. The show scales the window's sections in one
// after another, each after its own start delay, along the curve, while the first
// section's start fades the window's background in; the hide shrinks the whole window
// along the same curve while the background fades out. A shown window is listed with the
// scene's back-key handler and leaves the list when a hide completes.
//
// `IsClosed` reads true while the window opens and turns false only when its last section
// starts to grow: callers hide a window only once it reads false, and so does the back key.
class WindowAnimation : public engine::Component {
public:
    struct AnimatedSection {
        engine::Handle<engine::GameObject> section;  // the part that is scaled
        float overrideDelay = -1.0f;        // negative: the window's delay
        float overrideDuration = -1.0f;     // negative: the window's fadeInDuration
        float overrideTargetScale = 0.0f;   // 0 or negative: 1
    };

    std::vector<AnimatedSection> animatedSections;
    int windowLevel = 1;
    engine::Handle<BackgroundManager> backgroundManager;  // none: no background
    // Progress (0 to 1) to interpolation factor, read unclamped; past its last key it holds
    // the end value.
    engine::AnimationCurve curve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    float outScaleOverride = 0.0f;  // above 0: the hide ends at this uniform scale
    bool stayActive = false;
    bool deactivateAfterStart = true;
    bool isLevelReqWindow = false;
    bool isItLifesWindow = false;
    engine::Handle<services::VideoAd> lifesAd;
    float delay = 0.0f;
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    float duration = 0.0f;  // a figure for other components only
    float eLDscaleMultiplier = 0.85f;
    float androidHeightOverride = 0.0f;
    std::vector<engine::RoutineHandle> animationChunks;
    engine::RoutineHandle currentState;
    std::vector<float> startDelays;

    // What the back key does to this window while it is open and not hiding: the owner's
    // own close operation (the pause window resumes the level). None: the plain hide.
    std::function<void()> backAction;

    void ShowWindow();
    void HideWindow() { HideWindow(false); }
    void HideWindow(bool instant);
    bool IsClosed() const { return isClosed; }
    float Duration() const { return duration; }
    float FadeInDuration() const { return fadeInDuration; }
    bool StayActive() const { return stayActive; }
    // The animated hide is running.
    bool isHiding() const { return hiding_ && currentState.isRunning(); }

    // The first enable: a tall screen's height override, then the scene rule that windows
    // placed active close themselves.
    void start() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    struct Chunk {
        float delay = 0.0f;
        float duration = 0.0f;
        float target = 1.0f;
    };
    void Init();
    void SetAnimationChunks();
    engine::Routine AnimationSequence();
    engine::Routine ScaleTo(int section, Chunk chunk);
    engine::Routine ScaleTo(engine::Vec3 from, engine::Vec3 to, float seconds, bool keepActive);
    void InstantScale();
    void ChangeState(engine::Routine next, bool hiding);
    void closed();
    BackgroundManager* background() const;

    bool isClosed = true;
    bool hiding_ = false;
    std::vector<Chunk> chunks_;
};

}  // namespace shell
