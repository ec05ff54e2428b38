#include "app/autoplay/autoplay_bot.h"

#include <map>
#include <utility>
#include <vector>

#include "app/autoplay/group_rater.h"
#include "app/level/tower_view.h"
#include "app/script/script_host.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "game/data_base.h"
#include "game/running_level.h"

namespace app {
namespace {

using CellKey = std::pair<int, int>;
using Pickable = std::map<CellKey, engine::Vec2>;

Pickable pickableNow(const TowerView& view) {
    Pickable cells;
    for (const TowerView::Cell& cell : view.pickableCells()) cells.emplace(CellKey{cell.row, cell.column}, cell.point);
    return cells;
}

// The first cell of the group a tap can reach now.
const engine::Vec2* reachable(const RatedGroup& group, const Pickable& pickable) {
    for (const RatedGroup::Cell& cell : group.cells) {
        auto it = pickable.find({cell.row, cell.column});
        if (it != pickable.end()) return &it->second;
    }
    return nullptr;
}

std::vector<RatedGroup> rateTower(const board::TowerControll& tower) {
    const game::DataBase* db = game::runningLevelData();
    return GroupRater(tower, db != nullptr ? &db->winConditions : nullptr).rate();
}

}  // namespace

AutoplayBot::AutoplayBot(ScriptHost& host, TowerView& view) : host_(host), view_(view) {}

void AutoplayBot::tapAt(float x, float y) {
    host_.pointer(ScriptHost::Pointer::Down, {x, y});
    host_.runFrame();
    host_.pointer(ScriptHost::Pointer::Up, {x, y});
    host_.runFrame();
    ++taps_;
}

AutoplayBot::Step AutoplayBot::step() {
    const board::TowerControll* tower = view_.tower();
    if (tower == nullptr || !view_.settled()) {
        for (int i = 0; i < LookEveryFrames; ++i) host_.runFrame();
        return Step::Waited;
    }
    const std::vector<RatedGroup> groups = rateTower(*tower);
    if (groups.empty()) {
        host_.runFrame();
        return Step::NoMove;
    }
    const Pickable pickable = pickableNow(view_);
    const RatedGroup& best = groups.front();
    // The best move in view, when it is nearly as good as the best of all.
    for (const RatedGroup& group : groups) {
        if (group.rating < VisibleShare * best.rating) break;
        if (const engine::Vec2* point = reachable(group, pickable)) {
            tapAt(point->x, point->y);
            return Step::Tapped;
        }
    }
    // Turn the best group's middle column to the front and tap it there.
    const RatedGroup::Cell& middle = best.cells[best.cells.size() / 2];
    std::string error;
    ++turns_;
    const bool turned = view_.turnTo(middle.column, host_, error);
    // Frames ran during the turn: look the tower up again.
    tower = view_.tower();
    if (tower == nullptr || !view_.settled()) return Step::Waited;
    if (turned) {
        const Pickable inView = pickableNow(view_);
        const std::vector<RatedGroup> again = rateTower(*tower);
        for (const RatedGroup& group : again) {
            if (const engine::Vec2* point = reachable(group, inView)) {
                tapAt(point->x, point->y);
                return Step::Tapped;
            }
        }
    } else {
        engine::Log::warning("Autoplay: could not turn to column " + std::to_string(middle.column) + ": " + error);
    }
    // Nothing reachable after the turn: the best move in view, whatever its rating.
    const Pickable now = pickableNow(view_);
    for (const RatedGroup& group : rateTower(*tower)) {
        if (const engine::Vec2* point = reachable(group, now)) {
            tapAt(point->x, point->y);
            return Step::Tapped;
        }
    }
    host_.runFrame();
    return Step::NoMove;
}

}  // namespace app
