/*
 * Shakes the cage and plays a sound in an endless routine that start() launches once, after
 * choosing the first sound.
 */
#include "obstacles/voodie_jail_behaviour.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "obstacles/level_links.h"
#include "shell/sound_control.h"

namespace obstacles {

void voodieJailBehaviour::start() {
    // Floors to 0, 1, 2 or 3, so about three jails in four begin with jailMove.
    sound = engine::safeFloorToInt(engine::Random::range(0.0f, 4.0f)) < 3;
    startRoutine(idleRoutine());
}

engine::Routine voodieJailBehaviour::idleRoutine() {
    rand = engine::safeFloorToInt(engine::Random::range(3.0f, 20.0f), 3);
    co_await engine::waitSeconds(rand);
    for (;;) {
        engine::Tween::punchRotation(transform(), engine::Vec3(kShakeDegrees, 0.0f, 0.0f), 1.0f, 5, 0.3f);
        if (shell::SoundControl* s = levelSound()) s->execSound(sound ? s->jailMove : s->jailMove2);
        sound = !sound;
        // With `rand` at 7, the rattles come at about 7, 24 and 41 s.
        co_await engine::waitSeconds(rand + kLaterExtraSeconds);
    }
}

}  // namespace obstacles
