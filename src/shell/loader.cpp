/*
 * Scales the turn by frame time, so a 0.02 s frame turns the object by -7 degrees.
 */
#include "shell/loader.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace shell {

void Loader::update() { transform().rotate(engine::Vec3(0.0f, 0.0f, DegreesPerSecond * engine::Time::deltaTime())); }

}  // namespace shell
