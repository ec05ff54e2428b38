/*
 * Each call adds one to its component's public counter before it logs, so calls can be counted
 * from outside.
 */
#include "map/last_world_targets.h"

#include "engine/core/log.h"

namespace map {

void ShowEndless::showEndless() {
    ++opened;
    engine::Log::info("showEndless: the endless window opens");
}

void LoadSE::MapToDlc() {
    ++toBonusMap;
    engine::Log::info("MapToDlc: the bonus map opens");
}

}  // namespace map
