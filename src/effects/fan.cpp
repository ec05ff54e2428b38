/*
 * Turns the object each frame at a base speed plus `extraSpeed`, which a single routine raises and
 * lowers in steps.
 */
#include "effects/fan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace effects {

void Fan::update() {
    transform().rotate(engine::Vec3(0.0f, 0.0f, (kBaseSpeed + extraSpeed) * engine::Time::deltaTime()));
}

void Fan::speedUPFan(float maxSpeed) {
    // Two routines at once would both change `extraSpeed`, so the old one is stopped first. A
    // limit that is not finite counts as 0.
    if (spin_.isRunning()) stopRoutine(spin_);
    spin_ = startRoutine(spinRoutine(std::isfinite(maxSpeed) ? std::max(0.0f, maxSpeed) : 0.0f));
}

void Fan::setWind(bool shown) {
    if (engine::GameObject* w = wind.get()) w->setActive(shown);
}

engine::Routine Fan::spinRoutine(float maxSpeed) {
    setWind(true);
    // From rest with maxSpeed 250 the steps are 100, 200, 250, then 150, 50, 0. A fan already
    // above maxSpeed skips this loop and slows down at once.
    while (extraSpeed < maxSpeed) {
        extraSpeed = std::min(maxSpeed, extraSpeed + kSpeedStep);
        co_await engine::waitSeconds(0.1);
    }
    while (extraSpeed > 0.0f) {
        extraSpeed = std::max(0.0f, extraSpeed - kSpeedStep);
        co_await engine::waitSeconds(0.1);
    }
    setWind(false);
}

}  // namespace effects
