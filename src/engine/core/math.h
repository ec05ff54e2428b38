#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The engine's frame is left-handed with Y up and Z forward; a positive yaw turns
// clockwise seen from above. Only the renderer's projection deals with handedness:
// all numbers here follow that convention directly.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color clear() { return {0, 0, 0, 0}; }
};

Color lerp(const Color& a, const Color& b, float t);

constexpr float DegToRad = 0.017453292519943295f;
constexpr float RadToDeg = 57.29577951308232f;

// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw).
Quat quatFromEuler(const Vec3& degrees);
// Inverse of quatFromEuler, each angle normalised to [0, 360).
Vec3 eulerFromQuat(const Quat& q);
float normalizeAngle(float degrees);  // to [0, 360)
// Signed shortest difference from a to b in (-180, 180].
float deltaAngle(float a, float b);

// Rounds half to even (banker's rounding), as the game's counters expect.
double roundHalfEven(double value);
// Float to int that never overflows or takes a non-finite value: such values give `fallback`.
int safeFloorToInt(double value, int fallback = 0);
int safeRoundToInt(double value, int fallback = 0);

}  // namespace engine
