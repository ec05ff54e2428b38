// The decals that tell, between moves, which power-up each group would leave, and whether
// a power-up pillow would fire alone or in a combination.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "powerups/block_power_up.h"
#include "shell/global.h"

namespace board {

// Counts the request even when no pass starts. Requests made while resetDecalsIn is waiting share
// its one pass, because the board is read after the wait and not at the time of the request.
void TowerControll::startDecalReplasement() {
    ++decalRequests;
    if (decalReplasementOnTheGo || !gameObject().activeInHierarchy()) return;
    startRoutine(resetDecalsIn());
}

engine::Routine TowerControll::resetDecalsIn() {
    if (decalReplasementOnTheGo) co_return;
    decalReplasementOnTheGo = true;
    // The flag stays up across this wait, which is what folds later requests in, and the groups
    // are read once the fall time has run out.
    co_await engine::waitSeconds(timeForBlockFall() + 0.1f);
    selectDecals();
    decalReplasementOnTheGo = false;
}

int TowerControll::translatePowerUpDecal(int n) const {
    const game::GameControll* gc = game::runningController();
    const int level = gc != nullptr ? gc->maxLevel : 0;
    const int bySize = n >= minCombinationForFireworks ? 3 : n >= minCombinationForBombs ? 2 : n >= minCombinationForArrows ? 1 : 0;
    const int byLevel = level >= shell::Global::MIN_LEVEL_FOR_PU_COLOR ? 3 : level >= shell::Global::MIN_LEVEL_FOR_PU_BOMBS ? 2 : level >= shell::Global::MIN_LEVEL_FOR_PU_ARROWS ? 1 : 0;
    // Size and level use one scale and the lower wins: a group large enough for tier 3 at a level
    // that has reached tier 1 gives min(3, 1) = 1. With no controller the level counts as 0.
    const int tier = std::min(bySize, byLevel);
    if (tier == 0) return 0;
    // Tier 1 has two decals, picked by the group's extents; equal extents give 2.
    if (tier == 1) return hSelectSize > vSelectSize ? 1 : 2;
    return tier == 2 ? 3 : 4;
}

void TowerControll::selectDecals() {
    if (!touchCoolDown) return;
    // The win show fires its power-ups with the gate open; a pass would end the selection
    // a firing has just gathered before its chain opens it.
    if (const game::GameControll* gc = game::runningController(); gc != nullptr && gc->winSecuenceFire) return;
    ++decalPasses;
    // A gathered block qualifies if it is still the one in its own cell, carries no win condition
    // and is not falling.
    auto standing = [this](const Block* m) {
        return m != nullptr && blockAt(m->ren, m->col) == m && m->winConditionInstance.get() == nullptr && !m->isBussyFalling;
    };
    for (int c = 0; c < col; ++c) {
        for (int r = 0; r <= ren - 2; ++r) {
            Block* b = blockAt(r, c);
            // Skipping visited blocks keeps a group gathered earlier in this pass from being
            // started again at another of its members.
            if (b == nullptr || b->visited || !isPlayableBlock(r, c) || b->isBussyFalling) continue;
            resetExtents();
            selectedBlocks.clear();
            if (b->powerUpInstance.get() == nullptr) {
                selectContiguousBlocksAuto(r, c, b->color, c);
                const int decal = translatePowerUpDecal(static_cast<int>(selectedBlocks.size()));
                for (auto& h : selectedBlocks) {
                    Block* m = h.get();
                    if (standing(m) && m->powerUpInstance.get() == nullptr) m->selectDecal(decal);
                }
            } else {
                selectContiguousPowerUpsAuto(r, c, c);
                // A selection of one counts as alone; from two on, its power-ups are marked as a
                // combination.
                const bool alone = selectedBlocks.size() < 2;
                for (auto& h : selectedBlocks) {
                    Block* m = h.get();
                    if (!standing(m)) continue;
                    engine::GameObject* p = m->powerUpInstance.get();
                    auto* pu = p != nullptr ? p->getComponent<powerups::blockPowerUp>() : nullptr;
                    if (pu == nullptr) continue;
                    if (alone) {
                        pu->setIndividual();
                    } else {
                        pu->setCombo();
                    }
                }
            }
        }
    }
    resetSelection();
    resetVisits(ren);
}

}  // namespace board
