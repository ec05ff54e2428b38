/*
 * Runs an endless scale punch in x and y, leaving z at rest.
 */
#include "shell/play_game.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace shell {

void PlayGame::beat() {
    engine::Tween::punchScale(transform(), engine::Vec3(0.2f, 0.2f, 0.0f), 0.5f).setDelay(1.0f).setLoops(-1);
}

}  // namespace shell
