#pragma once

namespace engine {
class GameObject;
}

namespace map {

// Registers the wheel's half-model templates "World01" to "World34" and "WorldEnd" with
// the engine's templates (once per engine). Half 2k + 1 is the first half of look k's rim
// (rim angles -80 to 80), half 2k + 2 the second; 33 and 34 dress look 0 again. "WorldEnd"
// takes the first half's place and closes the rim behind the last level. Every root
// stands unturned at unit scale: the map places it under the wheel.
void registerWorldModels();

}  // namespace map
