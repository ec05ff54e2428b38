/*
 * Groundwork the placements share: resolving a counter name to the tower's own integer,
 * remembering whether a template is registered, and turning a cell into a usable pillow. The
 * counts stay on the tower, a component of the same object, while template answers are kept here.
 * A failed template or pillow check is logged and returned to the caller.
 */
#include "obstacles/tower_obstacles.h"

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"

namespace obstacles {

board::TowerControll* TowerObstacles::tower() const { return gameObject().getComponent<board::TowerControll>(); }

int& TowerObstacles::counterOf(board::TowerControll& tower, std::string_view counter) {
    if (counter == "pup1Counter") return tower.pup1Counter;
    if (counter == "pup2Counter") return tower.pup2Counter;
    if (counter == "pup3Counter") return tower.pup3Counter;
    if (counter == "randBObjectCounter") return tower.randBObjectCounter;
    if (counter == "rewardCounter") return tower.rewardCounter;
    if (counter == "flyingVoodieCounter") return tower.flyingVoodieCounter;
    // Bound by reference, so a caller's change lands in the tower's entry itself.
    for (auto& [name, value] : tower.objectCounters) {
        if (name == counter) return value;
    }
    tower.objectCounters.emplace_back(std::string(counter), 0);
    return tower.objectCounters.back().second;
}

// A negative answer is cached too, which keeps the error to one line per name; a template
// registered after its first lookup still counts as missing.
bool TowerObstacles::templateReady(const std::string& name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        const bool ready = engine::Prefabs::isRegistered(name);
        if (!ready) {
            engine::Log::error("TowerObstacles: object template \"" + name +
                               "\" is missing, nothing of its kind is placed in this level");
        }
        it = templates_.emplace(name, ready).first;
    }
    return it->second;
}

board::Block* TowerObstacles::pillowFor(int ro, int co, const char* what) const {
    board::TowerControll* t = tower();
    board::Block* b = t != nullptr ? t->blockAt(ro, co) : nullptr;
    // Without a tower b is already null, so t is not dereferenced here. The tower's placeholder
    // counts as an empty cell.
    if (b == nullptr || b == t->placeholder()) {
        engine::Log::warning(std::string("TowerObstacles: ") + what + " finds no pillow in " + std::to_string(ro) + "," +
                             std::to_string(co) + ", nothing placed");
        return nullptr;
    }
    return b;
}

}  // namespace obstacles
