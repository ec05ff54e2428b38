#pragma once

#include "engine/core/math.h"

namespace engine {

// Turns Euler angles into a rotation for a tween that writes them every step, keeping
// the quaternion of each axis whose angle did not change since the last step: a tween
// turning about one axis pays for that axis only. Gives exactly quatFromEuler's result.
class EulerRotationCache final {
public:
    Quat rotation(const Vec3& degrees) {
        for (int axis = 0; axis < 3; ++axis) {
            if (valid_ && degrees[axis] == angles_[axis]) continue;
            const Vec3 unit(axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f);
            axes_[axis] = glm::angleAxis(degrees[axis] * DegToRad, unit);
            angles_[axis] = degrees[axis];
        }
        valid_ = true;
        return axes_[1] * axes_[0] * axes_[2];  // as quatFromEuler: yaw, pitch, roll
    }

private:
    Vec3 angles_{0.0f};
    Quat axes_[3];
    bool valid_ = false;
};

}  // namespace engine
