// The climbers' route step of Conquer levels: after every move, once the board has
// settled, each climber in turn picks the highest open pillow it can reach under its
// kind's terrain rules, the grid is marked by a depth-first search from the place above
// that pillow down to the climber, and the marks become the path it walks (built in
// tower_climber_paths.cpp). An open pillow is a ledge; a climber stands in front of a
// closed pillow with a ledge (or the ground) below it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/level_links.h"
#include "characters/npc.h"
#include "engine/core/log.h"

namespace board {
namespace {

characters::NPC* npcOf(const engine::GameObject* object) {
    return object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
}

}  // namespace

// --- The route step ------------------------------------------------------------------------

engine::RoutineHandle TowerControll::npcPathCoroutine() { return startRoutine(npcPathRoutine()); }

engine::Routine TowerControll::npcPathRoutine() {
    // The marks need the move's openings played out: the pillow flags are current once
    // the tower takes touches again.
    constexpr int kMaxWaits = 600;  // a minute of closed gate
    co_await engine::waitSeconds(0.1);
    for (int waits = 0; !touchCoolDown; ++waits) {
        if (waits >= kMaxWaits) {
            engine::Log::warning("npcPathCoroutine: the tower kept its touches closed for a minute; no route step");
            co_return;
        }
        co_await engine::waitSeconds(0.1);
    }
    npcRouteStep();
    co_await engine::waitSeconds(0.1);
}

void TowerControll::readKillBoxRow() {
    const game::CameraControll* rig = game::runningCameraRig();
    killBoxRow = rig != nullptr ? rig->killBoxRow : -1;
}

void TowerControll::npcRouteStep() {
    if (blockGrid.rows() != ren || blockGrid.cols() != col || ren < 1 || col < 1) return;
    readKillBoxRow();
    resetPath();
    const int cells = ren * col;
    for (std::size_t i = 0; i < NpcChars.size(); ++i) {
        resetPath();
        markNpcsPosition(static_cast<int>(i));
        engine::GameObject* object = NpcChars[i].get();
        npcChar = object;
        characters::NPC* npc = npcOf(object);
        if (npc == nullptr || npc->reachTopFlag || npc->leftPlay()) continue;
        dir = 'c';
        fillSearchCells();
        // Each try takes a new candidate (the tried ones stay visited), so the tries end.
        for (int tries = 0; tries <= cells; ++tries) {
            const auto [row, column] = npcLookForNonVisitHigerOpenBlock();
            if (lookPathGoalToNpc(row + 1, column, cells, npc->typeNpc)) {
                if (npc->ren == lastSelectionHigerRenglon + 1) dir = directionForNpcOnTop(npc->col);
                resetVisits(row + 2);
                markNpcsPosition(static_cast<int>(i));
                patchPath(row + 1, column);
                break;
            }
            if (row == 0) break;
        }
        searchCells_.clear();  // the walk and its waypoints read the grid itself
        npcFollowPath();
    }
}

// The grid does not change while a climber's goal is searched: its pillows are read once,
// not through a handle each time a terrain test looks at a cell.
void TowerControll::fillSearchCells() {
    searchCells_.assign(static_cast<std::size_t>(ren) * static_cast<std::size_t>(col), nullptr);
    for (int r = 0; r < ren; ++r) {
        for (int c = 0; c < col; ++c) searchCells_[static_cast<std::size_t>(r * col + c)] = blockAt(r, c);
    }
}

Block* TowerControll::searchCell(int r, int c) const {
    if (r < 0 || c < 0 || r >= ren || c >= col) return nullptr;
    const auto i = static_cast<std::size_t>(r) * static_cast<std::size_t>(col) + static_cast<std::size_t>(c);
    return i < searchCells_.size() ? searchCells_[i] : blockAt(r, c);
}

void TowerControll::markNpcsPosition(int actual) {
    const int last = std::min(actual, static_cast<int>(NpcChars.size()));
    for (int i = 0; i < last; ++i) {
        const characters::NPC* npc = npcOf(NpcChars[static_cast<std::size_t>(i)].get());
        if (npc == nullptr) continue;
        Block* p = !npc->walkPath.empty() ? npc->getFinalPathElementPos() : blockAt(npc->ren, npc->col);
        if (p != nullptr) p->visited = true;
    }
}

std::pair<int, int> TowerControll::npcLookForNonVisitHigerOpenBlock() {
    // Rows at or below the kill box are closed to the climbers.
    const int lowest = std::max(0, killBoxRow + 1);
    for (int r = ren - 2; r >= lowest; --r) {
        for (int c = 0; c < col; ++c) {
            Block* b = searchCell(r, c);
            const Block* above = searchCell(r + 1, c);
            if (b == nullptr || !b->open || b->visited || (above != nullptr && above->open)) continue;
            b->visited = true;
            return {r, c};
        }
    }
    return {0, 0};
}

// Depth first from the goal down to the climber, up, down, right, left at each cell, on an
// explicit stack (as deep as the grid has cells). Every cell entered keeps its mark, dead
// ends included; `dir` is left with the side of the sideways step nearest the goal on the
// way that reached the climber.
bool TowerControll::lookPathGoalToNpc(int r, int c, int val, int npcT) {
    // The climber sought, looked up once (isThereAnNPC at every cell entered would look
    // up its component each time).
    const characters::NPC* sought = npcOf(npcChar.get());
    const bool present = sought != nullptr && sought->typeNpc == npcT;
    const int soughtRen = present ? sought->ren : -1;
    const int soughtCol = present ? sought->col : -1;
    // 1 the cell holds the climber, 0 it is marked and searched on, -1 it cannot be entered.
    auto enter = [&](int rr, int cc, int v) {
        const bool a = present && rr == soughtRen && cc == soughtCol;
        if (!a && !isValidBlock(rr, cc, npcT)) return -1;
        Block* p = searchCell(rr, cc);
        if (p == nullptr) return -1;
        p->pathValue = v;
        p->visited = true;
        return a ? 1 : 0;
    };
    const int first = enter(r, c, val);
    if (first != 0) return first == 1;
    std::vector<SearchFrame>& stack = searchStack_;
    stack.clear();
    stack.reserve(static_cast<std::size_t>(std::max(1, ren * col)));
    stack.push_back({r, c, val, 0});
    while (!stack.empty()) {
        SearchFrame& top = stack.back();
        if (top.tried == 4) {
            stack.pop_back();
            continue;
        }
        const int k = top.tried++;
        const int nr = k == 0 ? top.r + 1 : k == 1 ? top.r - 1 : top.r;
        const int nc = k == 2 ? mapColumn(top.c + 1) : k == 3 ? mapColumn(top.c - 1) : top.c;
        const int result = enter(nr, nc, top.val - 1);
        if (result == 0) {
            stack.push_back({nr, nc, top.val - 1, 0});
        } else if (result == 1) {
            // The step of each cell on the way, from the goal outwards: the first sideways one
            // is what returning through them would write last.
            for (const SearchFrame& f : stack) {
                const int step = f.tried - 1;
                if (step == 2 || step == 3) {
                    dir = step == 2 ? 'r' : 'l';
                    break;
                }
            }
            return true;
        }
    }
    return false;
}

bool TowerControll::isThereAnNPC(int r, int c, int npcT) const {
    const characters::NPC* npc = npcOf(npcChar.get());
    return npc != nullptr && npc->ren == r && npc->col == c && npc->typeNpc == npcT;
}

// --- Terrain rules ---------------------------------------------------------------------------

bool TowerControll::isValidBlock(int r, int c, int npcT) const {
    if (r <= killBoxRow) return false;
    switch (npcT) {
        case characters::NPC::soldier: return isValidBlockSoldier(r, c);
        case characters::NPC::archer: return isValidBlockArcher(r, c);
        case characters::NPC::fauno: return isValidBlockFauno(r, c);
        case characters::NPC::goblin: return isValidBlockGoblin(r, c);
        case characters::NPC::spider: return isValidBlockSpider(r, c);
        default: return false;
    }
}

namespace {

// What every kind's rule asks first: a closed, unvisited cell of the grid.
bool enterable(const TowerControll& t, int r, int c) {
    if (r < 0 || c < 0 || r >= t.ren || c >= t.col) return false;
    const Block* b = t.searchCell(r, c);
    return b != nullptr && !b->open && !b->visited;
}

}  // namespace

bool TowerControll::isValidBlockSoldier(int r, int c) const {
    return enterable(*this, r, c) && (isThereFloor(r, c) || (isThereEdge(r, c) && isThereFloorDown(r, c)));
}

bool TowerControll::isValidBlockArcher(int r, int c) const {
    return enterable(*this, r, c) &&
           (isThereFloor(r, c) || (isThereEdge(r, c) && isThereFloorDown(r, c)) || isThereTwoEdges(r, c));
}

bool TowerControll::isValidBlockFauno(int r, int c) const { return isValidBlockArcher(r, c); }

bool TowerControll::isValidBlockGoblin(int r, int c) const {
    return enterable(*this, r, c) &&
           (isThereFloor(r, c) || (isThereEdge(r, c) && isThereFloorDown(r, c)) ||
            (isThereEdge(r, c) && isThereFloorTwoDown(r, c)) || isThereTwoEdges(r, c) || isThereEdgedWall(r, c));
}

bool TowerControll::isValidBlockSpider(int r, int c) const {
    return enterable(*this, r, c) && (isThereFloor(r, c) || isThereEdge(r, c) || isThereTwoEdges(r, c));
}

namespace {

bool openAt(const TowerControll& t, int r, int c) {
    const Block* b = t.searchCell(r, t.mapColumn(c));
    return b != nullptr && b->open;
}

bool closedAt(const TowerControll& t, int r, int c) {
    const Block* b = t.searchCell(r, t.mapColumn(c));
    return b != nullptr && !b->open;
}

// A side ledge: the side's pillow one row down is open, the side's own is closed.
bool sideLedge(const TowerControll& t, int r, int side) { return openAt(t, r - 1, side) && closedAt(t, r, side); }

}  // namespace

bool TowerControll::isThereFloor(int r, int c) const { return r < 1 || openAt(*this, r - 1, c); }

bool TowerControll::isThereEdge(int r, int c) const {
    return r < 1 || sideLedge(*this, r, c + 1) || sideLedge(*this, r, c - 1);
}

bool TowerControll::isThereFloorDown(int r, int c) const { return r < 2 || openAt(*this, r - 2, c); }

bool TowerControll::isThereTwoEdges(int r, int c) const {
    return r < 1 || (sideLedge(*this, r, c + 1) && sideLedge(*this, r, c - 1));
}

bool TowerControll::isThereFloorTwoDown(int r, int c) const {
    return r < 3 || (openAt(*this, r - 3, c) && closedAt(*this, r - 2, c));
}

bool TowerControll::isThereEdgedWall(int r, int c) const {
    if (r < 1) return true;
    if (r >= ren - 1) return false;
    const auto wall = [&](int side) {
        return openAt(*this, r, side) && closedAt(*this, r + 1, side) && closedAt(*this, r + 1, c);
    };
    return wall(c + 1) || wall(c - 1);
}

// --- Drawing the climber past its goal --------------------------------------------------------

char TowerControll::directionForNpcOnTop(int npcCol) const {
    const int h = lastSelectionHigerColumn;
    if (h > npcCol) return h - npcCol < npcCol + col - h ? 'l' : 'r';
    return npcCol - h < h + col - npcCol ? 'r' : 'l';
}

void TowerControll::patchPath(int x, int y) {
    Block* goal = blockAt(x, y);
    if (goal == nullptr) return;
    int value = goal->pathValue + 1;
    const int ledgeRow = x - 1 < 0 ? 0 : x - 1;
    const int step = dir == 'r' ? -1 : 1;
    // A ledge all round the tower would bring the extension back to the goal column.
    int column = y;
    for (int n = 0; n < col - 1; ++n) {
        column = mapColumn(column + step);
        Block* cell = blockAt(x, column);
        const Block* ledge = blockAt(ledgeRow, column);
        if (cell == nullptr || ledge == nullptr || cell->visited || cell->open || !ledge->open ||
            isThereAnyNPC(ledgeRow, column)) {
            return;
        }
        cell->pathValue = value++;
    }
}

// --- Walking or being carried --------------------------------------------------------------------

void TowerControll::npcFollowPath() {
    characters::NPC* npc = npcOf(npcChar.get());
    if (npc == nullptr) return;
    Block* here = blockAt(npc->ren, npc->col);
    // A pillow still opening in this move carries the climber out and sets it down after.
    if (here != nullptr && here->open && !here->staticBlock) {
        npcFollowPathCoroutine(here->actualDelayToOpen);
        return;
    }
    npc->newWalkPath(npcGetShortestPath(npc->ren, npc->col));
    npc->moveOnPath();
}

engine::RoutineHandle TowerControll::npcFollowPathCoroutine(float timeToTriggerFollow) {
    const characters::NPC* npc = npcOf(npcChar.get());
    Block* here = npc != nullptr ? blockAt(npc->ren, npc->col) : nullptr;
    if (here == nullptr) return {};
    return startRoutine(npcFollowPathRoutine(engine::Handle<Block>(here), timeToTriggerFollow));
}

engine::Routine TowerControll::npcFollowPathRoutine(engine::Handle<Block> pillow, float timeToTriggerFollow) {
    if (Block* p = pillow.get()) p->captureNPC();
    const float wait = std::isfinite(timeToTriggerFollow) ? std::max(0.0f, timeToTriggerFollow) : 0.0f;
    co_await engine::waitSeconds(static_cast<double>(wait) + 0.1);
    if (Block* p = pillow.get()) p->releaseNPC();
}

void TowerControll::printManhathan() const {
    for (int r = ren - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < col; ++c) {
            const Block* b = blockAt(r, c);
            line += " " + std::to_string((b != nullptr ? b->pathValue : 0) + 1000);
        }
        engine::Log::info(line + " \n");
    }
}

}  // namespace board
