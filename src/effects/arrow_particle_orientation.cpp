/*
 * Each call overwrites the object's local rotation with a fixed turn about z, so calls do not add
 * up and the last one wins: 0 degrees keeps the template's direction and 90 turns it to point up.
 */
#include "effects/arrow_particle_orientation.h"

#include "engine/core/transform.h"

namespace effects {

void ArrowParticleOrientation::arrowLeft() {
    transform().setLocalRotation(engine::quatFromEuler(engine::Vec3(0.0f, 0.0f, 180.0f)));
}

void ArrowParticleOrientation::arrowRight() {
    transform().setLocalRotation(engine::quatFromEuler(engine::Vec3(0.0f, 0.0f, 0.0f)));
}

void ArrowParticleOrientation::arrowTop() {
    transform().setLocalRotation(engine::quatFromEuler(engine::Vec3(0.0f, 0.0f, 90.0f)));
}

void ArrowParticleOrientation::arrowDown() {
    transform().setLocalRotation(engine::quatFromEuler(engine::Vec3(0.0f, 0.0f, -90.0f)));
}

}  // namespace effects
