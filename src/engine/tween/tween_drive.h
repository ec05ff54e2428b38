#pragma once

#include "engine/core/game_object.h"
#include "engine/tween/tween_core.h"

namespace engine {

// The transform drives of the tween step: reading a tween's start and writing its pose
// straight from the values in its core, with no call through a driver.
namespace tween_drive {

// The kind of value a drive runs through, for `Tween::from`.
enum class Value { None, Float, Vector, Rotation };
Value valueOf(TweenDrive drive);
inline bool isTransformDrive(TweenDrive drive) { return drive != TweenDrive::Nothing && drive != TweenDrive::Driver; }

// Reads the start state of whatever the core drives.
void begin(TweenCore& core, Object* target);
// Writes the state for the eased progress of one loop.
void apply(TweenCore& core, Object* target, float eased);

// Runs from `value` to the current value instead, writing `value` at once (transform
// drives whose value is of that kind).
void from(TweenCore& core, Transform& t, float value);
void from(TweenCore& core, Transform& t, const Vec3& value);
void from(TweenCore& core, Transform& t, const Quat& value);

}  // namespace tween_drive
}  // namespace engine
