// The tower's power-up areas: the combination a tap on touching power-ups fires, the
// collector every area feeds its cells through, the colour area with its cool-down, and
// the preview of an area while the finger is down.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"
#include "powerups/power_up_combo.h"
#include "tutorial/game_tutorial.h"

namespace board {
namespace {

using powerups::Area;

// The level's tutorial is running; a level without one runs none.
bool tutorialRunning() {
    const game::GameControll* gc = game::runningController();
    const tutorial::GameTutorial* t = gc != nullptr ? gc->gameTutorial.get() : nullptr;
    return t != nullptr && !t->disableTutorial;
}

}  // namespace

std::string TowerControll::powerUpTemplate(int templateIndex) const {
    if (templateIndex < 0 || templateIndex >= static_cast<int>(blockPowerUps.size())) return {};
    return blockPowerUps[static_cast<std::size_t>(templateIndex)];
}

// --- Combination ---------------------------------------------------------------------------

int TowerControll::calcPowerCombo(int /*re*/, int /*co*/) {
    std::vector<powerups::ComboMember> members;
    members.reserve(selectedBlocks.size());
    for (const auto& h : selectedBlocks) {
        const Block* b = h.get();
        const powerups::blockPowerUp* p = b != nullptr ? b->powerUp() : nullptr;
        if (p != nullptr) members.push_back({p->powerUpType, p->colorTarget});
    }
    const powerups::Combo combo = powerups::powerCombo(members);
    if (combo.hasTarget) targetColor = combo.targetColor;
    return combo.code;
}

void TowerControll::resetContiguousPowerUps(int ro, int co) {
    const std::vector<engine::Handle<Block>> group = selectedBlocks;
    for (const auto& h : group) {
        Block* b = h.get();
        if (b != nullptr && (b->ren != ro || b->col != co)) b->resetPowerUp();
    }
}

// --- Collector -------------------------------------------------------------------------------

// While an area is being collected, every pillow it has added is marked visited, so only
// the entries the selection held before need a look (a colour area would otherwise check
// each pillow it takes against the whole selection).
bool TowerControll::inSelection(const Block* b) const {
    const std::size_t end = collecting_ > 0 ? std::min(collectionBase_, selectedBlocks.size()) : selectedBlocks.size();
    const engine::ObjectId id = b->objectId();
    return std::any_of(selectedBlocks.begin(), selectedBlocks.begin() + static_cast<std::ptrdiff_t>(end),
                       [id](const engine::Handle<Block>& h) { return h.id() == id; });
}

TowerControll::Collecting::Collecting(TowerControll& t) : tower(t) {
    if (tower.collecting_++ == 0) tower.collectionBase_ = tower.selectedBlocks.size();
}

TowerControll::Collecting::~Collecting() { --tower.collecting_; }

void TowerControll::addBlockPowerUp(Block* obj) {
    if (obj == nullptr) return;
    if (obj->powerUp() != nullptr && !obj->isBussyFalling && !obj->staticBlock) {
        // A power-up the area reaches fires too: in full while nothing is selected yet,
        // else in two stages, the second when its pillow opens with the rest.
        if (firePowUp) {
            fireBlockPowerUp(obj->ren, obj->col, obj->powerUpType(), 0.05f * static_cast<float>(selectedBlocks.size()));
        }
    } else if (!obj->visited && !obj->isBussyFalling && (firePowUp ? obj->isValidForPU() : obj->isValidForPUPreview()) &&
               !inSelection(obj)) {
        selectedBlocks.emplace_back(obj);
    }
    obj->visited = true;
}

void TowerControll::collectArea(Area area, int pRen, int pCol) {
    const Collecting scope(*this);
    for (const powerups::Cell& cell : powerups::areaCells(area, {pRen, pCol}, ren - 1, col)) {
        addBlockPowerUp(blockAt(cell.row, cell.column));
    }
}

void TowerControll::selectHorizontalBlockPowerUp(int pRen, int pCol) { collectArea(Area::Row, pRen, pCol); }
void TowerControll::selectVerticalBlockPowerUp(int pRen, int pCol) { collectArea(Area::Column, pRen, pCol); }
void TowerControll::selectAreaBlockPowerUp(int pRen, int pCol) { collectArea(Area::Diamond2, pRen, pCol); }
void TowerControll::selectDoubleAreaBlockPowerUp(int pRen, int pCol) { collectArea(Area::Diamond3, pRen, pCol); }
void TowerControll::selectTripleAreaBlockPowerUp(int pRen, int pCol) { collectArea(Area::Diamond4, pRen, pCol); }
void TowerControll::selectCrossBlockPowerUp(int pRen, int pCol) { collectArea(Area::Cross, pRen, pCol); }
void TowerControll::selectHorizontalTripleBlockPowerUp(int pRen, int pCol) { collectArea(Area::ThreeRows, pRen, pCol); }
void TowerControll::selectVerticalTripleBlockPowerUp(int pRen, int pCol) { collectArea(Area::ThreeColumns, pRen, pCol); }
void TowerControll::selectTripleCrossBlockPowerUp(int pRen, int pCol) {
    collectArea(Area::ThreeRowsAndColumns, pRen, pCol);
}

// --- Colour area ---------------------------------------------------------------------------------

void TowerControll::selectColorBlockPowerUp(int pRen, int pCol, int sourceColor, bool executeColorCoolDown) {
    if (Block* centre = blockAt(pRen, pCol)) {
        if (!tutorialRunning()) centre->resetScale();
        if (const powerups::blockPowerUp* p = centre->powerUp()) sourceColor = p->colorTarget;
    }
    // Power-up (99), obstacle (98) and empty (-1) pillows never join; nor do static ones.
    const Collecting scope(*this);
    for (int r = 0; r <= ren - 2; ++r) {
        for (int c = 0; c < col; ++c) {
            Block* b = blockAt(r, c);
            if (b == nullptr || b->color == -1 || b->color > 97 || b->originalColor != sourceColor || b->isBussyFalling ||
                b->staticBlock) {
                continue;
            }
            addBlockPowerUp(b);
        }
    }
    if (!executeColorCoolDown) return;
    colorCoolDownCoroutine(sourceColor);
    replaceColorOnSpawningRow(sourceColor);
}

void TowerControll::replaceColorOnSpawningRow(int sourceColor) {
    const int spare = ren - 1;
    if (spare < 0) return;
    for (int j = 0; j < col; ++j) {
        Block* b = blockAt(spare, j);
        if (b == nullptr || b == placeholder() || b->color == -1 || b->color == 99 || b->originalColor != sourceColor) {
            continue;
        }
        b->destroyBlock();
        if (Block* fresh = spawnBlock(spare, j)) fresh->gameObject().setActive(false);
    }
}

// --- Preview -------------------------------------------------------------------------------------

void TowerControll::selectPowArea(int pRen, int pCol, int pType, int tColor) {
    const Area area = powerups::previewArea(pType);
    if (area == Area::Colour) {
        // A colour power-up's preview already keeps its colour out of the refill.
        selectColorBlockPowerUp(pRen, pCol, tColor, true);
        return;
    }
    collectArea(area, pRen, pCol);
    if (pType >= 41 && pType <= 44) selectColorBlockPowerUp(pRen, pCol, tColor, false);
}

void TowerControll::resetFakePowSelection() {
    for (auto& h : fakePowSelection) {
        if (Block* b = h.get()) {
            b->deselectBlock();
            b->visited = false;
        }
    }
    fakePowSelection.clear();
}

// The obstacles next to a group that has been taken: a matcher turns, a manual laser takes
// a charge, any other joins the move.
void TowerControll::addConditionsToSelectedBlocks() {
    for (auto& h : conditionList) {
        Block* b = h.get();
        obstacles::WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        if (b == nullptr) continue;
        if (w != nullptr && w->isMatcher()) {
            w->match();
        } else if (w != nullptr && w->is(obstacles::WinCondition::laserManual)) {
            w->laserCharge(1);
        } else {
            selectedBlocks.emplace_back(b);
        }
    }
}

}  // namespace board
