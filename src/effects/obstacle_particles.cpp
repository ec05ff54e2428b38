#include "effects/obstacle_particles.h"

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"

namespace effects {

const std::vector<std::string>& obstacleParticleNames() {
    static const std::vector<std::string> names = {
        "particleOpenBall",      "particleLasheHit",       "particleBlockHit", "particleOnDestroyBar",
        "particleOpenRandBlock", "particleOpenRandObject", "particleOnSandClock", "updateConditionPrefab",
        "particleTurtle",        "particleChiken",         "particleOnDestroyRope", "particleOnDestroyBlock"};
    return names;
}

void registerObstacleParticles() {
    for (const std::string& name : obstacleParticleNames()) {
        if (engine::Prefabs::isRegistered(name)) continue;
        engine::Prefabs::registerPrefab(name, [](engine::GameObject& root) {
            auto& burst = root.addComponent<engine::ParticleSystem>();
            burst.duration = 0.3f;
            burst.startLifetime = 0.5f;
            burst.emissionRate = 0.0f;
            burst.burstCount = 12;
            burst.stopAction = engine::ParticleSystem::StopAction::Destroy;
        });
    }
}

}  // namespace effects
