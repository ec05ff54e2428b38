#pragma once

#include <cstdint>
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

    // What every step reads comes first, to share the core's first cache lines; the
    // callbacks, seldom set, come last. Progress: begun, dead, forward, completedLoops,
    // position, delayLeft; the rest are settings.
    bool begun = false;
    bool dead = false;
    bool forward = true;
    bool paused = false;
    bool linked = false;    // ends quietly once `link` is gone
    bool unscaled = false;  // runs on real time, unaffected by the time scale
    bool relative = false;  // the end value is an offset from the start value
    bool delayEveryLoop = false;  // the delay also runs before every further loop
    // Writes only the transform of its linked game object, from its own progress alone
    // (moves, scales, rotations, punches, shakes, jumps): a step that would write the
    // same pose again onto an untouched transform is skipped.
    bool posesTransform = false;
    // The last pose written (posesTransform): at which progress and direction.
    bool wrote = false;
    bool wroteForward = true;
    Ease ease = DefaultEase;
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    int completedLoops = 0;
    double position = 0.0;   // seconds into the current loop
    double delayLeft = 0.0;  // seconds of delay still to wait
    double wrotePosition = 0.0;
    Handle<Object> link;  // the target; also what kill-by-target matches
    EaseParams easeParams;
    std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
    // Held apart, made when the first is set, so that the core a step reads stays small.
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onStepComplete;
        std::function<void()> onComplete;
    };
    std::unique_ptr<Callbacks> callbacks;
    Callbacks& setCallbacks() {
        if (!callbacks) callbacks = std::make_unique<Callbacks>();
        return *callbacks;
    }
    // The callback `member` when set, else nullptr.
    const std::function<void()>* callback(std::function<void()> Callbacks::*member) const {
        return callbacks && callbacks.get()->*member ? &(callbacks.get()->*member) : nullptr;
    }
};

}  // namespace engine
