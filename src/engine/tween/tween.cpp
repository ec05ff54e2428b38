#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/euler_rotation_cache.h"
#include "engine/tween/punch_tween.h"

namespace engine {
namespace {

Transform& tf(Object* target) { return static_cast<GameObject*>(target)->transform(); }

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
// Euler-angle tweens write a rotation every step; each keeps the quaternions of the axes
// that stay still.
Vec3Channel localEulerChannel() {
    return {[](Object* o) { return tf(o).localEulerAngles(); },
            [cache = EulerRotationCache{}](Object* o, const Vec3& v) mutable {
                tf(o).setLocalRotation(cache.rotation(v));
            }};
}
Vec3Channel eulerChannel() {
    return {[](Object* o) { return tf(o).eulerAngles(); },
            [cache = EulerRotationCache{}](Object* o, const Vec3& v) mutable { tf(o).setRotation(cache.rotation(v)); }};
}

// A tween that writes only its transform, from its own progress alone.
std::unique_ptr<TweenCore> posing(std::unique_ptr<TweenCore> core) {
    core->posesTransform = true;
    return core;
}

Tween vec3Tween(Transform& t, const char* kind, Vec3Channel channel, const Vec3& end, float duration,
                Tween (*start)(std::unique_ptr<TweenCore>, Object*, float)) {
    auto core = std::make_unique<PropertyTween<Vec3>>(kind, std::move(channel.get), std::move(channel.set), end);
    return start(posing(std::move(core)), &t.gameObject(), duration);
}

// One axis of a position, world or local.
Tween axisTween(Transform& t, const char* kind, bool local, int axis, float end, float duration,
                Tween (*start)(std::unique_ptr<TweenCore>, Object*, float)) {
    auto get = [local, axis](Object* o) {
        const Vec3 p = local ? tf(o).localPosition() : tf(o).position();
        return p[axis];
    };
    auto set = [local, axis](Object* o, const float& v) {
        Vec3 p = local ? tf(o).localPosition() : tf(o).position();
        p[axis] = v;
        if (local) {
            tf(o).setLocalPosition(p);
        } else {
            tf(o).setPosition(p);
        }
    };
    auto core = std::make_unique<PropertyTween<float>>(kind, get, set, end);
    return start(posing(std::move(core)), &t.gameObject(), duration);
}

}  // namespace

Tween Tween::start(std::unique_ptr<TweenCore> core, Object* link, float duration) {
    TweenSystem* system = TweenSystem::current();
    if (system == nullptr) {
        Log::warning(std::string("a ") + core->kind() + " tween was asked for with no engine running; ignored");
        return Tween{};
    }
    core->duration = safeDuration(duration);
    if (link != nullptr) {
        core->linked = true;
        core->link = link;
    }
    return Tween(system->add(std::move(core)));
}

TweenCore* Tween::core() const {
    TweenSystem* system = TweenSystem::existing();
    return system != nullptr ? system->find(id_) : nullptr;
}

// --- Transforms ----------------------------------------------------------------------

Tween Tween::move(Transform& t, const Vec3& to, float duration) {
    return vec3Tween(t, "move", positionChannel(), to, duration, &Tween::start);
}
Tween Tween::moveX(Transform& t, float to, float duration) { return axisTween(t, "move", false, 0, to, duration, &Tween::start); }
Tween Tween::moveY(Transform& t, float to, float duration) { return axisTween(t, "move", false, 1, to, duration, &Tween::start); }
Tween Tween::moveZ(Transform& t, float to, float duration) { return axisTween(t, "move", false, 2, to, duration, &Tween::start); }
Tween Tween::localMove(Transform& t, const Vec3& to, float duration) {
    return vec3Tween(t, "local move", localPositionChannel(), to, duration, &Tween::start);
}
Tween Tween::localMoveX(Transform& t, float to, float duration) {
    return axisTween(t, "local move", true, 0, to, duration, &Tween::start);
}
Tween Tween::localMoveY(Transform& t, float to, float duration) {
    return axisTween(t, "local move", true, 1, to, duration, &Tween::start);
}
Tween Tween::localMoveZ(Transform& t, float to, float duration) {
    return axisTween(t, "local move", true, 2, to, duration, &Tween::start);
}
Tween Tween::scale(Transform& t, const Vec3& to, float duration) {
    return vec3Tween(t, "scale", localScaleChannel(), to, duration, &Tween::start);
}
Tween Tween::scale(Transform& t, float uniform, float duration) { return scale(t, Vec3(uniform), duration); }

Tween Tween::rotate(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::FullAngle) return vec3Tween(t, "rotate", eulerChannel(), eulerDegrees, duration, &Tween::start);
    auto core = std::make_unique<PropertyTween<Quat>>(
        "rotate", [](Object* o) { return tf(o).rotation(); }, [](Object* o, const Quat& q) { tf(o).setRotation(q); },
        quatFromEuler(eulerDegrees));
    return start(posing(std::move(core)), &t.gameObject(), duration);
}

