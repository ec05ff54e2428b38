/*
 * Draws numbers from the running engine's generator, or from a process-wide spare when there is
 * none. generator() makes that choice on each call, so seed() affects just the source current at
 * that moment.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/no_engine.h"

namespace engine {

namespace {
struct RandomSource {
    std::mt19937 generator{std::random_device{}()};
};
}  // namespace

std::mt19937& Random::generator() {
    if (Engine* e = Engine::instance()) return e->randomGenerator();
    return noEngineSpare<RandomSource>().generator;
}

void Random::seed(std::uint32_t value) { generator().seed(value); }

int Random::range(int min, int maxExclusive) {
    // Returns without a draw, so an empty range does not advance the sequence.
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the -1: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(generator());
}

float Random::range(float min, float maxInclusive) {
    // A finite minimum wins over a bad maximum: (2, infinity) gives 2, (NaN, 5) gives 0.
    if (!std::isfinite(min) || !std::isfinite(maxInclusive)) return std::isfinite(min) ? min : 0.0f;
    if (maxInclusive <= min) return min;
    // Draw on a closed grid so the maximum itself can come out.
    constexpr std::uint32_t steps = 1u << 24;
    // Float holds whole numbers exactly up to 2^24, so t reaches exactly 0 and exactly 1.
    std::uniform_int_distribution<std::uint32_t> dist(0, steps);
    const float t = static_cast<float>(dist(generator())) / static_cast<float>(steps);
    return min + (maxInclusive - min) * t;
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace engine
