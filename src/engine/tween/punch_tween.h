#pragma once

#include <vector>

#include "engine/tween/tween_core.h"
#include "engine/tween/vec3_channel.h"

namespace engine {

// Swings a vector around its start value by `punch`: `vibrato` swings over the
// duration, dying away, the back-swings scaled by `elasticity` (0: none, 1: full).
// Always ends exactly at the start value.
class PunchTween final : public TweenCore {
public:
    PunchTween(const char* kind, Vec3Channel channel, const Vec3& punch, int vibrato, float elasticity);

    void begin(Object* target) override;
    void apply(Object* target, float eased, float t) override;
    const char* kind() const override { return kind_; }

    // The offset from the start at progress t, for tests and the shake of other values.
    Vec3 offsetAt(float t) const;

private:
    const char* kind_;
    Vec3Channel channel_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 start_{0.0f};
};

// Shakes a vector around its start value: `vibrato` random kicks per second within
// `strength` per axis, each turning away from the last by up to `randomness` degrees,
// fading out towards the end when asked. Always ends exactly at the start value.
class ShakeTween final : public TweenCore {
public:
    ShakeTween(const char* kind, Vec3Channel channel, const Vec3& strength, int vibrato, float randomness,
               bool fadeOut);

    void begin(Object* target) override;
    void apply(Object* target, float eased, float t) override;
    const char* kind() const override { return kind_; }

    const std::vector<Vec3>& offsets() const { return offsets_; }

private:
    const char* kind_;
    Vec3Channel channel_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vec3 start_{0.0f};
    std::vector<Vec3> offsets_;  // kick targets, first and last zero
};

}  // namespace engine
