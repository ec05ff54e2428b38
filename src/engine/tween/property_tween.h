#pragma once

#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace tween_values {
inline float interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 interpolate(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
inline Vec3 interpolate(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline Color interpolate(const Color& a, const Color& b, float t) { return lerp(a, b, t); }
// The short way round; eases that overshoot carry on past the end rotation.
inline Quat interpolate(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }

inline float offset(float start, float by) { return start + by; }
inline Vec2 offset(const Vec2& start, const Vec2& by) { return start + by; }
inline Vec3 offset(const Vec3& start, const Vec3& by) { return start + by; }
inline Color offset(const Color& s, const Color& by) { return {s.r + by.r, s.g + by.g, s.b + by.b, s.a + by.a}; }
inline Quat offset(const Quat& start, const Quat& by) { return start * by; }
}  // namespace tween_values

// Drives one value of type V (float, Vec2, Vec3, Color or Quat) from its start to an end
// value through a getter and a setter: colour, fade, rectangle, fill and plain value
// tweens are all this.
template <class V>
class PropertyTween final : public TweenDriver {
public:
    using Getter = std::function<V(Object*)>;
    using Setter = std::function<void(Object*, const V&)>;

    PropertyTween(Getter getter, Setter setter, V end)
        : get_(std::move(getter)), set_(std::move(setter)), end_(std::move(end)) {}

    // A tween whose start value is given rather than read (plain value tweens).
    void setStart(const V& start) {
        start_ = start;
        haveStart_ = true;
    }

    // Runs from `value` to the current value instead, writing `value` at once.
    void setFrom(TweenCore& core, Object* target, const V& value) {
        if (get_) end_ = get_(target);
        core.relative = false;
        setStart(value);
        if (set_) set_(target, value);
    }

    void begin(TweenCore& core, Object* target) override {
        if (!haveStart_) {
            if (get_) start_ = get_(target);
            haveStart_ = true;
        }
        if (core.relative) {
            end_ = tween_values::offset(start_, end_);
            core.relative = false;
        }
    }

    void apply(Object* target, float eased) override {
        if (set_) set_(target, tween_values::interpolate(start_, end_, eased));
    }

    const V& startValue() const { return start_; }
    const V& endValue() const { return end_; }

private:
    Getter get_;
    Setter set_;
    V start_{};
    V end_;
    bool haveStart_ = false;
};

}  // namespace engine
