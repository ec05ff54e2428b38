#pragma once

#include "engine/core/math.h"

// Where the wheel's parts stand. The wheel turns about its x axis; its rim points are
// given by their angle about that axis from the point nearest the camera, in the wheel's
// own frame. A point at rim angle psi is in front of the camera when the wheel stands at
// -psi, so with the wheel at 14.4 L - 36 the slot of level L, at rim angle 36 - 14.4 L
// (slot s at 21.6 - 14.4 s), always comes to the front, and the next levels' slots stand
// above it.
namespace map::wheel {

inline constexpr float kDegreesPerLevel = 14.4f;
inline constexpr int kSlotCount = 25;
inline constexpr float kScrollOffset = 36.0f;  // the wheel's angle is 14.4 L - 36 while scrolling
inline constexpr float kRadius = 10.0f;        // of the rim's outer face
inline constexpr float kSlotLift = 0.25f;      // slots stand this far out of the rim
inline constexpr float kRimWidth = 4.2f;       // across the wheel (along x)
// The two halves meet at these rim angles: the first half spans -80 to 80 degrees, the
// second the rest, so each is out of view whenever the map exchanges it.
inline constexpr float kFirstHalfFrom = -80.0f;
inline constexpr float kFirstHalfTo = 80.0f;

// The wheel's angle (degrees about x) at which level `level` is in front while scrolling.
float angleForLevel(int level);
// The rim angle of slot `slot` (0 to 24).
float slotRimAngle(int slot);
// The turn of a point at rim angle `degrees` (about x, facing out of the rim).
engine::Quat rimTurn(float degrees);
// The turn of a face standing on the rim at `degrees`: its -z looks out of the rim and its x
// runs to the camera's right (texts read the right way round).
engine::Quat faceTurn(float degrees);
// A rim point at `degrees`, `outward` units out from the rim's face, in the wheel's frame.
engine::Vec3 rimPoint(float degrees, float outward = 0.0f);

}  // namespace map::wheel
