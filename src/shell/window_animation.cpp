/*
 * Runs a window's opening and closing as routines. `ShowWindow` resets the sections, lists the
 * window with the back-key handler and starts `AnimationSequence`, which launches one `ScaleTo`
 * per section; `HideWindow` scales the window itself through the other `ScaleTo`, or jumps to the
 * end with `InstantScale`. `ChangeState` holds the current sequence or hide in `currentState` and
 * stops it before starting the next. Both ways of hiding finish in `closed`.
 */
#include "shell/window_animation.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "services/leaderboads_ui_manager.h"
#include "services/video_ad.h"
#include "shell/background_manager.h"
#include "shell/exit_script.h"
#include "shell/map_sound_manager.h"

namespace shell {
namespace {

ExitScript* sceneExitScript() {
    game::GameControll* gc = game::runningController();
    return gc != nullptr ? gc->ExitScript() : nullptr;
}

bool tallScreen() {
    const game::GameControll* gc = game::runningController();
    return gc != nullptr && gc->extraLargeDevice;
}

// Progress after one more frame of `seconds`: a zero (or broken) length completes at once.
float advance(float progress, float seconds) {
    // Written as a negated test so that NaN is caught along with zero and negative lengths.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return 1.0f;
    // May pass 1 on the last step: 0.95 plus a 0.02 s frame over 0.2 s gives 1.05.
    return progress + engine::Time::deltaTime() / seconds;
}

}  // namespace

void WindowAnimation::start() {
    if (tallScreen() && androidHeightOverride != 0.0f) {
        if (auto* rect = gameObject().getComponent<engine::RectTransform>()) {
            rect->setSizeDelta({rect->sizeDelta().x, androidHeightOverride});
        }
    }
    gameObject().setActive(!deactivateAfterStart);
}

void WindowAnimation::onDestroy() {
    // Keeps the back-key list from holding a window that no longer exists, even if it was never
    // hidden.
    if (ExitScript* exit = sceneExitScript()) exit->removeOpenWindow(*this);
}

BackgroundManager* WindowAnimation::background() const { return backgroundManager.get(); }

void WindowAnimation::ShowWindow() {
    // Must come first: it activates the object, and `ChangeState` starts nothing on an inactive
    // one.
    Init();
    if (ExitScript* exit = sceneExitScript()) exit->addOpenWindow(*this);
    if (MapSoundManager* sounds = MapSoundManager::instance()) sounds->PlayOpenWindow();
    if (isItLifesWindow) {
        if (services::VideoAd* ad = lifesAd.get()) ad->checkInternet();
    }
    ChangeState(AnimationSequence(), false);
}

void WindowAnimation::Init() {
    // Sections shrink to nothing before the object is activated, so none shows at full size while
    // it waits for its delay.
    for (const AnimatedSection& s : animatedSections) {
        if (engine::GameObject* part = s.section.get()) part->transform().setLocalScale(engine::Vec3(0.0f));
    }
    gameObject().setActive(true);
    animationChunks.assign(animatedSections.size(), engine::RoutineHandle{});
    startDelays.assign(animatedSections.size(), 0.0f);
    SetAnimationChunks();
}

void WindowAnimation::SetAnimationChunks() {
    chunks_.assign(animatedSections.size(), Chunk{});
    const bool tall = tallScreen();
    for (std::size_t k = 0; k < animatedSections.size(); ++k) {
        const AnimatedSection& s = animatedSections[k];
        Chunk& c = chunks_[k];
        // An override of 0 counts for delay and duration, and only a negative one falls back to
        // the window's value. For the scale below, 0 falls back too.
        c.delay = s.overrideDelay >= 0.0f ? s.overrideDelay : delay;
        c.duration = s.overrideDuration >= 0.0f ? s.overrideDuration : fadeInDuration;
        c.target = s.overrideTargetScale > 0.0f ? s.overrideTargetScale : 1.0f;
        // Only the first section is reduced on a tall screen: a target of 1 becomes 0.85 with the
        // default multiplier.
        if (k == 0 && tall) c.target *= eLDscaleMultiplier;
        startDelays[k] = c.delay;
    }
}

void WindowAnimation::ChangeState(engine::Routine next, bool hiding) {
    stopRoutine(currentState);
    hiding_ = hiding;
    currentState = {};
    // A window that is not active in the scene runs nothing (its hide is a no-op).
    if (!gameObject().activeInHierarchy()) return;
    currentState = startRoutine(std::move(next));
}

engine::Routine WindowAnimation::AnimationSequence() {
    // A copy of its own, because a later `ShowWindow` refills `chunks_` while this routine may be
    // suspended.
    const std::vector<Chunk> chunks = chunks_;
    if (chunks.empty()) {
        isClosed = false;
        co_return;
    }
    for (std::size_t k = 0; k < chunks.size(); ++k) {
        // Delays add up, since each wait begins after the previous section has started: three
        // sections with 0.1 s each start at about 0.1, 0.2 and 0.3 s.
        co_await engine::waitSeconds(chunks[k].delay);
        if (k < animationChunks.size()) animationChunks[k] = startRoutine(ScaleTo(static_cast<int>(k), chunks[k]));
    }
    isClosed = false;
}

engine::Routine WindowAnimation::ScaleTo(int section, Chunk chunk) {
    engine::Handle<engine::GameObject> part;
    // The handle is taken once and asked again every frame, so a section destroyed midway is
    // skipped while the timing runs on.
    if (section >= 0 && section < static_cast<int>(animatedSections.size())) part = animatedSections[section].section;
    if (section == 0) {
        if (BackgroundManager* b = background()) b->OpenBackground(windowLevel, chunk.duration, false);
    }
    float t = 0.0f;
    while (true) {
        // Progress moves before the scale is set, so a zero duration shows the final scale on the
        // first step.
        t = advance(t, chunk.duration);
        if (engine::GameObject* p = part.get()) p->transform().setLocalScale(engine::Vec3(chunk.target * curve.evaluate(t)));
        co_await engine::nextFrame();
        if (t >= 1.0f) co_return;
    }
}

void WindowAnimation::HideWindow(bool instant) {
    if (MapSoundManager* sounds = MapSoundManager::instance()) sounds->PlayCloseWindow();
    if (instant) {
        InstantScale();
        return;
    }
    // Starts from the present scale, so a window that is not at full size does not jump before it
    // shrinks.
    const engine::Vec3 from = transform().localScale();
    const engine::Vec3 to(outScaleOverride > 0.0f ? outScaleOverride : 0.0f);
    ChangeState(ScaleTo(from, to, fadeOutDuration, stayActive), true);
    if (isLevelReqWindow) {
        if (services::LeaderboadsUIManager* boards = services::LeaderboadsUIManager::instance()) boards->HideLeaderboards();
    }
}

engine::Routine WindowAnimation::ScaleTo(engine::Vec3 from, engine::Vec3 to, float seconds, bool keepActive) {
    if (BackgroundManager* b = background()) b->CloseBackground(windowLevel, seconds, false);
    float t = 0.0f;
    while (true) {
        t = advance(t, seconds);
        // Going from scale 1 to 0, a curve value of 0.25 gives 0.75.
        transform().setLocalScale(from + (to - from) * curve.evaluate(t));
        co_await engine::nextFrame();
        if (t >= 1.0f) break;
    }
    // Cleared by hand because this routine is still running here, and `isHiding` would otherwise
    // stay true during `closed`.
    hiding_ = false;
    closed();
    // Last: deactivating the window ends this routine.
    gameObject().setActive(keepActive);
}

void WindowAnimation::InstantScale() {
    if (BackgroundManager* b = background()) b->CloseBackground(windowLevel, 0.0f, false);
    transform().setLocalScale(engine::Vec3(0.0f));
    closed();
    gameObject().setActive(stayActive);
}

// A completed hide unlists the window whatever `isClosed` read, so an entry left by a
// window hidden while it opened never keeps the back key from the windows beneath.
void WindowAnimation::closed() {
    if (ExitScript* exit = sceneExitScript()) exit->removeOpenWindow(*this);
    isClosed = true;
}

}  // namespace shell