Tween Tween::localRotate(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::FullAngle) {
        return vec3Tween(t, "local rotate", localEulerChannel(), eulerDegrees, duration, &Tween::start);
    }
    auto core = std::make_unique<PropertyTween<Quat>>(
        "local rotate", [](Object* o) { return tf(o).localRotation(); },
        [](Object* o, const Quat& q) { tf(o).setLocalRotation(q); }, quatFromEuler(eulerDegrees));
    return start(posing(std::move(core)), &t.gameObject(), duration);
}

Tween Tween::punchPosition(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    auto core = std::make_unique<PunchTween>("punch position", localPositionChannel(), punch, vibrato, elasticity);
    core->ease = Ease::Linear;
    return start(posing(std::move(core)), &t.gameObject(), duration);
}
Tween Tween::punchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    auto core = std::make_unique<PunchTween>("punch scale", localScaleChannel(), punch, vibrato, elasticity);
    core->ease = Ease::Linear;
    return start(posing(std::move(core)), &t.gameObject(), duration);
}
Tween Tween::punchRotation(Transform& t, const Vec3& punchDegrees, float duration, int vibrato, float elasticity) {
    auto core = std::make_unique<PunchTween>("punch rotation", localEulerChannel(), punchDegrees, vibrato, elasticity);
    core->ease = Ease::Linear;
    return start(posing(std::move(core)), &t.gameObject(), duration);
}

namespace {
Tween shake(Transform& t, const char* kind, Vec3Channel channel, float duration, const Vec3& strength, int vibrato,
            float randomness, bool fadeOut, Tween (*start)(std::unique_ptr<TweenCore>, Object*, float)) {
    auto core = std::make_unique<ShakeTween>(kind, std::move(channel), strength, vibrato, randomness, fadeOut);
    core->ease = Ease::Linear;
    return start(posing(std::move(core)), &t.gameObject(), duration);
}
}  // namespace

Tween Tween::shakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                           bool fadeOut) {
    return shake(t, "shake position", localPositionChannel(), duration, strength, vibrato, randomness, fadeOut,
                 &Tween::start);
}
Tween Tween::shakeRotation(Transform& t, float duration, const Vec3& strengthDegrees, int vibrato, float randomness,
                           bool fadeOut) {
    return shake(t, "shake rotation", localEulerChannel(), duration, strengthDegrees, vibrato, randomness, fadeOut,
                 &Tween::start);
}
Tween Tween::shakeScale(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                        bool fadeOut) {
    return shake(t, "shake scale", localScaleChannel(), duration, strength, vibrato, randomness, fadeOut,
                 &Tween::start);
}

Tween Tween::path(Transform& t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    auto core = std::make_unique<PathTween>(positionChannel(), std::move(points), type, resolution);
    return start(std::move(core), &t.gameObject(), duration);
}
Tween Tween::localPath(Transform& t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    auto core = std::make_unique<PathTween>(localPositionChannel(), std::move(points), type, resolution);
    return start(std::move(core), &t.gameObject(), duration);
}
Tween Tween::jump(Transform& t, const Vec3& to, float power, int jumps, float duration) {
    return start(posing(std::make_unique<JumpTween>(positionChannel(), to, power, jumps)), &t.gameObject(), duration);
}
Tween Tween::localJump(Transform& t, const Vec3& to, float power, int jumps, float duration) {
    return start(posing(std::make_unique<JumpTween>(localPositionChannel(), to, power, jumps)), &t.gameObject(),
                 duration);
}

