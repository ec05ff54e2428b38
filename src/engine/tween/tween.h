#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/tween_drive.h"
#include "engine/tween/tween_system.h"

namespace engine {

enum class RotateMode {
    Shortest,   // the short way round to the end rotation
    FullAngle,  // through the whole Euler angle given: 360 is one full turn
};

// Anything with a colour: images, texts, renderer materials.
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, const Color& c) {
    { t.color() } -> std::convertible_to<Color>;
    t.setColor(c);
};
// Anything with an opacity of its own: canvas groups.
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.setAlpha(a);
};

// Interface rectangles: an anchored position and a size of their own.
template <class T>
concept AnchoredTarget = std::derived_from<T, Object> && requires(T& t, const Vec2& v) {
    { t.anchoredPosition() } -> std::convertible_to<Vec2>;
    t.setAnchoredPosition(v);
};
template <class T>
concept SizedTarget = std::derived_from<T, Object> && requires(T& t, const Vec2& v) {
    { t.sizeDelta() } -> std::convertible_to<Vec2>;
    t.setSizeDelta(v);
};
// Filled images.
template <class T>
concept FillTarget = std::derived_from<T, Object> && requires(T& t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.setFillAmount(f);
};

// A handle to one tween, and the factories that start them. Every factory starts the
// tween at once (it begins at the next frame step, after its delay, from the value the
// target has then) and returns a handle whose setters chain:
//
//     Tween::move(block.transform(), floor, 0.3f).setEase(Ease::InQuart).onComplete([h] { ... });
//
// A tween holds its target by handle and ends quietly, without callbacks, once the
// target is destroyed. A handle to a finished or killed tween is inert.
class Tween final {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    // --- Transforms -------------------------------------------------------------------
    static Tween move(Transform& t, const Vec3& to, float duration);
    static Tween moveX(Transform& t, float to, float duration);
    static Tween moveY(Transform& t, float to, float duration);
    static Tween moveZ(Transform& t, float to, float duration);
    static Tween localMove(Transform& t, const Vec3& to, float duration);
    static Tween localMoveX(Transform& t, float to, float duration);
    static Tween localMoveY(Transform& t, float to, float duration);
    static Tween localMoveZ(Transform& t, float to, float duration);
    static Tween scale(Transform& t, const Vec3& to, float duration);
    static Tween scale(Transform& t, float uniform, float duration);
    static Tween rotate(Transform& t, const Vec3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween localRotate(Transform& t, const Vec3& eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // Punches swing around the current value and end where they began (local values).
    static Tween punchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween punchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween punchRotation(Transform& t, const Vec3& punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // Shakes jitter around the current value and end where they began (local values).
    static Tween shakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween shakeRotation(Transform& t, float duration, const Vec3& strengthDegrees, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween shakeScale(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    // Along a path from the current position through `points` (world or local). To start on
    // the first point without a lead-in, place the transform there and pass the others.
    static Tween path(Transform& t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                      int resolution = 10);
    static Tween localPath(Transform& t, std::vector<Vec3> points, float duration,
                           PathType type = PathType::Linear, int resolution = 10);
    static Tween jump(Transform& t, const Vec3& to, float power, int jumps, float duration);
    static Tween localJump(Transform& t, const Vec3& to, float power, int jumps, float duration);

    // --- Colours, opacity and values ----------------------------------------------------
    // The target is the tween's link, handed to each step once it has been looked up.
    template <ColorTarget T>
    static Tween color(T& target, const Color& to, float duration) {
        return onTarget<Color>(
            target, [](T& t) { return Color(t.color()); }, [](T& t, const Color& c) { t.setColor(c); }, to, duration,
            "colour");
    }
    // The colour's alpha, or the target's own opacity where it has one.
    template <AlphaTarget T>
    static Tween fade(T& target, float alpha, float duration) {
        return onTarget<float>(
            target, [](T& t) { return float(t.alpha()); }, [](T& t, const float& a) { t.setAlpha(a); }, alpha,
            duration, "fade");
    }
    template <ColorTarget T>
        requires(!AlphaTarget<T>)
    static Tween fade(T& target, float alpha, float duration) {
        return onTarget<float>(
            target, [](T& t) { return Color(t.color()).a; },
            [](T& t, const float& a) {
                Color c = t.color();
                c.a = a;
                t.setColor(c);
            },
            alpha, duration, "fade");
    }
    template <AnchoredTarget T>
    static Tween anchorMove(T& target, const Vec2& to, float duration) {
        return onTarget<Vec2>(
            target, [](T& t) { return Vec2(t.anchoredPosition()); },
            [](T& t, const Vec2& p) { t.setAnchoredPosition(p); }, to, duration, "anchor move");
    }
    template <SizedTarget T>
    static Tween sizeDelta(T& target, const Vec2& to, float duration) {
        return onTarget<Vec2>(
            target, [](T& t) { return Vec2(t.sizeDelta()); }, [](T& t, const Vec2& v) { t.setSizeDelta(v); }, to,
            duration, "size");
    }
    template <FillTarget T>
    static Tween fillAmount(T& target, float to, float duration) {
        return onTarget<float>(
            target, [](T& t) { return float(t.fillAmount()); }, [](T& t, const float& f) { t.setFillAmount(f); }, to,
            duration, "fill");
    }
    // Colour through accessors, for targets whose colour lives elsewhere (a material).
    // `link` is the object the tween belongs to: it ends when that object goes.
    static Tween color(Object* link, std::function<Color()> get, std::function<void(const Color&)> set,
                       const Color& to, float duration);
    // Any float, vector or colour through accessors (a widget's anchored position, say).
    template <class V>
    static Tween to(Object* link, std::function<V()> get, std::function<void(const V&)> set, const V& end,
                    float duration, const char* kind = "value") {
        auto driver = std::make_unique<PropertyTween<V>>(
            [get = std::move(get)](Object*) { return get ? get() : V{}; },
            [set = std::move(set)](Object*, const V& v) { if (set) set(v); }, end);
        return start(driven(std::move(driver), kind), link, duration);
    }
    // A plain value from `from` to `to`, handed to `onValue` every step. It belongs to no
    // object: link it (setLink) to the one whose state it changes, so it ends with it.
    static Tween value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> onValue);
    // Does nothing for `duration`, then completes: a timer for callbacks.
    static Tween delayedCall(float seconds, std::function<void()> call);

    // --- Kill and queries -------------------------------------------------------------
    // Ends every tween on the target; `complete` brings each to its end state and fires
    // its completion first. Returns how many were ended.
    static int kill(const Object& target, bool complete = false);
    static int kill(const Transform& target, bool complete = false) { return kill(target.gameObject(), complete); }
    static int killAll(bool complete = false);
    static bool isTweening(const Object& target);
    static bool isTweening(const Transform& target) { return isTweening(target.gameObject()); }
    static int tweeningCount(const Object& target);
    static int activeCount();

    // --- Settings (chainable) ---------------------------------------------------------
    // `overshootOrAmplitude` is the overshoot of the Back eases and the amplitude of the
    // Elastic ones; `period` the period of the Elastic ones (0: their usual one).
    Tween& setEase(Ease ease);
    Tween& setEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    Tween& setEase(const AnimationCurve& curve);
    Tween& setDelay(float seconds, bool everyLoop = false);
    // -1 loops for ever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time, unaffected by the time scale.
    Tween& setUnscaled(bool unscaled = true);
    // The end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    // Ends with `owner` (and is killed with it by kill(owner)).
    Tween& setLink(Object& owner);
    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onStepComplete(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);
    // Path tweens: keep facing a point, a transform, or the way ahead.
    Tween& setLookAt(const Vec3& point);
    Tween& setLookAt(Transform& target);
    Tween& setOrientToPath();
    // Runs from `value` to the current value instead, writing `value` at once.
    template <class V>
    Tween& from(const V& value);

    // --- Control ----------------------------------------------------------------------
    void kill(bool complete = false);
    void complete() { kill(true); }
    void pause();
    void play();
    bool isActive() const { return core() != nullptr; }
    bool isPlaying() const;
    int completedLoops() const;
    float duration() const;
    TweenId id() const { return id_; }
    explicit operator bool() const { return isActive(); }

private:
    static Tween start(TweenCore core, Object* link, float duration);
    static TweenCore driven(std::unique_ptr<TweenDriver> driver, const char* kind);
    // A value of `target` read and written through accessors of T; the tween is linked to
    // the target, so a step reaches it through the one handle lookup the step makes.
    template <class V, class T, class Get, class Set>
    static Tween onTarget(T& target, Get get, Set set, const V& end, float duration, const char* kind) {
        auto driver = std::make_unique<PropertyTween<V>>(
            [get](Object* o) { return o != nullptr ? V(get(*static_cast<T*>(o))) : V{}; },
            [set](Object* o, const V& v) {
                if (o != nullptr) set(*static_cast<T*>(o), v);
            },
            end);
        return start(driven(std::move(driver), kind), &target, duration);
    }
    TweenCore* core() const;

    TweenId id_;
};

template <class V>
Tween& Tween::from(const V& value) {
    TweenCore* c = core();
    if (c == nullptr) return *this;
    Object* target = nullptr;
    if (!c->reach(target)) return *this;
    c->wrote = false;
    if (tween_drive::isTransformDrive(c->drive)) {
        if (target == nullptr) return *this;
        Transform& t = static_cast<GameObject*>(target)->transform();
        const tween_drive::Value kind = tween_drive::valueOf(c->drive);
        // As for the other tweens: a value of the drive's own kind, or a number for all of a vector.
        if constexpr (std::is_same_v<V, Vec3> || std::is_same_v<V, Quat>) {
            tween_drive::from(*c, t, value);
        } else if constexpr (std::is_arithmetic_v<V>) {
            if (std::is_same_v<V, float> && kind == tween_drive::Value::Float) {
                tween_drive::from(*c, t, static_cast<float>(value));
            } else if (kind == tween_drive::Value::Vector) {
                tween_drive::from(*c, t, Vec3(static_cast<float>(value)));
            }
        }
        return *this;
    }
    if (auto* typed = dynamic_cast<PropertyTween<V>*>(c->driver.get())) {
        typed->setFrom(*c, target, value);
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (auto* vec = dynamic_cast<PropertyTween<Vec3>*>(c->driver.get())) {
            vec->setFrom(*c, target, Vec3(static_cast<float>(value)));
        }
    }
    return *this;
}

}  // namespace engine
