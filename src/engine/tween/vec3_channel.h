#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

// Read and write access to one vector of a target (a position, a scale, Euler angles).
struct Vec3Channel {
    std::function<Vec3(Object*)> get;
    std::function<void(Object*, const Vec3&)> set;
};

}  // namespace engine
