// The invaders' routes on the tower: straight up their column, sideways round the
// cylinder to the nearest column where nothing above is about to come loose, and round
// the ornaments that block the way; and the invader step that walks every invader one
// pillow after each move.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/level_links.h"
#include "characters/npc.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace board {
namespace {

constexpr int kSafe = 1000;  // no danger above

// The point of a pillow that a route walks through.
engine::GameObject* nodeOf(const Block& b) { return b.staticBlock ? b.spawnPoint.get() : b.walkPoint.get(); }

bool ornamented(const Block& b) { return b.staticBlock && b.ornamentInstance.get() != nullptr; }

}  // namespace

int TowerControll::distanceToDetachedBlockOnThisColumn(int r, int c) const {
    for (int i = r + 1; i <= ren - 1; ++i) {
        const Block* b = blockAt(i, c);
        if (b == nullptr) continue;
        if (ornamented(*b)) return kSafe;  // nothing above an ornament reaches the invader
        if ((b->isDetachable && b->open) || b->isBussyFalling) return ren - i;
    }
    return kSafe;
}

int TowerControll::findNearestSafeColL(int r, int c) { return findNearestSafeCol(r, c, false); }

int TowerControll::findNearestSafeColR(int r, int c) { return findNearestSafeCol(r, c, true); }

// Steps to the nearest safe column on one side: `col` or more when a fixed or ornamented
// pillow closes the way, `col` - 1 when no column is safe and nothing closes it.
int TowerControll::findNearestSafeCol(int r, int c, bool right) {
    ++findColumnCounter;
    const Block* b = blockAt(r, c);
    if (findColumnCounter > 1 && b != nullptr && (b->staticBlock || b->ornamentInstance.get() != nullptr)) return col;
    if (distanceToDetachedBlockOnThisColumn(r, c) == kSafe) return 0;
    if (findColumnCounter < col) return 1 + findNearestSafeCol(r, right ? rightBlock(c) : leftBlock(c), right);
    return 0;
}

std::vector<engine::Handle<engine::GameObject>> TowerControll::findInvaderPath(int r, int c) {
    std::vector<engine::Handle<engine::GameObject>> path;
    auto tag = [this](int row, int column, const char* name) {
        if (Block* b = blockAt(row, column)) {
            if (engine::GameObject* n = nodeOf(*b)) n->setTag(name);
        }
    };
    auto add = [&](int row, int column) {
        Block* b = blockAt(row, column);
        if (b == nullptr || b->isBussyFalling) return;
        if (engine::GameObject* n = nodeOf(*b)) path.emplace_back(n);
    };

    // 1. The invader's own position marker, where its model stands now.
    auto* npc = npcChar.get() != nullptr ? npcChar->getComponent<characters::NPC>() : nullptr;
    if (npc != nullptr) {
        if (engine::GameObject* marker = npc->actualPosition.get()) {
            if (const engine::GameObject* model = npc->npcModel.get()) {
                marker->transform().setPosition(model->transform().position());
            }
            marker->setTag("Scale");
            path.emplace_back(marker);
        }
    }
    if (blockGrid.rows() != ren || !blockGrid.inside(r, c)) return path;

    // 2. Sideways first when something above is about to come loose.
    if (distanceToDetachedBlockOnThisColumn(r, c) < kSafe) {
        findColumnCounter = 0;
        int L = findNearestSafeColL(r, c);
        findColumnCounter = 0;
        const int R = findNearestSafeColR(r, c);
        if (L == R && L < col) ++L;  // the right side wins ties
        const bool right = R < L && R < col;
        const bool left = !right && L < R && L < col;
        if (right || left) {
            const int steps = right ? R : L;
            tag(r, c, "ScaleLR");
            for (int i = 0; i < steps; ++i) {
                c = right ? rightBlock(c) : leftBlock(c);
                tag(r, c, "ScaleLR");
                add(r, c);
            }
            tag(r, c, "Scale");
        }
    }

    // 3. The climb, round the ornaments in the way.
    int detours = 0;
    int detourRow = -1;
    for (int row = r + 1; row <= ren - 1; ++row) {
        if (const Block* blocked = blockAt(row, c); blocked != nullptr && ornamented(*blocked)) {
            if (row != detourRow) {
                detourRow = row;
                detours = 0;
            }
            // A row of ornaments all round: the route ends below it.
            if (++detours > col) {
                engine::Log::info("findInvaderPath: ornaments all round row " + std::to_string(row) +
                                  ", the route ends below it");
                break;
            }
            row = std::max(row - 1, 0);
            if (Block* b = blockAt(row, c)) {
                if (engine::GameObject* n = nodeOf(*b)) {
                    path.erase(std::remove(path.begin(), path.end(), engine::Handle<engine::GameObject>(n)), path.end());
                    n->setTag("ScaleLR");
                    add(row, c);
                }
            }
            const bool leftFirst = engine::safeFloorToInt(engine::Random::range(0.0f, 1.99f)) == 1;
            const int tried = leftFirst ? leftBlock(c) : rightBlock(c);
            const int other = leftFirst ? rightBlock(c) : leftBlock(c);
            c = distanceToDetachedBlockOnThisColumn(row, tried) == kSafe ? tried : other;
        }
        tag(row, c, "Scale");
        add(row, c);
    }
    return path;
}

// --- The invader step ----------------------------------------------------------------

engine::RoutineHandle TowerControll::invaderPathCoroutine() { return startRoutine(invaderStepRoutine()); }

engine::Routine TowerControll::invaderStepRoutine() {
    // The step waits for the move's falls and refills: the pillow flags are current once
    // the tower accepts touches again.
    constexpr int kMaxWaits = 600;  // a minute of closed gate
    co_await engine::waitSeconds(0.1);
    for (int waits = 0; !touchCoolDown; ++waits) {
        if (waits >= kMaxWaits) {
            engine::Log::warning("invaderPathCoroutine: the tower kept its touches closed for a minute; no step");
            co_return;
        }
        co_await engine::waitSeconds(0.1);
    }
    stepInvaders();
    co_await engine::waitSeconds(0.1);
}

void TowerControll::stepInvaders() {
    for (std::size_t i = 0; i < NpcChars.size(); ++i) {
        engine::GameObject* object = NpcChars[i].get();
        auto* npc = object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
        if (npc == nullptr || npc->leftPlay()) continue;
        npcChar = object;
        npc->updateToNearestBlock();
        npc->newWalkPath(findInvaderPath(npc->ren, npc->col));
        npc->moveOnPath();
    }
}

void TowerControll::recalculateNPCPaths() {
    if (gameplayType() == Conquer) {
        npcPathCoroutine();
    } else {
        invaderPathCoroutine();
    }
}

}  // namespace board
