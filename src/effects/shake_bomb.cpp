/*
 * Repeats a punch rotation in an endless routine, whose handle keeps a second loop from starting.
 */
#include "effects/shake_bomb.h"

#include "engine/tween/tween.h"

namespace effects {

void ShakeBomb::shakeBomb() {
    if (shake_.isRunning()) return;
    shake_ = startRoutine(shakeRoutine());
}

engine::Routine ShakeBomb::shakeRoutine() {
    for (;;) {
        // Comes before the wait, so the first punch needs no full beat.
        engine::Tween::punchRotation(transform(), engine::Vec3(0.0f, kShakeDegrees, 0.0f), 1.0f, 5, 0.3f);
        co_await engine::waitSeconds(kBeatSeconds);
    }
}

}  // namespace effects
