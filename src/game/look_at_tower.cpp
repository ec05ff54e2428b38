#include "game/look_at_tower.h"

#include "engine/core/transform.h"

namespace game {

void lookAtTower::disableLookAtTower(float time) { startRoutine(disableRoutine(time)); }

engine::Routine lookAtTower::disableRoutine(float time) {
    co_await engine::waitSeconds(time);
    enable = false;
}

void lookAtTower::update() {
    if (!enable) return;
    const engine::Vec3 p = transform().position();
    // Right on the axis there is no direction to face.
    if (p.x * p.x + p.z * p.z < 1e-12f) return;
    transform().lookAt(engine::Vec3(0.0f, p.y, 0.0f), engine::Vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace game
