/*
 * Keeps and logs each look the banner is sent in with, in order.
 */
#include "map/map_signs.h"

#include <string>

#include "engine/core/log.h"

namespace map {

void MapSignController::PlayIn(int look) {
    lookSentIn.push_back(look);
    engine::Log::info("world banner sent in with look " + std::to_string(look));
}

}  // namespace map
