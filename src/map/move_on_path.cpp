#include "map/move_on_path.h"

#include <string>

#include "engine/core/log.h"
#include "save/sql_query.h"

namespace map {

void MoveOnPath::ShowWindow() {
    const int level = save::SqlQuery::getMaxLevel() + 1;
    levelWindowsShown_.push_back(level);
    engine::Log::info("level window of level " + std::to_string(level));
}

}  // namespace map
