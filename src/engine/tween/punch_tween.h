#pragma once

#include <vector>

#include "engine/tween/tween_core.h"
#include "engine/tween/vec3_channel.h"

namespace engine {

// A punch swings a vector around its start value by `punch`: `vibrato` swings over the
// duration, dying away, the back-swings scaled by `elasticity` (0: none, 1: full). This
// is its offset from the start at progress t; it is zero at both ends, so a punch always
// ends exactly at the start value.
Vec3 punchOffset(const Vec3& punch, int vibrato, float elasticity, float t);
// The punch settings as a punch tween keeps them.
int punchVibrato(int vibrato);
float punchElasticity(float elasticity);

// Shakes a vector around its start value: `vibrato` random kicks per second within
// `strength` per axis, each turning away from the last by up to `randomness` degrees,
// fading out towards the end when asked. Always ends exactly at the start value.
class ShakeTween final : public TweenDriver {
public:
    ShakeTween(Vec3Channel channel, const Vec3& strength, int vibrato, float randomness, bool fadeOut);

    void begin(TweenCore& core, Object* target) override;
    void apply(Object* target, float eased) override;

    const std::vector<Vec3>& offsets() const { return offsets_; }

private:
    Vec3Channel channel_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vec3 start_{0.0f};
    std::vector<Vec3> offsets_;  // kick targets, first and last zero
};

}  // namespace engine
