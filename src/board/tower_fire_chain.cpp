// A move: the release of the finger, the input gate that stays closed while the move
// plays out, the power-up a large group leaves, and fireActualChain, which opens the
// selection, counts goals and points and spends exactly one move.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/tiger_control.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/touch_input.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "hud/vanishing_label.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"
#include "shell/global.h"

namespace board {
namespace {

using game::GameControll;
using WC = obstacles::WinCondition;

// Far longer than any booster's use (a hammer down the tallest tower takes about 10 s).
constexpr double kLongestBoosterUse = 60.0;

// Without a running controller the answer is false, so callers may rely on a controller existing
// once this returns true.
bool armed() {
    const GameControll* gc = game::runningController();
    return gc != nullptr && gc->powerUps();
}

// Gate lengths of a power-up tap, in fall steps, by the code of the power-ups tapped.
int gateStepsForPowerCode(int code) {
    // The listed codes come first because the ranges below would also catch them: 12 waits 40
    // steps here, while 11 falls through to the 10 to 29 range and waits 65.
    switch (code) {
        case 12: case 21: case 22: return 40;
        case 23: case 32: return 45;
        case 33: return 31;
        case 4: return 30;
        case 2: return 22;
        default: break;
    }
    // Codes 2 and 4 have already returned, so this covers the other codes up to 9, including 0 and
    // negative ones.
    if (code <= 9) return 17;
    if ((code >= 10 && code <= 29) || (code >= 40 && code <= 42)) return 65;
    if ((code >= 30 && code <= 39) || code == 43) return 77;
    return 85;
}

}  // namespace

// --- Touch events ------------------------------------------------------------------------

void TowerControll::onEnable() {
    // The ids are kept because onDisable can remove a listener only by its id.
    touchDownListener_ = engine::TouchInput::onTouchDown().add(this, &TowerControll::On_TouchDown);
    touchUpListener_ = engine::TouchInput::onTouchUp().add(this, &TowerControll::On_TouchUp);
}

// An id of 0 means nothing is registered. Clearing both ids afterwards makes a second call without
// an onEnable in between do nothing.
void TowerControll::onDisable() {
    if (touchDownListener_ != 0) engine::TouchInput::onTouchDown().remove(touchDownListener_);
    if (touchUpListener_ != 0) engine::TouchInput::onTouchUp().remove(touchUpListener_);
    touchDownListener_ = 0;
    touchUpListener_ = 0;
}

// --- The release -------------------------------------------------------------------------

void TowerControll::On_TouchUp(engine::Gesture& /*gesture*/) {
    // A release counts only while the level runs and the gate is open. The flag reads the other
    // way round from its name: touchCoolDown is true when touches are accepted and false while a
    // move plays out.
    GameControll* gc = game::runningController();
    if ((gc != nullptr && gc->stop) || !touchCoolDown) return;
    // With the minimum held at 1 or more, an empty selection fails the size test further down and
    // cannot fire an ordinary move.
    if (minimunNumBlockSelection < 1) {
        engine::Log::warning("TowerControll: minimum group " + std::to_string(minimunNumBlockSelection) +
                             " below 1, a single pillow is a group");
        minimunNumBlockSelection = 1;
    }
    // The size is taken before fireActualChain lets matchers join, so the power-up left behind
    // depends on the group as it stood at the release.
    const int selected = static_cast<int>(selectedBlocks.size());

    // In Match mode matchState decides what the release does: 0 offers the options, 1 fires the
    // selection as a move, 2 cancels the swap. Other values do nothing, and none of them reaches
    // the ordinary path below.
    if (gameplayType() == Match) {
        if (matchState == 0) {
            activateMatchOptions();
        } else if (matchState == 1) {
            // The gate closes before anything opens. The power-up is placed next, while the front
            // pillow is still in its cell, and the selection is cleared only after the chain has
            // read it.
            touchCoolDownBySecondsCoroutine(2.0f);
            if (!selectedBlocks.empty()) spawnPowerUp(selectedBlocks.front().get(), selected);
            addConditionsToSelectedBlocks();
            fireActualChain();
            resetSelection();
            firstMatch.reset();
        } else if (matchState == 2) {
            cancelSwapMatchBlocks();
            disableMatchOptions();
            disableMatchOptions();
            lastSelectedBlock.reset();
            firstMatch.reset();
            resetSelection();
        }
        return;
    }

    // The front handle can be empty even when the list is not, so both cases end as a null first
    // pillow.
    Block* first = selectedBlocks.empty() ? nullptr : selectedBlocks.front().get();
    if (first != nullptr && first->powerUpInstance.get() != nullptr && !armed()) {
        // The combination routine fires the tapped power-up and opens the selection itself.
        targetColor = -1;
        // Row and column are copied because the code, the gate length and the combination all
        // start from the same tapped cell. A code of 23, for example, closes the gate for 45 fall
        // steps.
        const int r = first->ren;
        const int c = first->col;
        const int code = calcPowerCombo(r, c);
        touchCoolDownCoroutine(gateStepsForPowerCode(code));
        comboMixCoroutine(r, c, code);
        fireManualLasers();
        return;
    }
    if (first != nullptr && armed() && gc != nullptr) {
        // The gate length follows the armed booster, so it is picked before useLegacyPowerUps gets
        // a chance to disarm anything. The last case, 10 fall steps, serves the older power-ups.
        if (gc->executeBlockPU) touchCoolDownBySecondsCoroutine(2.5f);
        else if (gc->executeRowPU) touchCoolDownBySecondsCoroutine(3.5f);
        else if (gc->executeColPU) touchCoolDownBySecondsCoroutine(4.2f);
        else if (gc->executeAreaPU) touchCoolDownBySecondsCoroutine(2.0f);
        else if (gc->executeColorPU) touchCoolDownCoroutine(22);
        else touchCoolDownCoroutine(10);
        useLegacyPowerUps(*first);
        // The flags are read again after useLegacyPowerUps, so this tells whether an in-level
        // booster is still waiting for a target.
        const bool booster =
            gc->executeBlockPU || gc->executeRowPU || gc->executeColPU || gc->executeAreaPU || gc->executeColorPU;
        const WC* onFirst = first->winCondition();
        if (!booster || (onFirst != nullptr && onFirst->isLaserAuto())) {
            // The older power-ups alone leave nothing to use the tap; an automatic laser takes
            // no booster, which stays armed for another tap.
            resetSelection();
        } else {
            // The selection is not reset on this path, unlike in the branch above.
            executePowerUP(first);
        }
        return;
    }
    // A group that is too small is dropped without closing the gate or spending a move. armed()
    // can still be true here only when the selection has no live first pillow, since the branch
    // above takes the other armed taps.
    if (selected < minimunNumBlockSelection || armed()) {
        resetSelection();
        return;
    }
    // The gate grows with the height of the group: rows 3 to 6 give 6 - 3 + 2 = 5 fall steps.
    touchCoolDownCoroutine(maxSelectSize - minSelectSize + 2);
    // The power-up goes in before the chain runs, because it copies cell and colour from the first
    // pillow, which the chain then opens.
    spawnPowerUp(first, selected);
    addConditionsToSelectedBlocks();
    fireManualLasers();
    fireActualChain();
    resetSelection();
}

// The older one-pillow power-up takes the pillow out, the older swap recolours its
// colour; both are then disarmed (the in-level boosters stay as they are).
void TowerControll::useLegacyPowerUps(Block& first) {
    // A static pillow loses its static flag and is detached directly; another one is opened as a
    // group of one with a delay of 1. Both flags may be set, in which case the pillow is taken out
    // first and the recolouring follows. With neither set, the function returns before
    // resetPowerUps, so an armed booster is untouched.
    GameControll* gc = game::runningController();
    if (gc == nullptr || (!gc->executeOneTile && !gc->executeAllTiles)) return;
    if (gc->executeOneTile) {
        first.isDetachable = true;
        if (first.staticBlock) {
            first.staticBlock = false;
            first.detachBlock();
        } else {
            first.OpenCloseDelayed(1, 1);
        }
    }
    if (gc->executeAllTiles) {
        spawnEffect({swapParticle, EffectAnchor::JumpPoint, true}, first);
        playSound({SoundRoute::Direct, "swapSound"});
        swapMaterial(first.originalColor);
    }
    gc->resetPowerUps();
}

// --- Input gate --------------------------------------------------------------------------

engine::RoutineHandle TowerControll::touchCoolDownCoroutine(int numBlocks) {
    // Fall steps become seconds here, so the gate keeps pace with timeForBlockFall. A negative
    // count is treated as 0.
    return startRoutine(touchGateRoutine(timeForBlockFall() * static_cast<float>(std::max(0, numBlocks))));
}

// An infinite or NaN time becomes 0, because a wait that never ends would leave the gate closed
// for good.
engine::RoutineHandle TowerControll::touchCoolDownBySecondsCoroutine(float timeInSeconds) {
    return startRoutine(touchGateRoutine(std::isfinite(timeInSeconds) ? std::max(0.0f, timeInSeconds) : 0.0f));
}

// Closes the gate, waits out the move, a booster still at work and the static pillows met by the
// fall, then reopens it and starts the between-moves work.
engine::Routine TowerControll::touchGateRoutine(float firstWait) {
    touchCoolDown = false;
    co_await engine::waitSeconds(firstWait);
    // A booster's use can outlast its cool-down (a hammer down a tall tower): the gate
    // waits for it, so no move or between-moves step runs while it works.
    if (boosterInUse) {
        // The deadline keeps a booster that never reports its end from blocking input for the rest
        // of the level. Clearing the flag after the warning stops the next gate from waiting on it
        // again.
        const double until = engine::Time::time() + kLongestBoosterUse;
        co_await engine::waitWhile([this, until] { return boosterInUse && engine::Time::time() < until; });
        if (boosterInUse) {
            engine::Log::warning("TowerControll: a booster's use ran past " + std::to_string(kLongestBoosterUse) +
                                 " s, the touch gate opens");
            boosterInUse = false;
        }
    }
    // The counter is read only after the first wait, because detachColumn raises it while the
    // columns fall. It returns to 0 so that the next move starts without this extra time.
    if (emptyBlocksCoolDownCounter != 0) {
        co_await engine::waitSeconds(timeForBlockFall() * static_cast<float>(emptyBlocksCoolDownCounter));
        emptyBlocksCoolDownCounter = 0;
    }
    // Nothing waits between this line and the end of the routine, so the between-moves work starts
    // in the same step in which the gate opens.
    touchCoolDown = true;
    startDecalReplasement();
    // The between-moves process runs its first step at once, before the trapped balloons go.
    if (obstacles::TowerObstacles* o = obstacles()) {
        o->middleTurnProcess();
        o->releaseTrapBallons();
    }
}

// --- Power-up left by a large group ------------------------------------------------------

int TowerControll::translatePowerUpType(int n) const {
    // Size and level must both reach a tier. The colour tier sits inside the bomb tier, so a group
    // big enough for colour at a level too low for it still yields a bomb. Smaller groups give an
    // arrow: horizontal when the selection is wider than high, vertical otherwise, ties included.
    // Without a controller the level counts as 0.
    const GameControll* gc = game::runningController();
    const int level = gc != nullptr ? gc->maxLevel : 0;
    if (n >= minCombinationForBombs && level >= shell::Global::MIN_LEVEL_FOR_PU_BOMBS) {
        if (n >= minCombinationForFireworks && level >= shell::Global::MIN_LEVEL_FOR_PU_COLOR) return powerups::blockPowerUp::ColourPowerUp;
        return powerups::blockPowerUp::Bomb;
    }
    return vSelectSize < hSelectSize ? powerups::blockPowerUp::HorizontalArrow : powerups::blockPowerUp::VerticalArrow;
}

// The argument powerUpType is the size of the group, which translatePowerUpType turns into a type.
// Nothing is left by groups below the arrow minimum, at levels before arrows, or on a pillow that
// is static or not detachable.
void TowerControll::spawnPowerUp(Block* b, int powerUpType) {
    const GameControll* gc = game::runningController();
    const int level = gc != nullptr ? gc->maxLevel : 0;
    if (b == nullptr || powerUpType < minCombinationForArrows || level < shell::Global::MIN_LEVEL_FOR_PU_ARROWS || !b->isDetachable ||
        b->staticBlock) {
        return;
    }
    // The old pillow is marked before its replacement is spawned in the same cell with the same
    // colour.
    b->isDetachableDummy = true;
    Block* fresh = spawnBlock(b->ren, b->col, b->color);
    if (fresh == nullptr) return;
    fresh->setPowerUp(translatePowerUpType(powerUpType), b->color);
    fresh->playPower();
}

// --- Firing a selection ------------------------------------------------------------------

void TowerControll::addMatchBlocks() {
    // Appends the matchers that checkMatch has gathered to the selection, so they open, score and
    // count as part of the group.
    obstacles::TowerObstacles* o = obstacles();
    if (o == nullptr || !o->checkMatch()) return;
    // A matcher already in the group (an air drier's tapped one) joins it only once.
    for (auto& h : o->matcherList) {
        if (h.get() != nullptr && !inSelection(h.get())) selectedBlocks.push_back(h);
    }
    // The list is emptied so that these matchers do not join the next chain too.
    o->matcherList.clear();
}

// Gathers the unselected neighbours of the group and marks each with the side on which the group
// lies, for executeColateralHit to play.
void TowerControll::findColateralVFXBlocks() {
    colateralVFXBlocks.clear();
    auto selected = [this](const Block* b) {
        return std::any_of(selectedBlocks.begin(), selectedBlocks.end(),
                           [b](const engine::Handle<Block>& h) { return h.get() == b; });
    };
    for (const auto& h : selectedBlocks) {
        const Block* s = h.get();
        if (s == nullptr) continue;
        auto consider = [&](Block* n, char mark, bool side) {
            if (n == nullptr || n == s || selected(n)) return;
            // A mark of 'n' means not yet listed, so a neighbour touching several selected pillows
            // enters the list once.
            if (n->colateralHit == 'n') colateralVFXBlocks.emplace_back(n);
            // A side mark overwrites whatever is there, while 'u' and 'd' give way to it. A
            // neighbour above one selected pillow and left of another therefore ends with 'r',
            // whichever was met first.
            if (side || (n->colateralHit != 'r' && n->colateralHit != 'l')) n->colateralHit = mark;
        };
        consider(blockAt(upBlock(s->ren), s->col), 'd', false);
        consider(blockAt(downBlock(s->ren), s->col), 'u', false);
        consider(blockAt(s->ren, leftBlock(s->col)), 'r', true);
        consider(blockAt(s->ren, rightBlock(s->col)), 'l', true);
    }
}

void TowerControll::executeColateralHit() {
    for (auto& h : colateralVFXBlocks) {
        if (Block* b = h.get()) b->executeColateralHit();
    }
}

void TowerControll::fireActualChain() {
    addMatchBlocks();
    // Returning here leaves every counter alone, so an empty selection costs no move.
    if (selectedBlocks.empty()) return;
    GameControll* gc = game::runningController();
    game::DataBase* db = game::runningLevelData();
    obstacles::TowerObstacles* o = obstacles();
    // The neighbours are looked up before any pillow opens, while the grid still shows the group
    // in place.
    findColateralVFXBlocks();
    executeColateralHit();

    noPlayCounter = 0;
    fireSuggestionCounter = 0;
    clearLastBlinkingBlocks();
    if (gc != nullptr) gc->actualChainCounter = 0;
    if (Block* first = selectedBlocks.front().get()) first->playSound = true;

    // Size, first colour and the push flag are fixed before the loop, since opening pillows may
    // change what they are read from. The size includes the matchers just added.
    const int selectedCount = static_cast<int>(selectedBlocks.size());
    const int firstColour = selectedBlocks.front().get() != nullptr ? selectedBlocks.front().get()->color : 0;
    const bool pushArmed = gc != nullptr && gc->allowOnePush;
    // d numbers the opened pillows and doubles as their opening delay, so they open one after
    // another. g holds the highest gem value met so far.
    int d = 0;
    int g = 0;
    // The selection may hold a pillow twice (an obstacle gathered next to a group that a
    // power-up area also covers): it opens once.
    const std::vector<engine::Handle<Block>> chain = selectedBlocks;
    // The loop walks a copy of the selection, so a hit that changes selectedBlocks cannot break
    // the iteration.
    std::unordered_set<const Block*> done;
    done.reserve(chain.size());
    for (const auto& h : chain) {
        Block* p = h.get();
        if (p == nullptr || !done.insert(p).second) continue;
        // Static pillows are not opened here and touch neither goals nor gem values. One that
        // leads the chain uses a delay of 2, and the next ordinary pillow then opens at 3.
        if (p->staticBlock) {
            if (d == 0) d = 2;
            p->KillVoodieDelayed(d, selectedCount);
            continue;
        }
        ++d;
        // The lists forget the pillow before its hit, so they see the hits it had.
        const WC* w = p->winCondition();
        if (o != nullptr) {
            // With 2 or more hits left the bubble stays; the other lists are told at each hit.
            if (w == nullptr || w->hits <= 1) o->destroyBubble(p->ren, p->col);
            o->destroyIce(*p);
            o->destroyJelly(*p);
            o->destroySecuencer(*p);
            o->destroyRandomSecuencer(*p);
            o->destroyMole(*p);
            o->destroyClam(*p);
            o->destroyTarget(*p);
        }

        // Gem values: the highest pillow of the group keeps its own, those under it lose theirs.
        Block* above = blockAt(upBlock(p->ren), p->col);
        Block* below = blockAt(downBlock(p->ren), p->col);
        // Values count rows from the bottom of the group. Rows 3, 4 and 5 with minSelectSize 3,
        // taken in that order, get 1, 2 and 3; each new highest strips the one under it, so only
        // row 5 ends with a positive value and g ends at 3.
        p->gemValue = p->ren - minSelectSize + 1;
        if (p->gemValue < g) {
            if (above != nullptr && above->gemValue >= p->gemValue) p->gemValue = -1;
            if (below != nullptr) below->gemValue = -1;
        } else {
            // Equal values also come here, so among several columns of the same height the last
            // one in the chain is recorded.
            g = p->gemValue;
            if (p->ren >= 1 && below != nullptr) below->gemValue = -1;
            lastSelectionHigerColumn = p->col;
            lastSelectionHigerRenglon = p->ren;
        }

        if (!pushArmed) {
            // A pillow opens and counts towards a goal only when the hit leaves it with none;
            // otherwise it stays closed with fewer hits.
            if (p->updateConditionHits(firstColour) < 1) {
                // The condition is fetched again because updateConditionHits has run since w was
                // read. A pillow without one counts by colour, numbered from 1, so colour 0 counts
                // as "color1". Balloons keep an empty key and count towards no goal here.
                const WC* left = p->winCondition();
                std::string key;
                if (left == nullptr) {
                    key = "color" + std::to_string(p->color + 1);
                } else if (!left->isBallon() && !left->isVoodieBallon()) {
                    key = left->goalKey();
                }
                // The particle plays only if the level data accepted the key as one of its goals.
                if (!key.empty() && db != nullptr && db->updateWinCondition(key, 1)) p->spawnUpdateConditionParticle();
                const bool rowBooster = gc != nullptr && gc->executeRowPU;
                p->OpenCloseDelayed(d, rowBooster ? 1 : selectedCount);
            }
        } else if (p->open) {
            // While a push is armed no hits are taken and no goals counted; only pillows already
            // open go on.
            p->OpenCloseDelayed(d, selectedCount);
        }
        // The pillow below gets 0 in place of -1 once this one's hit is done. A value of 1 belongs
        // to the lowest row, whose lower neighbour lies outside the group and is left as it is.
        if (p->gemValue >= 2 && below != nullptr) below->gemValue = 0;
    }

    // Points and the tiger's reaction are skipped during the end sequence. Both use d, the running
    // count from the loop, not the size of the selection.
    const bool ending = endSecuence;
    if (!ending && gc != nullptr && db != nullptr) {
        gc->actualPoints += static_cast<int>(db->calcComboValue(d));
        if (hud::GameHuds* h = game::runningHuds()) hud::setText(h->actualPoints, std::to_string(gc->actualPoints));
    }
    if (!ending) {
        if (hud::GameHuds* h = game::runningHuds()) {
            if (characters::TigerControl* t = h->tigerControl.get()) t->playCombo(d);
        }
    }
    const bool boosted = armed();
    // Obstacles react to plain moves only, not to a chain fired by a booster or while a laser is
    // ready.
    if (!boosted && !isLaserReady && o != nullptr) o->runMoveReactions();
    // The push is used up here, after the loop has finished with it.
    if (gc != nullptr) gc->allowOnePush = false;

    // The combo shown is the height g in Conquer mode, with a booster, or during the end sequence;
    // a plain move in the other modes shows the group size. Six pillows over three rows show 3 or
    // 6.
    int c = g;
    const int mode = gameplayType();
    if (mode == Conquer) {
        if (!boosted) npcPathCoroutine();
    } else if (!ending && !boosted) {
        invaderPathCoroutine();
        c = selectedCount;
    }
    if (gc != nullptr) {
        gc->maxCombo = std::max(gc->maxCombo, selectedCount);
        gc->numCombo += 1;
        gc->totalCombo += selectedCount;
        // The mean is a whole number, rounded down: 3 chains totalling 14 pillows give 4.
        gc->midCombo = gc->numCombo != 0 ? gc->totalCombo / gc->numCombo : 0;
    }
    triggerCombo(c);
    if (hud::VanishingLabel* label = comboLabel.get()) {
        if (const Block* last = selectedBlocks.back().get()) {
            const engine::GameObject* j = last->jumpPoint.get();
            label->playVanishingLabel(j != nullptr ? j->transform().position() : last->transform().position(), c);
        }
    }
    // The move is counted whatever the size of the chain, and with a booster armed too. The win
    // and lose checks come after it, so they see this move.
    if (db != nullptr) db->updateLooseCondition("moves", 1);
    if (hud::GameHuds* h = game::runningHuds()) h->hitMoves();
    ++movesFired;
    ++chainsFired;
    if (gc != nullptr) {
        gc->checkConditionsDelayed();
        gc->calcStars();
    }
    resetHelpSystem(false);
}

// --- Delayed firing and the colour cool-down ----------------------------------------------

engine::RoutineHandle TowerControll::fireActualChainDelayed(int pType) {
    return startRoutine(fireActualChainDelayedRoutine(pType));
}

// The wait puts the chain after the power-up's effect: a second for types 4, 7 and 8, 0.31 s for
// the rest. The chain uses the selection as it stands after the wait, so it must not be reset
// before then.
engine::Routine TowerControll::fireActualChainDelayedRoutine(int pType) {
    if (pType == 8) {
        // The megaphone clears the colour of the pillow it was used on.
        if (Block* last = lastSelectedBlock.get()) forceFirePowerUp(last->ren, last->col, 8, last->color);
        co_await engine::waitSeconds(1.0);
    } else if (pType == 7 || pType == 4) {
        co_await engine::waitSeconds(1.0);
    } else {
        co_await engine::waitSeconds(0.31);
    }
    fireActualChain();
    resetSelection();
}

engine::RoutineHandle TowerControll::colorCoolDownCoroutine(int targetColorToCool) {
    return startRoutine(colorCoolDownRoutine(targetColorToCool));
}

// Holds the given colour in colorCoolDown for 3 seconds; -1 stands for no colour, as colours start
// at 0.
engine::Routine TowerControll::colorCoolDownRoutine(int targetColorToCool) {
    colorCoolDown = targetColorToCool;
    co_await engine::waitSeconds(3.0);
    colorCoolDown = -1;
}

}  // namespace board
