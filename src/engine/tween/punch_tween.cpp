/*
 * Produces offsets that swing around a rest value, by formula for a punch and from a random table
 * for a shake. punchOffset depends on its arguments alone. ShakeTween::begin draws all its random
 * offsets in advance and apply only interpolates between them, so equal progress gives equal
 * positions until the next begin.
 */
#include "engine/tween/punch_tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int MaxShakeKicks = 10000;

Vec3 randomUnitVector() {
    // Rejection sampling in the unit ball, bounded; the last resort is the x axis.
    for (int i = 0; i < 32; ++i) {
        const Vec3 v(Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f));
        const float len = glm::length(v);
        // Dropping points outside the ball keeps the cube's corners from being favoured; the lower
        // limit avoids dividing by a tiny length.
        if (len > 0.05f && len <= 1.0f) return v / len;
    }
    return Vec3(1, 0, 0);
}

// Turns `dir` by `degrees` about a random axis across it.
Vec3 turnAway(const Vec3& dir, float degrees) {
    Vec3 axis = glm::cross(dir, randomUnitVector());
    const float len = glm::length(axis);
    // A random vector nearly parallel to dir gives no usable axis, so dir stays unturned.
    if (!(len > 1e-4f)) return dir;
    axis /= len;
    return glm::angleAxis(degrees * DegToRad, axis) * dir;
}

}  // namespace

int punchVibrato(int vibrato) { return std::max(1, vibrato); }

float punchElasticity(float elasticity) { return std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f; }

// vibrato counts half swings, and elasticity scales those that go backwards. With vibrato 2,
// elasticity 0.5 and t = 0.75 the wave is -1, giving -0.125 of the punch.
Vec3 punchOffset(const Vec3& punch, int vibrato, float elasticity, float t) {
    if (!(t > 0.0f) || t >= 1.0f) return Vec3(0.0f);
    const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    const float swing = wave >= 0.0f ? wave : wave * elasticity;
    return punch * ((1.0f - t) * swing);
}

ShakeTween::ShakeTween(Vec3Channel channel, const Vec3& strength, int vibrato, float randomness, bool fadeOut)
    : channel_(std::move(channel)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f),
      fadeOut_(fadeOut) {}

void ShakeTween::begin(TweenCore& core, Object* target) {
    start_ = channel_.get(target);
    // Kicks scale with duration: vibrato 10 over 0.25 gives 2.5, rounded up to 3.
    const double wanted = std::ceil(static_cast<double>(vibrato_) * std::max(0.0f, core.duration));
    const int kicks = std::clamp(std::isfinite(wanted) ? static_cast<int>(wanted) : 1, 1, MaxShakeKicks);
    // The loop below leaves the first and last entries at zero, so the shake starts and ends at
    // start_ even without fading. A single kick means no movement.
    offsets_.assign(static_cast<std::size_t>(kicks) + 1, Vec3(0.0f));
    Vec3 dir = randomUnitVector();
    for (int i = 1; i < kicks; ++i) {
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(kicks) : 1.0f;
        // Each kick goes back across the start, turned by up to `randomness` degrees.
        dir = turnAway(-dir, Random::range(-randomness_, randomness_));
        offsets_[static_cast<std::size_t>(i)] = dir * strength_ * fade;
    }
}

void ShakeTween::apply(Object* target, float eased) {
    // An empty table means begin has not run.
    if (offsets_.size() < 2) {
        channel_.set(target, start_);
        return;
    }
    const float segments = static_cast<float>(offsets_.size() - 1);
    const float x = std::clamp(eased, 0.0f, 1.0f) * segments;
    // Capped so that i + 1 stays valid: at eased 1 with 4 segments, i is 3 and frac is 1.
    const auto i = std::min(static_cast<std::size_t>(x), offsets_.size() - 2);
    const float frac = x - static_cast<float>(i);
    const Vec3 offset = offsets_[i] + (offsets_[i + 1] - offsets_[i]) * frac;
    channel_.set(target, start_ + offset);
}

}  // namespace engine
