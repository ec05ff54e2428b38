#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random source, seedable for tests, bots and replays. Each engine has its own,
// seeded from its options, so a new engine never continues an old one's sequence.
class Random final {
public:
    static void seed(std::uint32_t value);
    // Integer in [min, max): the maximum is excluded; min when the range is empty.
    static int range(int min, int maxExclusive);
    // Decimal in [min, max]: the maximum is included.
    static float range(float min, float maxInclusive);
    // Decimal in [0, 1].
    static float value();
    static std::mt19937& generator();
};

}  // namespace engine
