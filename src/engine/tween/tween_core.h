#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/euler_rotation_cache.h"

namespace engine {

enum class LoopType : std::uint8_t {
    Restart,  // every loop runs from the start again
    Yoyo,     // loops run forward and back in turn
};

// The default shape of a tween that names none.
constexpr Ease DefaultEase = Ease::OutQuad;

// What a tween writes. The transform drives are carried out by the tween step itself,
// from the values in the core; anything else goes through a TweenDriver.
enum class TweenDrive : std::uint8_t {
    Nothing,  // a timer: writes nothing
    Driver,   // paths, shakes, jumps, colours and accessor values
    // A vector of the subject's transform, from `start` to `end`.
    Position,
    LocalPosition,
    LocalScale,
    // One axis (`axis`) of the world or local position, from start.x to end.x.
    PositionAxis,
    LocalPositionAxis,
    // The short way from `startRotation` to `endRotation`.
    Rotation,
    LocalRotation,
    // Through Euler angles from `start` to `end`, so that a full turn counts.
    EulerAngles,
    LocalEulerAngles,
    // Swings around the local value found at the start (`start`) by the punch (`end`).
    PunchPosition,
    PunchScale,
    PunchRotation,
};

struct TweenCore;

// Writes the value of a tween the step does not carry out itself.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start state. `target` is the tween's subject (nullptr for an unlinked tween).
    virtual void begin(TweenCore& core, Object* target) = 0;
    // Writes the state for the eased progress of one loop.
    virtual void apply(Object* target, float eased) = 0;
};

// One tween: its timing settings, its progress and what it drives, kept by value in the
// tween system's chunks. The first cache line holds what every step reads, the second the
// values of the transform drives; what a step seldom touches comes after.
struct alignas(64) TweenCore {
    // --- Read by every step -------------------------------------------------------------
    double position = 0.0;       // seconds into the current loop
    double wrotePosition = 0.0;  // posesTransform: the progress of the last pose written
    // What the tween belongs to: it ends once that is gone, and kill-by-target matches it.
    Handle<Object> link;
    float duration = 0.0f;
    int loops = 1;  // -1: without end
    int completedLoops = 0;
    Ease ease = DefaultEase;
    TweenDrive drive = TweenDrive::Nothing;
    std::uint8_t axis = 0;  // the axis drives' axis
    LoopType loopType = LoopType::Restart;
    bool begun = false;
    bool dead = false;
    bool forward = true;
    bool paused = false;
    bool delaying = false;  // delayLeft > 0
    bool curved = false;    // a curve replaces the ease
    bool linked = false;    // ends quietly once `link` is gone
    bool relinked = false;  // linked to another object than its subject
    bool unscaled = false;  // runs on real time, unaffected by the time scale
    bool relative = false;  // the end value is an offset from the start value
    bool delayEveryLoop = false;  // the delay also runs before every further loop
    bool haveStart = false;       // the start value was given, not read at the start
    // Writes only the transform of its subject, from its own progress alone (moves,
    // scales, rotations, punches, shakes, jumps): a step that would write the same pose
    // again onto an untouched transform is skipped.
    bool posesTransform = false;
    bool wrote = false;  // posesTransform: a pose was written, at wrotePosition
    bool wroteForward = true;
    // Held apart, made when the first is set, so that the core a step reads stays small.
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onStepComplete;
        std::function<void()> onComplete;
        // Rises at every set, so a running callback can tell whether it was replaced.
        std::uint32_t edits = 0;
    };
    std::unique_ptr<Callbacks> callbacks;

    // --- The values of the transform drives ----------------------------------------------
    Vec3 start{0.0f};
    Vec3 end{0.0f};
    Quat startRotation{1, 0, 0, 0};
    Quat endRotation{1, 0, 0, 0};
    int vibrato = 10;          // punches: swings over the duration
    float elasticity = 1.0f;   // punches: the back-swings' share (0: none)
    EulerRotationCache euler;  // Euler and punch-rotation drives

    // --- Seldom read --------------------------------------------------------------------
    double delayLeft = 0.0;  // seconds of delay still to wait (setDelayLeft keeps `delaying`)
    float delay = 0.0f;
    const char* kind = "value";  // what the tween drives, for log lines ("move", "fade", ...)
    EaseParams easeParams;
    Handle<Object> subject;  // what the tween writes (the link unless relinked)
    std::unique_ptr<TweenDriver> driver;
    std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set (setCurve keeps `curved`)

    float easedAt(float t) const { return curved ? curve->evaluate(t) : evaluateEase(ease, t, easeParams); }
    void setCurve(std::shared_ptr<const AnimationCurve> c) {
        curve = std::move(c);
        curved = curve != nullptr;
    }
    void setDelayLeft(double seconds) {
        delayLeft = seconds;
        delaying = delayLeft > 0.0;
    }

    void setCallback(std::function<void()> Callbacks::*member, std::function<void()> callback) {
        if (!callbacks) callbacks = std::make_unique<Callbacks>();
        callbacks.get()->*member = std::move(callback);
        ++callbacks->edits;
    }
    // The callback `member` when set, else nullptr.
    const std::function<void()>* callback(std::function<void()> Callbacks::*member) const {
        return callbacks && callbacks.get()->*member ? &(callbacks.get()->*member) : nullptr;
    }
    // The object the tween writes, or nullptr for an unlinked tween; false once its link
    // (or, when relinked, its subject) is gone.
    bool reach(Object*& r_target) const {
        r_target = nullptr;
        if (!linked) return true;
        r_target = Object::lookup(link.id());
        if (r_target == nullptr) return false;
        if (relinked) r_target = Object::lookup(subject.id());
        return r_target != nullptr || !subject.id().valid();
    }
};

}  // namespace engine
