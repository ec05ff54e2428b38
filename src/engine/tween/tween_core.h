#pragma once

#include <functional>
#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start again
    Yoyo,     // loops run forward and back in turn
};

// The default shape of a tween that names none.
constexpr Ease DefaultEase = Ease::OutQuad;

// One running tween: its timing settings and progress, plus what it drives. Subclasses
// read the start state from the target when the delay is over and write the state for
// each eased progress value. The tween system owns every core; game code holds a
// `Tween` handle.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Reads the start state. `target` is the linked object (nullptr for an unlinked tween).
    virtual void begin(Object* target) = 0;
    // Writes the state at progress `t` of one loop, `eased` being the eased factor.
    virtual void apply(Object* target, float eased, float t) = 0;
    // What the tween drives, for log lines ("move", "fade", ...).
    virtual const char* kind() const = 0;

    float easedAt(float t) const { return curve ? curve->evaluate(t) : evaluateEase(ease, t, easeParams); }

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    bool delayEveryLoop = false;  // the delay also runs before every further loop
    Ease ease = DefaultEase;
    EaseParams easeParams;
    std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
    int loops = 1;                                // -1: without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // runs on real time, unaffected by the time scale
    bool relative = false;  // the end value is an offset from the start value
    bool paused = false;
    bool linked = false;     // ends quietly once `link` is gone
    Handle<Object> link;     // the target; also what kill-by-target matches
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // Progress.
    bool begun = false;
    bool dead = false;
    bool forward = true;
    double position = 0.0;   // seconds into the current loop
    double delayLeft = 0.0;  // seconds of delay still to wait
    int completedLoops = 0;
};

}  // namespace engine
