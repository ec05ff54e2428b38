/*
 * Registers the same short particle burst under each obstacle effect name; the name list drives
 * the loop, so a new entry needs nothing else here.
 */
#include "effects/obstacle_particles.h"

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/render/template_kit.h"

namespace effects {

const std::vector<std::string>& obstacleParticleNames() {
    // Built at the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {
        "particleOpenBall",      "particleLasheHit",       "particleBlockHit", "particleOnDestroyBar",
        "particleOpenRandBlock", "particleOpenRandObject", "particleOnSandClock", "updateConditionPrefab",
        "particleTurtle",        "particleChiken",         "particleOnDestroyRope", "particleOnDestroyBlock"};
    return names;
}

void registerObstacleParticles() {
    for (const std::string& name : obstacleParticleNames()) {
        engine::registerPrefabOnce(name, [](engine::GameObject& root) { engine::addOneShotBurst(root, 0.3f, 0.5f, 12); });
    }
}

}  // namespace effects
