#pragma once

#include <string>
#include <vector>

namespace effects {

// The particle templates the obstacles and their figures spawn: short bursts that remove
// themselves once their last particle is gone.
const std::vector<std::string>& obstacleParticleNames();
void registerObstacleParticles();

}  // namespace effects