// --- Colours and values ----------------------------------------------------------------

Tween Tween::color(Object* link, std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                   float duration) {
    return Tween::to<Color>(link, std::move(get), std::move(set), to, duration, "colour");
}

Tween Tween::value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = std::make_unique<PropertyTween<float>>(
        "value", nullptr, [onValue = std::move(onValue)](Object*, const float& v) { if (onValue) onValue(v); }, to);
    core->setStart(from);
    return start(std::move(core), nullptr, duration);
}

Tween Tween::value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> onValue) {
    auto core = std::make_unique<PropertyTween<Vec3>>(
        "value", nullptr, [onValue = std::move(onValue)](Object*, const Vec3& v) { if (onValue) onValue(v); }, to);
    core->setStart(from);
    return start(std::move(core), nullptr, duration);
}

Tween Tween::delayedCall(float seconds, std::function<void()> call) {
    auto core = std::make_unique<PropertyTween<float>>("delayed call", nullptr, nullptr, 1.0f);
    core->setStart(0.0f);
    Tween tween = start(std::move(core), nullptr, seconds);
    tween.onComplete(std::move(call));
    return tween;
}

// --- Kill and queries ------------------------------------------------------------------

int Tween::kill(const Object& target, bool complete) {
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
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* c = core()) {
        c->wrote = false;
        c->ease = ease;
        c->curve.reset();
        if (std::isfinite(overshootOrAmplitude)) {
            c->easeParams.overshoot = overshootOrAmplitude;
            c->easeParams.amplitude = overshootOrAmplitude;
        }
        c->easeParams.period = std::isfinite(period) ? period : 0.0f;
    }
    return *this;
}

Tween& Tween::setEase(const AnimationCurve& curve) {
    if (TweenCore* c = core()) {
        c->wrote = false;
        c->curve = std::make_shared<const AnimationCurve>(curve);
    }
    return *this;
}

Tween& Tween::setDelay(float seconds, bool everyLoop) {
    if (TweenCore* c = core()) {
        const float delay = safeDuration(seconds);
        if (!c->begun) c->delayLeft = delay;
        c->delay = delay;
        c->delayEveryLoop = everyLoop;
    }
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (TweenCore* c = core()) {
        c->wrote = false;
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
        if (!c->begun) c->relative = relative;
    }
    return *this;
}

Tween& Tween::setLink(Object& owner) {
    if (TweenCore* c = core()) {
        // Unlinked tweens ignore the target argument, so linking them only adds the life check.
        c->linked = true;
        c->link = &owner;
    }
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    if (TweenCore* c = core()) c->setCallbacks().onStart = std::move(callback);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> callback) {
    if (TweenCore* c = core()) c->setCallbacks().onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::onStepComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->setCallbacks().onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->setCallbacks().onComplete = std::move(callback);
    return *this;
}

Tween& Tween::setLookAt(const Vec3& point) {
    if (auto* p = dynamic_cast<PathTween*>(core())) p->lookAtPoint(point);
    return *this;
}
Tween& Tween::setLookAt(Transform& target) {
    if (auto* p = dynamic_cast<PathTween*>(core())) p->lookAtTransform(target.gameObject());
    return *this;
}
Tween& Tween::setOrientToPath() {
    if (auto* p = dynamic_cast<PathTween*>(core())) p->lookAhead();
    return *this;
}

// --- Control ---------------------------------------------------------------------------

void Tween::kill(bool complete) {
    TweenSystem* system = TweenSystem::existing();
    if (system != nullptr) system->kill(id_, complete);
}

void Tween::pause() {
    if (TweenCore* c = core()) c->paused = true;
}
void Tween::play() {
    if (TweenCore* c = core()) c->paused = false;
}
bool Tween::isPlaying() const {
    const TweenCore* c = core();
    return c != nullptr && !c->paused;
}
int Tween::completedLoops() const {
    const TweenCore* c = core();
    return c != nullptr ? c->completedLoops : 0;
}
float Tween::duration() const {
    const TweenCore* c = core();
    return c != nullptr ? c->duration : 0.0f;
}

}  // namespace engine
