// Gathering the pillows of the next move while a finger is on the tower: the tap group
// (Defend), the swipe path (Conquer), the obstacles next to a group, the power-up area
// preview, the visit marks and the end of a selection. The Match swap is in
// tower_match.cpp.
#include <algorithm>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "obstacles/win_condition.h"

namespace board {
namespace {

using game::GameControll;

// The pillow under the finger, or none when the finger is not on a pillow.
Block* touchedPillow(const engine::Gesture& gesture) {
    engine::GameObject* picked = gesture.picked();
    if (picked == nullptr) return nullptr;
    if (Block* b = picked->getComponent<Block>()) return b;
    return picked->getComponentInParent<Block>();
}

bool armed() {
    const GameControll* gc = game::runningController();
    return gc != nullptr && gc->powerUps();
}

// Selections run once the game has started and until the level has ended.
bool levelTakesTouches() {
    const GameControll* gc = game::runningController();
    if (gc == nullptr) return true;  // a bare tower (tools) plays at once
    return !gc->stop && gc->gameStarted;
}

// Whether a move is left to play. A climbing level counts no moves of its own (its limit
// reads -1, "plays no part"): only an exhausted limit stops it. In the tap and swap modes
// a limit of 0 or less (or none at all) leaves no move.
bool moveLeft(bool climbing) {
    if (game::runningController() == nullptr) return true;
    const game::DataBase* db = game::runningLevelData();
    if (db == nullptr) return true;
    auto it = db->looseConditions.find("moves");
    const int moves = it != db->looseConditions.end() ? it->second : 0;
    return climbing ? moves != 0 : moves > 0;
}

engine::Vec3 anchorPosition(const Block& b) {
    if (const engine::GameObject* j = b.jumpPoint.get()) return j->transform().position();
    return b.transform().position();
}

engine::Quat anchorRotation(const Block& b) {
    if (const engine::GameObject* j = b.jumpPoint.get()) return j->transform().rotation();
    return b.transform().rotation();
}

}  // namespace

// --- Dispatch ----------------------------------------------------------------------------

void TowerControll::On_TouchDown(engine::Gesture& gesture) {
    const int mode = gameplayType();
    if (!touchCoolDown || !moveLeft(mode == Conquer)) return;
    switch (mode) {
        case Conquer: swipeSelection(gesture); break;
        case Defend: oneTapSelection(gesture); break;
        case Match: matchSelection(gesture); break;
        default: break;
    }
}

// --- Markers and extents -----------------------------------------------------------------

void TowerControll::makeMarker(Block& b) {
    engine::GameObject* marker = nullptr;
    if (engine::Prefabs::isRegistered(selectionPrefab)) {
        marker = engine::Prefabs::instantiate(selectionPrefab, anchorPosition(b), anchorRotation(b));
    } else {
        marker = &engine::GameObject::create(selectionPrefab);
        marker->transform().setPosition(anchorPosition(b));
        marker->transform().setRotation(anchorRotation(b));
    }
    b.addMarker(marker);
}

void TowerControll::resetExtents() {
    hSelectSize = 0;
    vSelectSize = 0;
    minSelectSize = ren;
    maxSelectSize = 0;
    minSelectCol = col;
    maxSelectCol = -col;
}

void TowerControll::keepExtents(int r, int virtualCol) {
    maxSelectCol = std::max(maxSelectCol, virtualCol);
    minSelectCol = std::min(minSelectCol, virtualCol);
    hSelectSize = maxSelectCol - minSelectCol;
    maxSelectSize = std::max(maxSelectSize, r);
    minSelectSize = std::min(minSelectSize, r);
    vSelectSize = maxSelectSize - minSelectSize;
}

// --- Tap selection -----------------------------------------------------------------------

void TowerControll::oneTapSelection(engine::Gesture& gesture) {
    if (pickAutomatically || !levelTakesTouches() || !touchCoolDown) return;
    Block* p = touchedPillow(gesture);
    // A pillow that is open or detached belongs to the move still playing out: it may not
    // start another one (nor stop a fill, below) before it has fallen out.
    const bool eligible = p != nullptr && p != lastSelectedBlock.get() && !p->staticBlock && !p->isBussyFalling &&
                          !p->open && !p->isDetached;
    if (eligible) {
        resetSelection();
        resetVisits(ren);
    }
    if (!eligible) return;

    lastSelectedBlock = p;
    selectedBlocks.clear();
    conditionList.clear();
    spawnEffect(EffectCue{selectParticle, EffectAnchor::JumpPoint, false, -1}, *p);
    resetExtents();

    if (armed()) {
        if (p->isPrisoner()) return;
        selectedBlocks.emplace_back(p);
        showPowArea(p->ren, p->col);
        if (GameControll* gc = game::runningController(); gc != nullptr && gc->executeColorPU) {
            for (auto& h : fakePowSelection) {
                if (Block* b = h.get()) b->visited = false;
            }
        }
        return;
    }
    const bool carriesPowerUp = p->powerUpInstance.get() != nullptr;
    selectContiguousBlocks(p->ren, p->col, p->color, p->col);
    if (carriesPowerUp) showPowArea(p->ren, p->col);
    selectContiguousConditions(p->color);
}

// --- Flood fills -------------------------------------------------------------------------

void TowerControll::gatherGroup(int r, int c, int colorB, int virtualCol, bool withMarkers, bool tapMode) {
    // Each cell is looked at once per fill: a cell taken in or turned down stays so while
    // the fill runs, so its pillow is not read again from the neighbours.
    if (!blockGrid.inside(r, c)) return;
    const std::size_t cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(blockGrid.cols()) +
                             static_cast<std::size_t>(c);
    if (cell >= fillSeen_.size() || fillSeen_[cell] != 0) return;
    fillSeen_[cell] = 1;
    Block* b = blockAt(r, c);
    if (b == nullptr || b->color != colorB || b->visited || !playable(*b) || b->isBussyFalling) return;
    // In the tap modes a pillow of the move still playing out stops the fill as well.
    if (tapMode && (b->open || b->isDetached)) return;
    if (withMarkers) {
        if (Block* last = lastSelectedBlock.get()) last->selectBlock();
    }
    selectedBlocks.emplace_back(b);
    if (withMarkers) makeMarker(*b);
    b->visited = true;
    keepExtents(r, virtualCol);
    gatherGroup(r, leftBlock(c), colorB, virtualCol - 1, withMarkers, tapMode);
    gatherGroup(r, rightBlock(c), colorB, virtualCol + 1, withMarkers, tapMode);
    gatherGroup(upBlock(r), c, colorB, virtualCol, withMarkers, tapMode);
    gatherGroup(downBlock(r), c, colorB, virtualCol, withMarkers, tapMode);
}

void TowerControll::selectContiguousBlocks(int r, int c, int colorB, int virtualCol) {
    fillSeen_.assign(static_cast<std::size_t>(blockGrid.rows()) * static_cast<std::size_t>(blockGrid.cols()), 0);
    gatherGroup(r, c, colorB, virtualCol, true, gameplayType() != Conquer);
}

void TowerControll::selectContiguousBlocksAuto(int r, int c, int colorB, int virtualCol) {
    fillSeen_.assign(static_cast<std::size_t>(blockGrid.rows()) * static_cast<std::size_t>(blockGrid.cols()), 0);
    gatherGroup(r, c, colorB, virtualCol, false, gameplayType() != Conquer);
}

void TowerControll::selectContiguousPowerUpsAuto(int r, int c, int virtualCol) {
    Block* b = blockAt(r, c);
    if (b == nullptr || b->powerUpInstance.get() == nullptr || b->visited || b->winConditionInstance.get() != nullptr ||
        b->isBussyFalling) {
        return;
    }
    selectedBlocks.emplace_back(b);
    b->visited = true;
    keepExtents(r, virtualCol);
    selectContiguousPowerUpsAuto(r, leftBlock(c), virtualCol - 1);
    selectContiguousPowerUpsAuto(r, rightBlock(c), virtualCol + 1);
    selectContiguousPowerUpsAuto(upBlock(r), c, virtualCol);
    selectContiguousPowerUpsAuto(downBlock(r), c, virtualCol);
}

bool TowerControll::isPlayableBlock(int ro, int co) const {
    const Block* b = blockAt(ro, co);
    return b != nullptr && playable(*b);
}

bool TowerControll::playable(const Block& b) {
    if (b.winConditionInstance.get() == nullptr) return true;  // the common case, without a component search
    const obstacles::WinCondition* w = b.winCondition();
    return w == nullptr || w->isBBomb() || w->isBChameleon();
}

void TowerControll::selectContiguousConditions(int colorB) {
    const int minimum = std::max(1, minimunNumBlockSelection);
    if (static_cast<int>(selectedBlocks.size()) < minimum) return;
    conditionList.clear();
    const std::vector<engine::Handle<Block>> group = selectedBlocks;
    for (const auto& h : group) {
        const Block* s = h.get();
        if (s == nullptr) continue;
        const int cells[4][2] = {{upBlock(s->ren), s->col},
                                 {downBlock(s->ren), s->col},
                                 {s->ren, rightBlock(s->col)},
                                 {s->ren, leftBlock(s->col)}};
        for (const auto& cell : cells) {
            Block* n = blockAt(cell[0], cell[1]);
            if (n == nullptr || n->isBussyFalling || n->visited || !n->isValidWinCondition(colorB)) continue;
            n->visited = true;
            conditionList.emplace_back(n);
        }
    }
}

// --- Power-up area preview ---------------------------------------------------------------

void TowerControll::showPowArea(int rAux, int cAux) {
    originalPowSelection = selectedBlocks;
    int code = 0;
    int colour = targetColor;
    GameControll* gc = game::runningController();
    if (gc != nullptr && gc->executeColorPU) {
        code = 4;
        if (const Block* b = blockAt(rAux, cAux)) colour = b->originalColor;
    } else if (gc != nullptr && gc->executeAreaPU) {
        code = 33;
    } else if (gc != nullptr && gc->executeColPU) {
        code = 2;
    } else if (gc != nullptr && gc->executeRowPU) {
        code = 1;
    } else if (gc != nullptr && gc->executeBlockPU) {
        code = 0;
    } else {
        code = calcPowerCombo(rAux, cAux);
        colour = targetColor;
    }
    firePowUp = false;
    selectPowArea(rAux, cAux, code, colour);
    firePowUp = true;
    fakePowSelection = selectedBlocks;
    for (auto& h : fakePowSelection) {
        if (Block* b = h.get(); b != nullptr && !b->staticBlock) makeMarker(*b);
    }
    selectedBlocks = originalPowSelection;
}

// --- Swipe path --------------------------------------------------------------------------

bool TowerControll::isDiagonal(const Block* b1, const Block* b2) const {
    if (b1 == nullptr || b2 == nullptr) return false;
    return b1->ren != b2->ren && b1->col != b2->col;
}

bool TowerControll::isAdjacent(const Block* b1, const Block* b2) const {
    if (b1 == nullptr || b2 == nullptr) return false;
    const int dr = std::abs(b1->ren - b2->ren);
    const int dc = std::abs(b1->col - b2->col);
    return dr <= 1 && (dc <= 1 || dc >= col - 1);
}

void TowerControll::swipeSelection(engine::Gesture& gesture) {
    if (pickAutomatically || !levelTakesTouches()) return;
    GameControll* gc = game::runningController();
    const int minimum = std::max(1, minimunNumBlockSelection);
    auto firePath = [&]() {
        if (static_cast<int>(selectedBlocks.size()) >= minimum && allowChains) fireActualChain();
        resetSelection();
    };
    Block* b = touchedPillow(gesture);
    if (b == nullptr) {
        firePath();
        return;
    }
    if (gc != nullptr && gc->allowOnePush) b->resetStaticOnOpenBlock();
    Block* last = lastSelectedBlock.get();
    if (b == last) return;
    if (last == nullptr) {
        lastSelectedBlock = b;
        selectedBlocks.clear();
        b->selectBlock();
        selectedBlocks.emplace_back(b);
        spawnEffect(EffectCue{selectParticle, EffectAnchor::JumpPoint, false, -1}, *b);
        makeMarker(*b);
        keepPathExtents();
        return;
    }
    const int chainLeft = gc != nullptr ? gc->actualChainCounter : 0;
    const bool colourChange = b->color != last->color;
    const bool ending = (colourChange && chainLeft <= 0) || b->staticBlock || b->isDetached || isDiagonal(last, b) ||
                        !isAdjacent(last, b);
    if (ending) {
        firePath();
        return;
    }
    if (last->staticBlock || last->isBussyFalling || b->alreadySelected) {
        // Back along the path: the last pillow leaves it and the colour change comes back.
        if (colourChange) {
            playSound(SoundCue{SoundRoute::Direct, "chainSound"});
            if (gc != nullptr) ++gc->actualChainCounter;
        }
        auto it = std::find_if(selectedBlocks.begin(), selectedBlocks.end(),
                               [last](const engine::Handle<Block>& h) { return h.get() == last; });
        if (it != selectedBlocks.end()) selectedBlocks.erase(it);
        last->deselectBlockWithSound();
        lastSelectedBlock = b;
        keepPathExtents();
        return;
    }
    if (colourChange) {
        playSound(SoundCue{SoundRoute::Direct, "chainSound"});
        spawnEffect(EffectCue{chainParticle, EffectAnchor::JumpPoint, false, -1}, *b);
        if (gc != nullptr) --gc->actualChainCounter;
    }
    lastSelectedBlock = b;
    b->selectBlock();
    selectedBlocks.emplace_back(b);
    makeMarker(*b);
    keepPathExtents();
}

// The extents of a path, as a fill keeps them for a group: the gate of its release and the
// gem values of its move count from the path's own lowest row. Columns are followed step by
// step, so a path across the seam keeps its true width.
void TowerControll::keepPathExtents() {
    resetExtents();
    const Block* previous = nullptr;
    int virtualCol = 0;
    for (const auto& h : selectedBlocks) {
        const Block* p = h.get();
        if (p == nullptr) continue;
        if (previous == nullptr) {
            virtualCol = p->col;
        } else if (p->col != previous->col) {
            virtualCol += p->col == rightBlock(previous->col) ? 1 : -1;
        }
        keepExtents(p->ren, virtualCol);
        previous = p;
    }
}

// --- End of a selection and visit marks ----------------------------------------------------

void TowerControll::resetSelection() {
    ++selectionResets;
    lastSelectedBlock.reset();
    for (auto& h : selectedBlocks) {
        if (Block* b = h.get()) b->deselectBlock();
    }
    selectedBlocks.clear();
    resetFakePowSelection();
    audioScaleIndex = 0;
    audioScaleIncrement = 1;
}

void TowerControll::resetPath() {
    blockGrid.forEachBelow(blockGrid.rows(), [](Block& b) {
        b.pathValue = 0;
        b.visited = false;
    });
}

void TowerControll::resetVisits(int toRen) {
    blockGrid.forEachBelow(toRen, [](Block& b) { b.visited = false; });
}

}  // namespace board
