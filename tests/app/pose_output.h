#pragma once

// Reads a `pose NAME` line of a script's output back.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace app_tests {

// The world rotation the line "pose NAME = position …, rotation …, scale …" gives.
inline std::optional<engine::Quat> poseRotation(const std::string& out, const std::string& name) {
    const std::string head = "pose " + name + " = ";
    const auto at = out.find(head);
    if (at == std::string::npos) return std::nullopt;
    float p[3], e[3], s[3];
    if (std::sscanf(out.c_str() + at + head.size(), "position %f %f %f, rotation %f %f %f, scale %f %f %f", &p[0], &p[1],
                    &p[2], &e[0], &e[1], &e[2], &s[0], &s[1], &s[2]) != 9) {
        return std::nullopt;
    }
    return engine::quatFromEuler({e[0], e[1], e[2]});
}

// Whether that rotation is a turn of `degrees` about x, compared as rotations.
inline bool turnedAboutX(const std::optional<engine::Quat>& rotation, float degrees) {
    return rotation && std::fabs(glm::dot(*rotation, engine::quatFromEuler({degrees, 0.0f, 0.0f}))) > 1.0f - 1e-5f;
}

}  // namespace app_tests
