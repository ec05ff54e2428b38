#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace shell::menus {

// A point `maxStep` units closer to `target` (there, when nearer than that).
inline engine::Vec3 moveTowards(const engine::Vec3& from, const engine::Vec3& target, float maxStep) {
    const engine::Vec3 delta = target - from;
    const float distance = glm::length(delta);
    if (!(distance > maxStep) || !(distance > 0.0f)) return target;
    return from + delta * (maxStep / distance);
}

// The sliding panels' speed, in units per second.
inline constexpr float kSlideSpeed = 2000.0f;

// The one-shot of a menu clip at the main camera, at volume 1.
void playAtMainCamera(const engine::AudioClip& clip);

}  // namespace shell::menus
