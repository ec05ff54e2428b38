#include "map/wheel_geometry.h"

namespace map::wheel {

float angleForLevel(int level) { return kDegreesPerLevel * static_cast<float>(level) - kScrollOffset; }

float slotRimAngle(int slot) { return kScrollOffset - kDegreesPerLevel * static_cast<float>(slot + 1); }

engine::Quat rimTurn(float degrees) { return engine::quatFromEuler(engine::Vec3(degrees, 0.0f, 0.0f)); }

engine::Quat faceTurn(float degrees) { return rimTurn(degrees) * engine::quatFromEuler(engine::Vec3(0.0f, 180.0f, 0.0f)); }

// The front of the rim faces the camera, which looks down -z from the +z side.
engine::Vec3 rimPoint(float degrees, float outward) {
    return rimTurn(degrees) * engine::Vec3(0.0f, 0.0f, kRadius + outward);
}

}  // namespace map::wheel
