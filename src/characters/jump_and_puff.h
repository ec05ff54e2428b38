#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
namespace obstacles {
class WinCondition;
}

namespace characters {

// A small figure held by a goal object: a prisoner's animal or one of an eight ball's
// figures. While held it blinks, shakes now and then (calling out on every second shake),
// and squashes and stretches with its pillow's falls; once freed it escapes, or, for an
// eight-ball figure, flies up over its pillow and vanishes with a puff.
//
// It holds its obstacle by handle and listens to its fall events, so a freed figure
// outlives the obstacle without fault.
class JumpAndPuff final : public engine::Component {
public:
    // Which state routine runs (one at a time), for tools and tests.
    enum class State { None, FirstWait, ShakeX, ShakeY, Falling, Landing };

    engine::AnimationCurve fallScaleYCurve;
    engine::AnimationCurve fallScaleXCurve;
    engine::Vec3 fallScaleMultiplier{1.0f, 1.0f, 1.0f};
    engine::AnimationCurve endFallScaleYCurve;
    engine::AnimationCurve endFallScaleXCurve;
    engine::Vec3 endFallScaleMultiplier{1.0f, 1.0f, 1.0f};
    float fallDuration = 2.0f;
    float endFallDuration = 2.0f;
    engine::Handle<engine::Animator> animator;
    float originalScale = 1.0f;
    engine::Vec3 originalLocalPos{0.0f};
    engine::RoutineHandle currentState;
    engine::Handle<obstacles::WinCondition> winCondition;

    // The idle call of the figure's name: "Bee", "Bear", "Fox", "Rabit", "Bird" are entries
    // 0 to 4 of the sound player's idle calls; other names are silent (-1).
    static int idleCallIndex(const std::string& figureName);

    State state() const { return state_; }
    // Stops the running state routine and starts `routine` in its place (none: nothing runs).
    void ChangeState(engine::Routine routine);
    // The obstacle's fall events.
    void OnStartFall();
    void OnEndFall();
    // Back to rest: tweens stopped where they are, place, upright turn and scale restored.
    void LocalReset();
    // A new empty object at `parent`'s world pose becomes the figure's parent.
    void InstantiateReleaseParent(engine::Transform& parent);
    // A freed animal's escape: it is removed 2.5 s later.
    void jumpAndPuff();
    // An eight-ball figure flies to `position` (world) and vanishes there.
    void jumpAndPuff(const engine::Vec3& position);
    void destroyObject();
    void vfxPrisoner();

    void awake() override;
    void start() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine blinkRoutine();
    engine::Routine firstWaitRoutine();
    engine::Routine shakeRoutine(bool aboutX);
    engine::Routine curveRoutine(bool falling);
    void applyCurves(bool falling, float t);
    void removeFigure(float delaySeconds);

    State state_ = State::None;
    bool puffed_ = false;
    engine::Handle<engine::GameObject> releaseParent_;
};

}  // namespace characters
