#include "app/autoplay/group_rater.h"

#include <algorithm>
#include <set>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"
#include "powerups/power_up_areas.h"
#include "powerups/power_up_codes.h"
#include "powerups/power_up_combo.h"

namespace app {

namespace {

using obstacles::WinCondition;

// Weights of the goal progress, in pillows of a plain group.
constexpr double kObstacleHit = 3.0;         // an obstacle of an open goal with one hit left
constexpr double kDescentPerRow = 1.0;       // a prisoner or eight ball one row nearer row 0
constexpr double kInvaderPerPillow = 6.0;    // a pillow opened under an invader near the top
constexpr double kPowerUpGoal = 10.0;        // a power-up fired toward its open goal
constexpr double kUrgentBomb = 1000.0;       // a count-down bomb about to go off
constexpr int kUrgentBombMoves = 5;
constexpr int kInvaderRowsFromTop = 4;

}  // namespace

GroupRater::GroupRater(const board::TowerControll& tower, const game::CounterTable* goals)
    : tower_(tower), goals_(goals) {}

// A pillow a tap may start a move on, or a fill may take in: as the tower's own tap
// selection sees it.
bool GroupRater::takes(int row, int column) const {
    const board::Block* b = tower_.blockAt(row, column);
    if (b == nullptr || b == tower_.placeholder() || b->staticBlock || b->isBussyFalling || b->open || b->isDetached) {
        return false;
    }
    return tower_.isPlayableBlock(row, column);
}

double GroupRater::goalWeight(int colour, int size) const {
    if (goals_ == nullptr || colour < 0) return 0.0;
    const auto left = game::DataBase::valueOf(*goals_, "color" + std::to_string(colour + 1)).value_or(0);
    return left > 0 ? static_cast<double>(std::min(left, size)) : 0.0;
}

bool GroupRater::goalOpen(const std::string& key) const {
    return goals_ != nullptr && game::DataBase::valueOf(*goals_, key).value_or(0) > 0;
}

double GroupRater::goalProgress(const std::vector<RatedGroup::Cell>& cells) const {
    const int rows = std::max(tower_.ren - 1, 0);
    double progress = 0.0;
    // The obstacles a blast hits: on the group's own pillows (jails, bombs, chameleons stand
    // on playable pillows) and on the pillows touching it, each once.
    std::set<const board::Block*> hit;
    for (const RatedGroup::Cell& cell : cells) {
        const std::pair<int, int> around[5] = {{cell.row, cell.column},
                                               {cell.row, tower_.leftBlock(cell.column)},
                                               {cell.row, tower_.rightBlock(cell.column)},
                                               {cell.row + 1, cell.column},
                                               {cell.row - 1, cell.column}};
        for (const auto& [r, c] : around) {
            if (r < 0 || r >= rows) continue;
            const board::Block* b = tower_.blockAt(r, c);
            if (b != nullptr && b != tower_.placeholder() && b->winCondition() != nullptr) hit.insert(b);
        }
    }
    for (const board::Block* b : hit) {
        const WinCondition* w = b->winCondition();
        if (w->isBBomb() && w->timerCounter <= kUrgentBombMoves) progress += kUrgentBomb;
        if (goalOpen(w->goalKey())) progress += kObstacleHit / std::max(1, w->hits);
    }
    // Prisoners and eight balls above the group's pillows drop a row for each one opened
    // below them in their column.
    for (const RatedGroup::Cell& cell : cells) {
        for (int r = cell.row + 1; r < rows; ++r) {
            const board::Block* b = tower_.blockAt(r, cell.column);
            const WinCondition* w = b != nullptr && b != tower_.placeholder() ? b->winCondition() : nullptr;
            if (w == nullptr) continue;
            if ((w->typeCondition == WinCondition::prisoner && goalOpen("prisoners")) ||
                w->typeCondition == WinCondition::pool8) {
                progress += kDescentPerRow;
            }
        }
    }
    // An invader near the top: pillows opened below it in its column drop the ones above
    // onto it.
    for (const auto& handle : tower_.NpcChars) {
        const engine::GameObject* object = handle.get();
        const characters::NPC* npc = object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
        if (npc == nullptr || npc->ren < rows - kInvaderRowsFromTop) continue;
        for (const RatedGroup::Cell& cell : cells) {
            if (cell.column == npc->col && cell.row < npc->ren) {
                progress += kInvaderPerPillow;
            }
        }
    }
    return progress;
}

double GroupRater::powerUpGoal(int row, int column) const {
    const board::Block* b = tower_.blockAt(row, column);
    const powerups::blockPowerUp* p = b != nullptr ? b->powerUp() : nullptr;
    if (p == nullptr) return 0.0;
    const char* key = p->powerUpType == powerups::code::Bomb     ? "pup2"
                      : p->powerUpType == powerups::code::Colour ? "pup3"
                                                                 : "pup1";
    return goalOpen(key) ? kPowerUpGoal : 0.0;
}

int GroupRater::colourAreaSize(int colour) const {
    int same = 0;
    for (int r = 0; r < tower_.ren - 1; ++r) {
        for (int c = 0; c < tower_.col; ++c) {
            const board::Block* b = tower_.blockAt(r, c);
            if (b != nullptr && b->color >= 0 && b->color <= 97 && b->originalColor == colour && !b->isBussyFalling &&
                !b->staticBlock) {
                ++same;
            }
        }
    }
    return same;
}

double GroupRater::powerUpReach(int row, int column) const {
    // The tap selects the touching power-ups as the tower's fill takes them: depth first,
    // left, right, up, down; the combination follows from their kinds in that order.
    const int rows = std::max(tower_.ren - 1, 0);
    std::vector<char> seen(static_cast<std::size_t>(rows) * static_cast<std::size_t>(tower_.col), 0);
    std::vector<powerups::ComboMember> members;
    auto fill = [&](auto&& self, int r, int c) -> void {
        if (r < 0 || r >= rows) return;
        const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(tower_.col) + c;
        if (seen[i] || !takes(r, c)) return;
        seen[i] = 1;
        const board::Block* b = tower_.blockAt(r, c);
        const powerups::blockPowerUp* p = b->powerUp();
        if (p == nullptr) return;
        members.push_back({p->powerUpType, p->colorTarget});
        self(self, r, tower_.leftBlock(c));
        self(self, r, tower_.rightBlock(c));
        self(self, tower_.upBlock(r), c);
        self(self, tower_.downBlock(r), c);
    };
    fill(fill, row, column);
    const powerups::Combo combo = powerups::powerCombo(members);
    const powerups::Area area = powerups::firingArea(combo.code);
    double reach = 0.0;
    if (area == powerups::Area::Colour || (combo.code >= 41 && combo.code <= 44)) {
        const int colour = colourAreaSize(combo.targetColor);
        reach += colour + goalWeight(combo.targetColor, colour);
    }
    if (area != powerups::Area::Colour) {
        reach += static_cast<double>(powerups::areaCells(area, {row, column}, rows, tower_.col).size());
    }
    return reach;
}

std::vector<RatedGroup> GroupRater::rate() const {
    std::vector<RatedGroup> groups;
    const int rows = std::max(tower_.ren - 1, 0);  // the top row is the hidden spare row
    const int cols = tower_.col;
    if (rows <= 0 || cols <= 0) return groups;
    const int minimum = std::max(1, tower_.minimunNumBlockSelection);
    std::vector<char> seen(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
    auto index = [cols](int r, int c) { return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + c; };
    std::vector<RatedGroup::Cell> stack;
    for (int r0 = 0; r0 < rows; ++r0) {
        for (int c0 = 0; c0 < cols; ++c0) {
            if (seen[index(r0, c0)] || !takes(r0, c0)) continue;
            const board::Block* first = tower_.blockAt(r0, c0);
            RatedGroup group;
            group.colour = first->color;
            stack.assign(1, {r0, c0});
            seen[index(r0, c0)] = 1;
            while (!stack.empty()) {
                const RatedGroup::Cell cell = stack.back();
                stack.pop_back();
                group.cells.push_back(cell);
                const RatedGroup::Cell next[4] = {{cell.row, tower_.leftBlock(cell.column)},
                                                  {cell.row, tower_.rightBlock(cell.column)},
                                                  {std::min(cell.row + 1, rows - 1), cell.column},
                                                  {std::max(cell.row - 1, 0), cell.column}};
                for (const RatedGroup::Cell& n : next) {
                    if (seen[index(n.row, n.column)] || !takes(n.row, n.column)) continue;
                    if (tower_.blockAt(n.row, n.column)->color != group.colour) continue;
                    seen[index(n.row, n.column)] = 1;
                    stack.push_back(n);
                }
            }
            const int size = static_cast<int>(group.cells.size());
            // A power-up pillow fires when tapped, whatever the size of its group: alone,
            // or combined with the power-ups touching it.
            for (const RatedGroup::Cell& cell : group.cells) {
                if (tower_.blockAt(cell.row, cell.column)->powerUp() == nullptr) continue;
                RatedGroup blast;
                blast.cells = {cell};
                blast.colour = group.colour;
                blast.powerUp = true;
                blast.rating = powerUpReach(cell.row, cell.column) + powerUpGoal(cell.row, cell.column) +
                               goalProgress(blast.cells);
                groups.push_back(std::move(blast));
            }
            // Touching power-ups (colour 99) are no group of their own: their taps are rated above.
            if (size < minimum || group.colour == 99) continue;
            std::sort(group.cells.begin(), group.cells.end(), [](const auto& a, const auto& b) {
                return a.row != b.row ? a.row < b.row : a.column < b.column;
            });
            group.rating = size + goalWeight(group.colour, size) + goalProgress(group.cells);
            groups.push_back(std::move(group));
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const RatedGroup& a, const RatedGroup& b) {
        if (a.rating != b.rating) return a.rating > b.rating;
        const auto& ca = a.cells.front();
        const auto& cb = b.cells.front();
        return ca.row != cb.row ? ca.row < cb.row : ca.column < cb.column;
    });
    return groups;
}

}  // namespace app
