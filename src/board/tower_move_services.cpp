// Small services a move asks of the tower: its combo sound, the idle hints' countdown,
// the older swap power-up's recolouring and the manual lasers.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "obstacles/tower_obstacles.h"
#include "shell/sound_control.h"
#include "tutorial/game_tutorial.h"

namespace board {

// silence mutes one combo only: it is cleared here whether or not a sound was played, so the next
// combo is heard again.
void TowerControll::triggerCombo(int value) {
    if (!silence) {
        if (shell::SoundControl* s = soundPlayer()) s->playComboSound(value);
    }
    silence = false;
}

// A drag-only reset raises the countdown to at least 9 and never shortens it: 4 becomes 9, 15
// stays 15. A full reset sets 20 whatever was left and also takes back the pillows already hinted
// at.
void TowerControll::resetHelpSystem(bool onlyDrag) {
    const game::GameControll* gc = game::runningController();
    tutorial::GameTutorial* tut = gc != nullptr ? gc->gameTutorial.get() : nullptr;
    const bool dragHint = tut != nullptr && tut->helpDrag;
    if (onlyDrag) {
        helpRequestIn = std::max(helpRequestIn, 9);
        if (dragHint) tut->stopHand();
        return;
    }
    helpRequestIn = 20;
    if (!nextMoveBlocks.empty() || dragHint) resetNextMoveBlocks();
    if (dragHint) tut->stopHand();
}

// A pillow that no longer exists gives a null handle and is skipped; the list is emptied either
// way.
void TowerControll::resetNextMoveBlocks() {
    for (auto& h : nextMoveBlocks) {
        if (Block* b = h.get()) b->deselectBlock();
    }
    nextMoveBlocks.clear();
}

// Selects by originalColor, not by the present color, so a pillow whose colour has changed since
// is still found by its first one. Empty cells, the placeholder and pillows of color -1 are passed
// over.
void TowerControll::swapMaterial(int color) {
    for (int r = 0; r < blockGrid.rows(); ++r) {
        for (int c = 0; c < blockGrid.cols(); ++c) {
            Block* b = blockAt(r, c);
            if (b == nullptr || b == placeholder() || b->color == -1 || b->originalColor != color) continue;
            b->swapMaterial();
        }
    }
}

void TowerControll::fireManualLasers() {
    if (obstacles::TowerObstacles* o = obstacles()) o->fireManualLasers();
}

void TowerControll::safeFireManualLasers() {
    if (obstacles::TowerObstacles* o = obstacles()) o->safeFireManualLasers();
}

}  // namespace board
