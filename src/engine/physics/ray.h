#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

// A half line; the direction is kept unit length (a zero direction reads as forward).
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(d) {
        const float len = glm::length(d);
        direction = (len > 1e-12f && std::isfinite(len)) ? d / len : Vec3(0, 0, 1);
    }
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
