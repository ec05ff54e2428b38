/*
 * Starts tweens and steers them afterwards through small handles. A factory fills a TweenCore,
 * either with a built-in drive and an end value or with a driver object that does the writing, and
 * hands it to start, which sets its duration and link and moves it into the TweenSystem. The
 * handle keeps just the id that comes back. Settings and controls go back to the system with that
 * id, and do nothing when no tween is found, so a chain of setters can go on after a tween has
 * ended.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/euler_rotation_cache.h"
#include "engine/tween/punch_tween.h"

namespace engine {
namespace {

// The cast is unchecked: target must be non-null and really be a GameObject. The transform
// factories keep to this by linking their tweens to t.gameObject().
Transform& tf(Object* target) { return static_cast<GameObject*>(target)->transform(); }

// Turns negative, NaN and infinite times into 0 and keeps the rest: -2 gives 0, 0.3 stays 0.3. The
// finite test is needed because infinity would pass the comparison with 0. Serves both durations
// and delays.
float safeDuration(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

// Accessors of the transform of a linked game object.
Vec3Channel positionChannel() {
    return {[](Object* o) { return tf(o).position(); }, [](Object* o, const Vec3& v) { tf(o).setPosition(v); }};
}
Vec3Channel localPositionChannel() {
    return {[](Object* o) { return tf(o).localPosition(); },
            [](Object* o, const Vec3& v) { tf(o).setLocalPosition(v); }};
}
Vec3Channel localScaleChannel() {
    return {[](Object* o) { return tf(o).localScale(); }, [](Object* o, const Vec3& v) { tf(o).setLocalScale(v); }};
}
// A shake of Euler angles writes a rotation every step, keeping the quaternions of the
// axes that stay still.
Vec3Channel localEulerChannel() {
    // The cache lives inside the writing lambda, which is mutable so that it can update it. Each
    // call here builds a new cache, so two shakes do not start out sharing one.
    return {[](Object* o) { return tf(o).localEulerAngles(); },
            [cache = EulerRotationCache{}](Object* o, const Vec3& v) mutable {
                tf(o).setLocalRotation(cache.rotation(v));
            }};
}

// A tween that writes only its transform, from its own progress alone.
TweenCore posing(TweenDrive drive, const char* kind) {
    TweenCore core;
    core.drive = drive;
    core.kind = kind;
    core.posesTransform = true;
    return core;
}

// What `end` means depends on the drive: a destination for moves, scales and Euler turns, but the
// strength of the swing for punches, which pass their punch vector through here.
TweenCore vectorTween(TweenDrive drive, const char* kind, const Vec3& end) {
    TweenCore core = posing(drive, kind);
    core.end = end;
    return core;
}

// One axis of a position, world or local.
TweenCore axisTween(bool local, int axis, float end) {
    // The end value goes into end.x whichever axis is meant; core.axis alone tells the axes apart.
    // Moving y to 5 gives axis 1 and end.x 5, with end.y left as it was.
    TweenCore core = posing(local ? TweenDrive::LocalPositionAxis : TweenDrive::PositionAxis, local ? "local move" : "move");
    core.axis = static_cast<std::uint8_t>(axis);
    core.end.x = end;
    return core;
}

TweenCore punchTween(TweenDrive drive, const char* kind, const Vec3& punch, int vibrato, float elasticity) {
    TweenCore core = vectorTween(drive, kind, punch);
    core.vibrato = punchVibrato(vibrato);
    core.elasticity = punchElasticity(elasticity);
    // A punch already dies away through its own offset formula, so progress goes in unbent. This
    // is only the starting choice: a setEase chained on the handle replaces it.
    core.ease = Ease::Linear;
    return core;
}

// The end is kept as a quaternion, which holds an orientation but no count of turns: 360 degrees
// about an axis ends in the same orientation as 0. Turns that must keep their whole angle use
// vectorTween with an Euler drive instead.
TweenCore rotationTween(TweenDrive drive, const char* kind, const Vec3& eulerDegrees) {
    TweenCore core = posing(drive, kind);
    core.endRotation = quatFromEuler(eulerDegrees);
    return core;
}

}  // namespace

Tween Tween::start(TweenCore core, Object* link, float duration) {
    TweenSystem* system = TweenSystem::current();
    if (system == nullptr) {
        Log::warning(std::string("a ") + core.kind + " tween was asked for with no engine running; ignored");
        return Tween{};
    }
    // Cleaned here, on the one way into the system, so the factories can pass on the caller's
    // number unchecked.
    core.duration = safeDuration(duration);
    // Link and subject start out as the same object: the link decides when the tween ends, the
    // subject is what it writes. setLink may later change the link alone. With a null link, as for
    // plain values and delayed calls, the tween stays unlinked until setLink is called.
    if (link != nullptr) {
        core.linked = true;
        core.link = link;
        core.subject = link;
    }
    // The core owns its driver through a unique_ptr, so it has to be moved; from here on the
    // system holds it and the handle reaches it by id.
    return Tween(system->add(std::move(core)));
}

// Unlike posingDriver, this leaves posesTransform at its default. It serves accessors and
// callbacks that may touch anything, and paths, which can be told to face another transform and so
// do not depend on their own progress alone.
TweenCore Tween::driven(std::unique_ptr<TweenDriver> driver, const char* kind) {
    TweenCore core;
    core.drive = TweenDrive::Driver;
    core.kind = kind;
    core.driver = std::move(driver);
    return core;
}

// Looked up anew on each call instead of being kept in the handle, so a tween that has ended gives
// null and not a stale pointer. Callers must test the result, and should not hold it beyond their
// own call.
TweenCore* Tween::core() const {
    TweenSystem* system = TweenSystem::existing();
    return system != nullptr ? system->find(id_) : nullptr;
}

// --- Transforms ----------------------------------------------------------------------

Tween Tween::move(Transform& t, const Vec3& to, float duration) {
    // The link is the game object, not the Transform, since the accessors above cast the linked
    // object to GameObject to reach its transform.
    return start(vectorTween(TweenDrive::Position, "move", to), &t.gameObject(), duration);
}
Tween Tween::moveX(Transform& t, float to, float duration) { return start(axisTween(false, 0, to), &t.gameObject(), duration); }
Tween Tween::moveY(Transform& t, float to, float duration) { return start(axisTween(false, 1, to), &t.gameObject(), duration); }
Tween Tween::moveZ(Transform& t, float to, float duration) { return start(axisTween(false, 2, to), &t.gameObject(), duration); }
Tween Tween::localMove(Transform& t, const Vec3& to, float duration) {
    return start(vectorTween(TweenDrive::LocalPosition, "local move", to), &t.gameObject(), duration);
}
Tween Tween::localMoveX(Transform& t, float to, float duration) {
    return start(axisTween(true, 0, to), &t.gameObject(), duration);
}
Tween Tween::localMoveY(Transform& t, float to, float duration) {
    return start(axisTween(true, 1, to), &t.gameObject(), duration);
}
Tween Tween::localMoveZ(Transform& t, float to, float duration) {
    return start(axisTween(true, 2, to), &t.gameObject(), duration);
}
Tween Tween::scale(Transform& t, const Vec3& to, float duration) {
    return start(vectorTween(TweenDrive::LocalScale, "scale", to), &t.gameObject(), duration);
}
// One number for all three axes: 2 becomes (2, 2, 2).
Tween Tween::scale(Transform& t, float uniform, float duration) { return scale(t, Vec3(uniform), duration); }

Tween Tween::rotate(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
    // FullAngle runs on the Euler angles themselves, so an end of 360 on one axis makes a full
    // turn from 0. The other mode goes by the end orientation, for which 360 and 0 are the same,
    // and would not turn at all.
    if (mode == RotateMode::FullAngle) {
        return start(vectorTween(TweenDrive::EulerAngles, "rotate", eulerDegrees), &t.gameObject(), duration);
    }
    return start(rotationTween(TweenDrive::Rotation, "rotate", eulerDegrees), &t.gameObject(), duration);
}

Tween Tween::localRotate(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::FullAngle) {
        return start(vectorTween(TweenDrive::LocalEulerAngles, "local rotate", eulerDegrees), &t.gameObject(), duration);
    }
    return start(rotationTween(TweenDrive::LocalRotation, "local rotate", eulerDegrees), &t.gameObject(), duration);
}

Tween Tween::punchPosition(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return start(punchTween(TweenDrive::PunchPosition, "punch position", punch, vibrato, elasticity), &t.gameObject(),
                 duration);
}
Tween Tween::punchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return start(punchTween(TweenDrive::PunchScale, "punch scale", punch, vibrato, elasticity), &t.gameObject(),
                 duration);
}
Tween Tween::punchRotation(Transform& t, const Vec3& punchDegrees, float duration, int vibrato, float elasticity) {
    return start(punchTween(TweenDrive::PunchRotation, "punch rotation", punchDegrees, vibrato, elasticity),
                 &t.gameObject(), duration);
}

namespace {
// Shakes, jumps and paths go through drivers; shakes and jumps only pose their transform.
TweenCore posingDriver(std::unique_ptr<TweenDriver> driver, const char* kind) {
    TweenCore core = posing(TweenDrive::Driver, kind);
    core.driver = std::move(driver);
    return core;
}
TweenCore shake(const char* kind, Vec3Channel channel, const Vec3& strength, int vibrato, float randomness,
                bool fadeOut) {
    TweenCore core =
        posingDriver(std::make_unique<ShakeTween>(std::move(channel), strength, vibrato, randomness, fadeOut), kind);
    // ShakeTween does its own fading when fadeOut is set, so progress is handed to it linearly
    // unless the caller chains another ease.
    core.ease = Ease::Linear;
    return core;
}
}  // namespace

Tween Tween::shakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                           bool fadeOut) {
    return start(shake("shake position", localPositionChannel(), strength, vibrato, randomness, fadeOut),
                 &t.gameObject(), duration);
}
Tween Tween::shakeRotation(Transform& t, float duration, const Vec3& strengthDegrees, int vibrato, float randomness,
                           bool fadeOut) {
    return start(shake("shake rotation", localEulerChannel(), strengthDegrees, vibrato, randomness, fadeOut),
                 &t.gameObject(), duration);
}
Tween Tween::shakeScale(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                        bool fadeOut) {
    return start(shake("shake scale", localScaleChannel(), strength, vibrato, randomness, fadeOut),
                 &t.gameObject(), duration);
}

Tween Tween::path(Transform& t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    return start(driven(std::make_unique<PathTween>(positionChannel(), std::move(points), type, resolution), "path"),
                 &t.gameObject(), duration);
}
Tween Tween::localPath(Transform& t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    return start(
        driven(std::make_unique<PathTween>(localPositionChannel(), std::move(points), type, resolution), "path"),
        &t.gameObject(), duration);
}
Tween Tween::jump(Transform& t, const Vec3& to, float power, int jumps, float duration) {
    return start(posingDriver(std::make_unique<JumpTween>(positionChannel(), to, power, jumps), "jump"),
                 &t.gameObject(), duration);
}
Tween Tween::localJump(Transform& t, const Vec3& to, float power, int jumps, float duration) {
    return start(posingDriver(std::make_unique<JumpTween>(localPositionChannel(), to, power, jumps), "jump"),
                 &t.gameObject(), duration);
}

// --- Colours and values ----------------------------------------------------------------

Tween Tween::color(Object* link, std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                   float duration) {
    return Tween::to<Color>(link, std::move(get), std::move(set), to, duration, "colour");
}

// No getter is passed, as there is no object to read a start value from; setStart supplies it
// instead and has to run before the driver is moved into the core. The test of onValue matters
// because calling an empty std::function throws.
Tween Tween::value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto driver = std::make_unique<PropertyTween<float>>(
        nullptr, [onValue = std::move(onValue)](Object*, const float& v) { if (onValue) onValue(v); }, to);
    driver->setStart(from);
    return start(driven(std::move(driver), "value"), nullptr, duration);
}

Tween Tween::value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> onValue) {
    auto driver = std::make_unique<PropertyTween<Vec3>>(
        nullptr, [onValue = std::move(onValue)](Object*, const Vec3& v) { if (onValue) onValue(v); }, to);
    driver->setStart(from);
    return start(driven(std::move(driver), "value"), nullptr, duration);
}

// Neither a drive nor a driver is set, so the core only lets its time pass. The callback can be
// attached after start because the tween begins at the next frame step, which holds for a delay of
// 0 too.
Tween Tween::delayedCall(float seconds, std::function<void()> call) {
    TweenCore core;
    core.kind = "delayed call";
    Tween tween = start(std::move(core), nullptr, seconds);
    tween.onComplete(std::move(call));
    return tween;
}

// --- Kill and queries ------------------------------------------------------------------

int Tween::kill(const Object& target, bool complete) {
    // Goes by the object's id and matches links, not subjects: a tween moved to another owner with
    // setLink is found under that owner. With no system there is nothing to end, and the count is
    // 0.
    TweenSystem* system = TweenSystem::existing();
    return system != nullptr ? system->killTarget(target.objectId(), complete) : 0;
}

int Tween::killAll(bool complete) {
    TweenSystem* system = TweenSystem::existing();
    return system != nullptr ? system->killAll(complete) : 0;
}

bool Tween::isTweening(const Object& target) { return tweeningCount(target) > 0; }

int Tween::tweeningCount(const Object& target) {
    TweenSystem* system = TweenSystem::existing();
    return system != nullptr ? system->tweeningCount(target.objectId()) : 0;
}

int Tween::activeCount() {
    TweenSystem* system = TweenSystem::existing();
    return system != nullptr ? system->activeCount() : 0;
}

// --- Settings --------------------------------------------------------------------------

Tween& Tween::setEase(Ease ease) {
    if (TweenCore* c = core()) {
        c->wrote = false;  // the next step writes its pose anew
        c->ease = ease;
        // Drops a curve set earlier, which would otherwise stay in place beside the named ease.
        // Overshoot, amplitude and period from an earlier call are left as they are.
        c->setCurve(nullptr);
    }
    return *this;
}

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* c = core()) {
        c->wrote = false;
        c->ease = ease;
        c->setCurve(nullptr);
        // One number fills both fields, since a Back ease reads the overshoot and an Elastic one
        // the amplitude: 2 sets both to 2. A NaN or infinite number leaves the earlier values
        // standing.
        if (std::isfinite(overshootOrAmplitude)) {
            c->easeParams.overshoot = overshootOrAmplitude;
            c->easeParams.amplitude = overshootOrAmplitude;
        }
        // Unlike the number above, the period is overwritten on every call: leaving it out, or
        // passing NaN or infinity, puts it back to 0.
        c->easeParams.period = std::isfinite(period) ? period : 0.0f;
    }
    return *this;
}

Tween& Tween::setEase(const AnimationCurve& curve) {
    if (TweenCore* c = core()) {
        c->wrote = false;
        // The tween gets its own constant copy, so the caller may change or destroy the curve
        // afterwards.
        c->setCurve(std::make_shared<const AnimationCurve>(curve));
    }
    return *this;
}

Tween& Tween::setDelay(float seconds, bool everyLoop) {
    if (TweenCore* c = core()) {
        const float delay = safeDuration(seconds);
        // The wait before the start can be changed only until the tween has begun. After that the
        // new delay is merely stored, together with the choice of whether loops repeat it.
        if (!c->begun) c->setDelayLeft(delay);
        c->delay = delay;
        c->delayEveryLoop = everyLoop;
    }
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (TweenCore* c = core()) {
        c->wrote = false;
        // Any negative count means endless and is stored as -1, so -5 becomes -1. Zero is raised
        // to 1, because a tween runs at least once; 3 stays 3.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (TweenCore* c = core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (TweenCore* c = core()) {
        // Ignored once the tween has begun, so call it in the same chain as the factory.
        if (!c->begun) c->relative = relative;
    }
    return *this;
}

Tween& Tween::setLink(Object& owner) {
    if (TweenCore* c = core()) {
        // The tween goes on writing its subject (none for a plain value tween); the link only
        // decides when it ends and what kill-by-target matches.
        c->linked = true;
        c->link = &owner;
        // Compared by id, so linking back to the object the tween writes clears the flag again.
        c->relinked = c->link.id() != c->subject.id();
    }
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    // The member pointer picks which callback slot is filled; the other three setters differ only
    // in that.
    if (TweenCore* c = core()) c->setCallback(&TweenCore::Callbacks::onStart, std::move(callback));
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> callback) {
    if (TweenCore* c = core()) c->setCallback(&TweenCore::Callbacks::onUpdate, std::move(callback));
    return *this;
}
Tween& Tween::onStepComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->setCallback(&TweenCore::Callbacks::onStepComplete, std::move(callback));
    return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->setCallback(&TweenCore::Callbacks::onComplete, std::move(callback));
    return *this;
}

namespace {
// Null for a missing core, a core without a driver and any driver other than a path, so the
// look-at setters leave such tweens untouched.
PathTween* pathOf(TweenCore* core) { return core != nullptr ? dynamic_cast<PathTween*>(core->driver.get()) : nullptr; }
}  // namespace

Tween& Tween::setLookAt(const Vec3& point) {
    if (auto* p = pathOf(core())) p->lookAtPoint(point);
    return *this;
}
Tween& Tween::setLookAt(Transform& target) {
    if (auto* p = pathOf(core())) p->lookAtTransform(target.gameObject());
    return *this;
}
Tween& Tween::setOrientToPath() {
    if (auto* p = pathOf(core())) p->lookAhead();
    return *this;
}

// --- Control ---------------------------------------------------------------------------

void Tween::kill(bool complete) {
    // Ends this one tween by its id, whatever it is linked to, whereas the static kill ends those
    // linked to a target.
    TweenSystem* system = TweenSystem::existing();
    if (system != nullptr) system->kill(id_, complete);
}

void Tween::pause() {
    // Only raises a flag: the tween stays in the system, so isActive remains true and settings
    // still reach it.
    if (TweenCore* c = core()) c->paused = true;
}
void Tween::play() {
    if (TweenCore* c = core()) c->paused = false;
}
bool Tween::isPlaying() const {
    const TweenCore* c = core();
    // Tells only that the tween exists and is not paused, so one still waiting out its delay
    // counts as playing.
    return c != nullptr && !c->paused;
}
int Tween::completedLoops() const {
    const TweenCore* c = core();
    // 0 stands both for a tween in its first loop and for one that has ended; isActive tells them
    // apart.
    return c != nullptr ? c->completedLoops : 0;
}
float Tween::duration() const {
    const TweenCore* c = core();
    // The cleaned duration, not the number the caller gave: a tween started with -1 reports 0, as
    // does one that has ended.
    return c != nullptr ? c->duration : 0.0f;
}

}  // namespace engine
