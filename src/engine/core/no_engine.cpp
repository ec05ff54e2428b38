/*
 * Writes a warning on each call; the once-per-type limit sits in noEngineSpare().
 */
#include "engine/core/no_engine.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void logNoEngine(std::string_view what) {
    Log::warning("no engine running: " + std::string(what) + " goes to a spare that no engine will see");
}

}  // namespace engine
