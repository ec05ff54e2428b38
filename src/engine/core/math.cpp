/*
 * Stateless helpers for colours, angles and rounding to int. eulerFromQuat() takes apart the
 * rotation that quatFromEuler() composes and wraps its results with normalizeAngle(), while
 * safeRoundToInt() builds on roundHalfEven().
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace engine {

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat quatFromEuler(const Vec3& degrees) {
    const Quat qx = glm::angleAxis(degrees.x * DegToRad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(degrees.y * DegToRad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(degrees.z * DegToRad, Vec3(0, 0, 1));
    // A quaternion product applies its right-hand factor first, so Z turns first. eulerFromQuat()
    // reads matrix entries that hold for this order only, so the two must change together.
    return qy * qx * qz;
}

Vec3 eulerFromQuat(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    auto at = [&m](int row, int col) { return m[col][row]; };
    // In the matrix of Y*X*Z, row 1, column 2 is -sin(x). Rounding can push it just past 1, where
    // asin() would give NaN, hence the clamp.
    const float sinX = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Beyond about 89.2 degrees of pitch cos(x) nears zero, and both atan2() calls would work on
    // noise.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {normalizeAngle(x * RadToDeg), normalizeAngle(y * RadToDeg), normalizeAngle(z * RadToDeg)};
}

float normalizeAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    float a = std::fmod(degrees, 360.0f);
    // fmod() keeps the sign: -90 becomes 270. A tiny negative such as -0.000001 rounds to exactly
    // 360 when added, which the next line brings back to 0.
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    // Round away float dust such as 359.99997 for a whole turn.
    if (std::abs(a - 360.0f) < 1e-4f || std::abs(a) < 1e-4f) return 0.0f;
    return a;
}

float deltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    // From 350 to 10 the remainder is -340, which becomes 20; exactly -180 becomes 180.
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

int safeFloorToInt(double value, int fallback) {
    if (!std::isfinite(value)) return fallback;
    const double f = std::floor(value);
    // Casting an out-of-range double to int is undefined, so the limits are tested first; double
    // holds both exactly.
    if (f < std::numeric_limits<int>::min() || f > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(f);
}

int safeRoundToInt(double value, int fallback) {
    if (!std::isfinite(value)) return fallback;
    const double r = roundHalfEven(value);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(r);
}

}  // namespace engine
