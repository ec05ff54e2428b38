// Match mode: two neighbouring pillows touched one after the other swap cells, and the
// groups the swap makes become the selection.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"

namespace board {
namespace {

// The touched object may be a child of the pillow, so its parents are searched when it has no
// Block itself. Returns null when the touch hit nothing or something that is not part of a pillow.
Block* touchedPillow(const engine::Gesture& gesture) {
    engine::GameObject* picked = gesture.picked();
    if (picked == nullptr) return nullptr;
    if (Block* b = picked->getComponent<Block>()) return b;
    return picked->getComponentInParent<Block>();
}

}  // namespace

// Works in two touches. The first stores a pillow and leaves matchState at 0. The second, on a
// neighbour, swaps the two and sets matchState to 1, or to 2 when the swap leaves too few pillows
// selected. A second touch elsewhere drops the stored pillow, so the next eligible touch begins a
// new pair.
void TowerControll::matchSelection(engine::Gesture& gesture) {
    game::GameControll* gc = game::runningController();
    if (pickAutomatically || !touchCoolDown) return;
    if (gc != nullptr && (gc->stop || !gc->gameStarted)) return;
    Block* p = touchedPillow(gesture);
    // Touching the last selected pillow again is ignored, so a pillow cannot be paired with
    // itself.
    const bool eligible = p != nullptr && p != lastSelectedBlock.get() && !p->staticBlock && !p->isBussyFalling &&
                          !p->open && !p->isDetached;
    if (!eligible) return;
    resetSelection();
    resetVisits(ren);

    Block* first = firstMatch.get();
    if (first == nullptr) {
        lastSelectedBlock = p;
        matchState = 0;
        firstMatch = p;
        return;
    }
    if (!isValidMatch(p)) {
        // The markers are found through firstMatch, so they are cleared before it is reset.
        disableMatchOptions();
        matchState = 0;
        firstMatch.reset();
        return;
    }
    lastSelectedBlock = p;
    matchState = 1;
    selectedBlocks.clear();
    conditionList.clear();
    spawnEffect(EffectCue{selectParticle, EffectAnchor::JumpPoint, false, -1}, *p);
    resetExtents();
    // Has to run before the swap: it finds the marked neighbours from the first pillow's cell, and
    // after the swap that cell is another one.
    disableMatchOptions();
    // With a power-up active the second touch picks a single target and nothing is swapped. A
    // prisoner is refused, which leaves the selection empty.
    if (gc != nullptr && gc->powerUps()) {
        if (p->isPrisoner()) return;
        selectedBlocks.emplace_back(p);
        return;
    }
    swapMatchBlocks();
    const int minimum = std::max(1, minimunNumBlockSelection);
    // The second pillow's group is collected first and its size kept in f; the first pillow's
    // group is then appended behind it. With a minimum of 3 and groups of 4 and 2, f is 4 and n is
    // 2, so the last two are taken off and four stay selected. With groups of 2 and 2 both are
    // dropped and matchState becomes 2.
    selectContiguousBlocks(p->ren, p->col, p->color, p->col);
    int f = static_cast<int>(selectedBlocks.size());
    if (f < minimum) {
        for (auto& h : selectedBlocks) {
            if (Block* b = h.get()) b->deselectBlock();
        }
        selectedBlocks.clear();
        f = 0;
    } else {
        selectContiguousConditions(p->color);
    }
    selectContiguousBlocks(first->ren, first->col, first->color, first->col);
    const int n = static_cast<int>(selectedBlocks.size()) - f;
    if (n < minimum) {
        // Trims from the back, which removes the second search's pillows and keeps the first f
        // entries.
        for (int i = 0; i < n; ++i) {
            if (Block* b = selectedBlocks.back().get()) b->deselectBlock();
            selectedBlocks.pop_back();
        }
    } else {
        selectContiguousConditions(first->color);
    }
    if (static_cast<int>(selectedBlocks.size()) < minimum) matchState = 2;
}

// Compares by identity with the four neighbours of the first pillow. matchGO is not null by then,
// so an empty neighbour cannot equal it and is not dereferenced.
bool TowerControll::isValidMatch(const Block* matchGO) const {
    const Block* first = firstMatch.get();
    if (first == nullptr || matchGO == nullptr) return false;
    const Block* around[4] = {blockAt(upBlock(first->ren), first->col), blockAt(downBlock(first->ren), first->col),
                              blockAt(first->ren, rightBlock(first->col)), blockAt(first->ren, leftBlock(first->col))};
    for (const Block* n : around) {
        if (n == matchGO && !n->staticBlock) return true;
    }
    return false;
}

void TowerControll::swapMatchBlocks() {
    Block* first = firstMatch.get();
    Block* last = lastSelectedBlock.get();
    if (first == nullptr || last == nullptr) return;
    // Both cells are copied before anything moves, so the second startSwap() still gets the first
    // pillow's old cell. For pillows at (2,5) and (2,6), each ends up registered in the other's
    // cell.
    const int fr = first->ren, fc = first->col, lr = last->ren, lc = last->col;
    blockGrid.set(fr, fc, last);
    blockGrid.set(lr, lc, first);
    first->startSwap(last->gameObject(), lr, lc);
    last->startSwap(first->gameObject(), fr, fc);
}

// Both grid writes read the pillows' present cells, so they come before the cancelSwap() calls.
void TowerControll::cancelSwapMatchBlocks() {
    Block* first = firstMatch.get();
    Block* last = lastSelectedBlock.get();
    if (first == nullptr || last == nullptr) return;
    // Each pillow goes back to the cell the other one holds now.
    blockGrid.set(first->ren, first->col, last);
    blockGrid.set(last->ren, last->col, first);
    first->cancelSwap();
    last->cancelSwap();
}

// Marks the non-static neighbours of the first pillow, the same set that disableMatchOptions()
// deselects. A change to the filter in one belongs in the other, or markers would stay behind.
void TowerControll::activateMatchOptions() {
    Block* first = firstMatch.get();
    if (first == nullptr) return;
    Block* around[4] = {blockAt(upBlock(first->ren), first->col), blockAt(downBlock(first->ren), first->col),
                        blockAt(first->ren, rightBlock(first->col)), blockAt(first->ren, leftBlock(first->col))};
    for (Block* n : around) {
        if (n != nullptr && n != first && !n->staticBlock) makeMarker(*n);
    }
}

void TowerControll::disableMatchOptions() {
    if (Block* first = firstMatch.get()) {
        Block* around[4] = {blockAt(upBlock(first->ren), first->col), blockAt(downBlock(first->ren), first->col),
                            blockAt(first->ren, rightBlock(first->col)), blockAt(first->ren, leftBlock(first->col))};
        for (Block* n : around) {
            if (n != nullptr && n != first && !n->staticBlock) n->deselectBlock();
        }
        first->deselectBlock();
    }
    if (Block* last = lastSelectedBlock.get()) last->deselectBlock();
}

// The handles are dropped last, because disableMatchOptions() needs them to find what to deselect.
void TowerControll::resetMatch() {
    disableMatchOptions();
    lastSelectedBlock.reset();
    firstMatch.reset();
}

}  // namespace board
