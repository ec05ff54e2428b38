#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

// Turns Euler angles into a rotation for a tween that writes them every step, keeping
// the quaternion of each axis whose angle did not change since the last step: a tween
// turning about one axis pays for that axis only. Gives quatFromEuler's result (but for
// the sign of a zero component).
class EulerRotationCache final {
public:
    Quat rotation(const Vec3& degrees) {
        if (!valid_ || degrees.x != angles_.x) axes_[0] = about(angles_.x = degrees.x, 0);
        if (!valid_ || degrees.y != angles_.y) axes_[1] = about(angles_.y = degrees.y, 1);
        if (!valid_ || degrees.z != angles_.z) axes_[2] = about(angles_.z = degrees.z, 2);
        valid_ = true;
        // As quatFromEuler: yaw, pitch, roll. An axis at zero is the identity and is left
        // out of the product (most tweens turn about one axis).
        Quat q = axes_[1];
        if (angles_.x != 0.0f) q = q * axes_[0];
        if (angles_.z != 0.0f) q = q * axes_[2];
        return q;
    }

private:
    // glm::angleAxis about one unit axis, with its zero components left zero.
    static Quat about(float degrees, int axis) {
        const float half = degrees * DegToRad * 0.5f;
        const float s = std::sin(half);
        const float c = std::cos(half);
        if (axis == 0) return Quat(c, s, 0.0f, 0.0f);
        if (axis == 1) return Quat(c, 0.0f, s, 0.0f);
        return Quat(c, 0.0f, 0.0f, s);
    }

    Vec3 angles_{0.0f};
    Quat axes_[3];
    bool valid_ = false;
};

}  // namespace engine
