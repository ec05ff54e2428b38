/*
 * Reads where a tween starts and writes its pose, choosing the transform property by the core's
 * drive. The start and end values live in the core: begin() completes them, and apply() then turns
 * an eased progress into a value and writes it through a table of small functions. from() can run
 * before begin(): it fills in both ends itself and sets `haveStart`, so begin() keeps them. Driver
 * tweens are handed on to their own object.
 */
#include "engine/tween/tween_drive.h"

#include <iterator>

#include "engine/tween/property_tween.h"
#include "engine/tween/punch_tween.h"

namespace engine::tween_drive {
namespace {

// The cast is unchecked, so the target must be a non-null GameObject.
Transform& transformOf(Object* target) { return static_cast<GameObject*>(target)->transform(); }

// The value a vector, axis or Euler drive writes.
void writeVector(TweenCore& core, Transform& t, const Vec3& v) {
    switch (core.drive) {
        case TweenDrive::Position: t.setPosition(v); return;
        case TweenDrive::LocalPosition: t.setLocalPosition(v); return;
        case TweenDrive::LocalScale: t.setLocalScale(v); return;
        case TweenDrive::EulerAngles: t.setRotation(core.euler.rotation(v)); return;
        case TweenDrive::LocalEulerAngles: t.setLocalRotation(core.euler.rotation(v)); return;
        // Only from() calls this, after checking for Value::Vector, so no other drive gets here.
        default: return;
    }
}

// Reads the whole vector and replaces one component, so the other axes keep what they hold now,
// including what another tween has just written. With axis 1 and value 5, (1, 2, 3) becomes (1, 5,
// 3).
void writeAxis(const TweenCore& core, Transform& t, float value) {
    if (core.drive == TweenDrive::PositionAxis) {
        Vec3 p = t.position();
        p[core.axis] = value;
        t.setPosition(p);
    } else {
        Vec3 p = t.localPosition();
        p[core.axis] = value;
        t.setLocalPosition(p);
    }
}

// Punches read the local property that their appliers later write.
Vec3 readVector(const TweenCore& core, const Transform& t) {
    switch (core.drive) {
        case TweenDrive::Position: return t.position();
        case TweenDrive::LocalPosition:
        case TweenDrive::PunchPosition: return t.localPosition();
        case TweenDrive::LocalScale:
        case TweenDrive::PunchScale: return t.localScale();
        case TweenDrive::EulerAngles: return t.eulerAngles();
        case TweenDrive::LocalEulerAngles:
        case TweenDrive::PunchRotation: return t.localEulerAngles();
        default: return Vec3(0.0f);
    }
}

float readAxis(const TweenCore& core, const Transform& t) {
    return (core.drive == TweenDrive::PositionAxis ? t.position() : t.localPosition())[core.axis];
}

}  // namespace

// Punches count as None: from() leaves them alone, and begin() handles them before it asks for the
// kind.
Value valueOf(TweenDrive drive) {
    switch (drive) {
        case TweenDrive::Position:
        case TweenDrive::LocalPosition:
        case TweenDrive::LocalScale:
        case TweenDrive::EulerAngles:
        case TweenDrive::LocalEulerAngles: return Value::Vector;
        case TweenDrive::PositionAxis:
        case TweenDrive::LocalPositionAxis: return Value::Float;
        case TweenDrive::Rotation:
        case TweenDrive::LocalRotation: return Value::Rotation;
        default: return Value::None;
    }
}

void begin(TweenCore& core, Object* target) {
    switch (core.drive) {
        case TweenDrive::Nothing: return;
        case TweenDrive::Driver:
            if (core.driver) core.driver->begin(core, target);
            return;
        case TweenDrive::PunchPosition:
        case TweenDrive::PunchScale:
        case TweenDrive::PunchRotation:
            // A punch swings around wherever the value stands when it begins.
            core.start = readVector(core, transformOf(target));
            // `end` holds the punch itself, not a place to arrive at, so `relative` and
            // `haveStart` play no part.
            return;
        default: break;
    }
    const Transform& t = transformOf(target);
    switch (valueOf(core.drive)) {
        case Value::Vector:
            if (!core.haveStart) core.start = readVector(core, t);
            // The start must be settled first, because a relative end is measured from it.
            if (core.relative) core.end = tween_values::offset(core.start, core.end);
            break;
        case Value::Float:
            if (!core.haveStart) core.start.x = readAxis(core, t);
            if (core.relative) core.end.x = tween_values::offset(core.start.x, core.end.x);
            break;
        case Value::Rotation:
            if (!core.haveStart) {
                core.startRotation = core.drive == TweenDrive::Rotation ? t.rotation() : t.localRotation();
            }
            if (core.relative) core.endRotation = tween_values::offset(core.startRotation, core.endRotation);
            break;
        case Value::None: break;
    }
    // From here on both ends are absolute. Clearing `relative` keeps the offset from being added a
    // second time if begin() ran again.
    core.haveStart = true;
    core.relative = false;
}

namespace {

// One small function per drive, picked from a table by the drive: the step's most frequent
// call stays a single jump, with no switch over every drive around it.
using Applier = void (*)(TweenCore&, Object*, float);

void applyNothing(TweenCore&, Object*, float) {}
void applyDriver(TweenCore& core, Object* target, float eased) {
    if (core.driver) core.driver->apply(target, eased);
}
void applyPosition(TweenCore& core, Object* target, float eased) {
    transformOf(target).setPosition(tween_values::interpolate(core.start, core.end, eased));
}
void applyLocalPosition(TweenCore& core, Object* target, float eased) {
    transformOf(target).setLocalPosition(tween_values::interpolate(core.start, core.end, eased));
}
void applyLocalScale(TweenCore& core, Object* target, float eased) {
    transformOf(target).setLocalScale(tween_values::interpolate(core.start, core.end, eased));
}
// Serves both axis drives. The value runs from start.x to end.x whichever axis is driven; with
// axis 2 it still comes from x and lands in z.
void applyAxis(TweenCore& core, Object* target, float eased) {
    writeAxis(core, transformOf(target), tween_values::interpolate(core.start.x, core.end.x, eased));
}
void applyRotation(TweenCore& core, Object* target, float eased) {
    transformOf(target).setRotation(tween_values::interpolate(core.startRotation, core.endRotation, eased));
}
void applyLocalRotation(TweenCore& core, Object* target, float eased) {
    transformOf(target).setLocalRotation(tween_values::interpolate(core.startRotation, core.endRotation, eased));
}
// Blends the angles and converts afterwards. From 0 to 360 degrees this passes through the whole
// turn, while blending the two rotations would find equal orientations and not move.
void applyEulerAngles(TweenCore& core, Object* target, float eased) {
    transformOf(target).setRotation(core.euler.rotation(tween_values::interpolate(core.start, core.end, eased)));
}
void applyLocalEulerAngles(TweenCore& core, Object* target, float eased) {
    transformOf(target).setLocalRotation(core.euler.rotation(tween_values::interpolate(core.start, core.end, eased)));
}
// Adds the swing to the stored start, not to the current value, so offsets don't pile up from step
// to step.
Vec3 punchedAt(const TweenCore& core, float eased) {
    return core.start + punchOffset(core.end, core.vibrato, core.elasticity, eased);
}
void applyPunchPosition(TweenCore& core, Object* target, float eased) {
    transformOf(target).setLocalPosition(punchedAt(core, eased));
}
void applyPunchScale(TweenCore& core, Object* target, float eased) {
    transformOf(target).setLocalScale(punchedAt(core, eased));
}
void applyPunchRotation(TweenCore& core, Object* target, float eased) {
    transformOf(target).setLocalRotation(core.euler.rotation(punchedAt(core, eased)));
}

// In the order of TweenDrive.
constexpr Applier Appliers[] = {
    applyNothing,       applyDriver,           applyPosition,      applyLocalPosition, applyLocalScale,
    applyAxis,          applyAxis,             applyRotation,      applyLocalRotation, applyEulerAngles,
    applyLocalEulerAngles, applyPunchPosition, applyPunchScale,    applyPunchRotation,
};
// PunchRotation must stay the last drive: its index 13 plus one matches the 14 entries. This
// checks the count only; two entries in the wrong order would still compile.
static_assert(std::size(Appliers) == static_cast<std::size_t>(TweenDrive::PunchRotation) + 1,
              "one applier for each drive");

}  // namespace

void apply(TweenCore& core, Object* target, float eased) {
    Appliers[static_cast<std::size_t>(core.drive)](core, target, eased);
}

// The current value must be read before the write below replaces it. With y at 2, from(5) gives
// start.x 5 and end.x 2, and y becomes 5 at once, even while a delay is still running.
void from(TweenCore& core, Transform& t, float value) {
    if (valueOf(core.drive) != Value::Float) return;
    core.end.x = readAxis(core, t);
    core.relative = false;
    core.start.x = value;
    core.haveStart = true;
    writeAxis(core, t, value);
}

// Any end set earlier is replaced by the current value, so `relative` has to be cleared or begin()
// would offset it.
void from(TweenCore& core, Transform& t, const Vec3& value) {
    if (valueOf(core.drive) != Value::Vector) return;
    core.end = readVector(core, t);
    core.relative = false;
    core.start = value;
    core.haveStart = true;
    writeVector(core, t, value);
}

// Reads and writes in the same space, world for Rotation and local otherwise. A drive of another
// kind is left untouched.
void from(TweenCore& core, Transform& t, const Quat& value) {
    if (valueOf(core.drive) != Value::Rotation) return;
    core.endRotation = core.drive == TweenDrive::Rotation ? t.rotation() : t.localRotation();
    core.relative = false;
    core.startRotation = value;
    core.haveStart = true;
    if (core.drive == TweenDrive::Rotation) {
        t.setRotation(value);
    } else {
        t.setLocalRotation(value);
    }
}

}  // namespace engine::tween_drive
