/*
 * Runs a figure that shakes and calls while held, stretches while its parent falls and lands, and
 * leaves when freed. One state routine runs at a time and hands over to the next through
 * ChangeState, while blinking runs beside it. The parent's fall events interrupt whatever state is
 * on. The scale and position recorded in start are the base for resets and curves, so start must
 * run before any fall.
 */
#include "characters/jump_and_puff.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "effects/vfx_controll.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "obstacles/level_links.h"
#include "obstacles/win_condition.h"
#include "shell/sound_control.h"

namespace characters {

namespace {

constexpr float kShakeDegrees = 30.0f;
constexpr double kShakeSeconds = 10.0;
constexpr float kEscapeSeconds = 2.5f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kFlightScale = 0.15f;

// The result is used as a divisor, so zero, negative and non-finite durations become 1 s.
float positive(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 1.0f; }

}  // namespace

// The index picks the clip in the sound list, so both orders must agree: "Fox" gives 2. Case
// counts, and other names give -1.
int JumpAndPuff::idleCallIndex(const std::string& figureName) {
    static constexpr std::array<const char*, 5> names = {"Bee", "Bear", "Fox", "Rabit", "Bird"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (figureName == names[i]) return static_cast<int>(i);
    }
    return -1;
}

void JumpAndPuff::awake() {
    animator = gameObject().getComponent<engine::Animator>();
    winCondition = gameObject().getComponentInParent<obstacles::WinCondition>();
}

void JumpAndPuff::start() {
    if (obstacles::WinCondition* w = winCondition.get()) {
        w->OnStartFalling.add(this, &JumpAndPuff::OnStartFall);
        w->OnEndFalling.add(this, &JumpAndPuff::OnEndFall);
    }
    originalLocalPos = transform().localPosition();
    // Only x is kept, so the figure is taken to be scaled evenly.
    originalScale = transform().localScale().x;
    startRoutine(blinkRoutine());
    ChangeState(firstWaitRoutine());
}

void JumpAndPuff::onDestroy() {
    if (obstacles::WinCondition* w = winCondition.get()) {
        w->OnStartFalling.remove(this, &JumpAndPuff::OnStartFall);
        w->OnEndFalling.remove(this, &JumpAndPuff::OnEndFall);
    }
}

// Stops the running state before starting the next; an empty routine just stops it. States call
// this from inside their own routine, so it has to be their last step.
void JumpAndPuff::ChangeState(engine::Routine routine) {
    if (currentState.valid()) stopRoutine(currentState);
    currentState = {};
    state_ = State::None;
    if (!routine.empty()) currentState = startRoutine(std::move(routine));
}

// --- Held ---------------------------------------------------------------------------------------

engine::Routine JumpAndPuff::blinkRoutine() {
    for (;;) {
        co_await engine::waitSeconds(engine::Random::range(3.0f, 8.0f));
        if (engine::Animator* a = animator.get()) a->setTrigger("Blink");
    }
}

engine::Routine JumpAndPuff::firstWaitRoutine() {
    state_ = State::FirstWait;
    // The random time is cut to whole seconds: 13.7 waits 13.
    co_await engine::waitSeconds(engine::safeFloorToInt(engine::Random::range(10.0f, 16.0f), 10));
    ChangeState(shakeRoutine(true));
}

// Shake about x with the idle call, then about y in silence, 10 s apart.
engine::Routine JumpAndPuff::shakeRoutine(bool aboutX) {
    state_ = aboutX ? State::ShakeX : State::ShakeY;
    const engine::Vec3 punch = aboutX ? engine::Vec3(kShakeDegrees, 0.0f, 0.0f) : engine::Vec3(0.0f, kShakeDegrees, 0.0f);
    engine::Tween::punchRotation(transform(), punch, 1.0f, 5, 0.3f);
    if (aboutX) vfxPrisoner();
    co_await engine::waitSeconds(kShakeSeconds);
    // The axes take turns every 10 s, so the call is heard once in 20 s.
    ChangeState(shakeRoutine(!aboutX));
}

void JumpAndPuff::vfxPrisoner() {
    const int index = idleCallIndex(gameObject().name());
    if (index < 0) return;
    shell::SoundControl* s = obstacles::levelSound();
    if (s == nullptr) return;
    // The scene may list fewer clips than there are names.
    if (index >= static_cast<int>(s->prisonersIdle.size())) {
        engine::Log::warning("JumpAndPuff: no idle call " + std::to_string(index) + " for " + gameObject().name());
        return;
    }
    s->playClip(s->prisonersIdle[static_cast<std::size_t>(index)], 0.5f);
}

// --- Falls ----------------------------------------------------------------------------------------

void JumpAndPuff::LocalReset() {
    // Tweens are stopped first, or an unfinished shake would write over the pose set below.
    engine::Tween::kill(transform(), false);
    ChangeState(engine::Routine{});
    transform().setLocalPosition(originalLocalPos);
    transform().setLocalEulerAngles(engine::Vec3(90.0f, 0.0f, 0.0f));
    transform().setLocalScale(engine::Vec3(originalScale));
}

void JumpAndPuff::OnStartFall() {
    LocalReset();
    ChangeState(curveRoutine(true));
}

// No reset is needed, as the curves work from the recorded scale and not from the current one.
void JumpAndPuff::OnEndFall() { ChangeState(curveRoutine(false)); }

void JumpAndPuff::applyCurves(bool falling, float t) {
    const engine::AnimationCurve& x = falling ? fallScaleXCurve : endFallScaleXCurve;
    const engine::AnimationCurve& y = falling ? fallScaleYCurve : endFallScaleYCurve;
    const engine::Vec3& k = falling ? fallScaleMultiplier : endFallScaleMultiplier;
    // The curve adds to the recorded scale: a base of 1, a curve value of 0.5 and a factor of 0.2
    // give 1.1. Depth stays as it was.
    transform().setLocalScale(
        engine::Vec3(originalScale + x.evaluate(t) * k.x, originalScale + y.evaluate(t) * k.y, originalScale));
}

// The fall loops for as long as the pillow falls (the curves' wrap decides past 1); the
// landing plays once and ends in a shake with a call.
engine::Routine JumpAndPuff::curveRoutine(bool falling) {
    state_ = falling ? State::Falling : State::Landing;
    const float duration = positive(falling ? fallDuration : endFallDuration);
    float t = 0.0f;
    for (bool first = true;; first = false) {
        // Tested before the time advances, so the frame that reaches 1 is still shown and the
        // shake starts on the next. A landing of 0.5 s at 0.1 s a frame shows about five steps.
        if (!first && t >= 1.0f && !falling) {
            ChangeState(shakeRoutine(true));
            co_return;
        }
        t += engine::Time::deltaTime() / duration;
        applyCurves(falling, t);
        co_await engine::nextFrame();
    }
}

// --- Freed ----------------------------------------------------------------------------------------

void JumpAndPuff::InstantiateReleaseParent(engine::Transform& parent) {
    // The figure moves under a new holder at the parent's pose, so it no longer depends on the
    // parent it was held in.
    engine::GameObject& holder = engine::GameObject::create(gameObject().name() + " free");
    holder.transform().setPosition(parent.position());
    holder.transform().setRotation(parent.rotation());
    transform().setParent(&holder.transform(), true);
    releaseParent_ = &holder;
}

void JumpAndPuff::removeFigure(float delaySeconds) {
    // Destroying the holder takes the figure with it; without one, the figure itself goes.
    engine::GameObject* holder = releaseParent_.get();
    engine::GameObject::destroy(holder != nullptr ? holder : &gameObject(), delaySeconds);
}

void JumpAndPuff::jumpAndPuff() {
    if (engine::Animator* a = animator.get()) {
        a->setTrigger("Escape");
        a->setEnabled(true);
    }
    // The delay leaves the escape animation 2.5 s to play.
    removeFigure(kEscapeSeconds);
}

void JumpAndPuff::jumpAndPuff(const engine::Vec3& position) {
    const engine::Handle<JumpAndPuff> self(this);
    // Both tweens last equally long and both call this, so whichever ends first does the work; the
    // handle covers a figure that is already gone.
    auto puff = [self] {
        if (JumpAndPuff* j = self.get()) j->destroyObject();
    };
    engine::Tween::move(transform(), position, kFlightSeconds).setEase(engine::Ease::OutQuad).onComplete(puff);
    engine::Tween::scale(transform(), kFlightScale, kFlightSeconds).setEase(engine::Ease::OutQuad).onComplete(puff);
}

void JumpAndPuff::destroyObject() {
    // Lets the second of the two tween callbacks pass without another sound and effect.
    if (puffed_) return;
    puffed_ = true;
    ChangeState(engine::Routine{});
    if (shell::SoundControl* s = obstacles::levelSound()) s->destroyBlockSound();
    if (effects::VFXControll* v = obstacles::levelEffects()) {
        v->spawn("particleOnDestroyBlock", transform().position(), engine::quatFromEuler(engine::Vec3(-90.0f, 0.0f, 0.0f)));
    }
    removeFigure(0.0f);
}

}  // namespace characters
