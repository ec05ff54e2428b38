// Between two moves, once the tower's input gate has reopened: the ring swappers turn
// their rows and the columns settle, then the automatic lasers charge or, once one is
// charged, fire a turn of their own that costs the player no move. Around it: trapped
// balloons, random-object boxes, manual lasers and matchers.
#include <algorithm>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "board/tower_oclusion_culling.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/data_base.h"
#include "game/running_level.h"
#include "obstacles/ring_swapper.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace obstacles {

using board::Block;

namespace {

// The tens tell the direction and the units the kind: 5x is horizontal, 6x vertical, x1 automatic,
// x2 manual. They are power-up codes for forceFirePowerUp and have nothing to do with the
// conditions 51 and 52 of addCondition, which place a mole and a clam.
constexpr int kHorizontalAutoLaser = 51;
constexpr int kVerticalAutoLaser = 61;
constexpr int kHorizontalManualLaser = 52;
constexpr int kVerticalManualLaser = 62;

// Filters the laser lists. A dead handle, a pillow without a condition and a laser of the other
// kind all give null, so callers skip stale entries without removing them. A non-null result also
// proves that h.get() is not null, which the callers rely on.
WinCondition* laserOn(const engine::Handle<Block>& h, bool automatic) {
    const Block* b = h.get();
    WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
    if (w == nullptr) return nullptr;
    return (automatic ? w->isLaserAuto() : w->isLaserManual()) ? w : nullptr;
}

}  // namespace

// --- The process -----------------------------------------------------------------------------

engine::RoutineHandle TowerObstacles::middleTurnProcess() { return startRoutine(middleTurnRoutine()); }

// Runs rings first, then lasers, because the shots must hit the board as the rings leave it. With
// no laser ready it only charges them and ends. Otherwise it shows the effects, fires, and opens
// the chain the shots selected.
engine::Routine TowerObstacles::middleTurnRoutine() {
    board::TowerControll* t = tower();
    if (t == nullptr) co_return;
    // A pass that follows a laser turn leaves the rings alone, so one player move does not turn
    // them twice. The flag falls again in the first pass that finds no laser ready.
    if (!ringSwapperList.empty() && !comeFromAutoLaserTurn) {
        t->touchCoolDown = false;
        co_await engine::waitSeconds(0.4);
        t->playSound({board::SoundRoute::Direct, "ringSwapperSwapps"});
        // Walks a copy, so the list may change while rows turn. Two rings on one row both act: a
        // right and a left one bring the row back to where it began.
        for (const auto& h : ObjectList(ringSwapperList)) {
            const engine::GameObject* marker = h.get();
            const RingSwapper* ring = marker != nullptr ? marker->getComponent<RingSwapper>() : nullptr;
            if (ring == nullptr) continue;
            if (ring->right) ringSwappRight(ring->row);
            else ringSwappLeft(ring->row);
        }
        // The columns are settled 0.2 s into the turn. Together with the second wait that makes
        // 0.4 s, longer than the 0.33 s rotation, so input stays closed until the pillows have
        // arrived.
        co_await engine::waitSeconds(0.2);
        // A turned row carries its gaps along, so a pillow may now stand over a hole that was in
        // another column.
        for (int c = 0; c < t->getCol(); ++c) t->detachColumn(0, c, 0);
        co_await engine::waitSeconds(0.2);
        t->touchCoolDown = true;
        t->startDecalReplasement();
        // ringSwapp has marked the turned pillows as visible, so what the tower hides is worked
        // out anew from the new columns.
        if (auto* culling = gameObject().getComponent<board::TowerOclusionCulling>()) culling->doOclusionCulling(true);
    }
    checkIfLaserReady();
    // With the flag down, fireAutoLasers is a pure charging pass. The list is tested too, because
    // checkIfLaserReady can raise the flag but does not lower it.
    if (!t->isLaserReady || laserAutoList.empty()) {
        fireAutoLasers();
        comeFromAutoLaserTurn = false;
        co_return;
    }
    t->touchCoolDown = false;
    comeFromAutoLaserTurn = true;
    co_await engine::waitSeconds(0.2);
    // The effects must come before fireAutoLasers: they pick their lasers by the charge, which
    // that call resets.
    fireAutoLasersFX();
    co_await engine::waitSeconds(0.5);
    t->touchCoolDown = true;
    // Must run before fireActualChain: it makes the selection the chain opens and gives back the
    // move the chain will spend.
    fireAutoLasers();
    t->fireActualChain();
    // The shots' pillows were the chain's selection; nothing is left selected for the player.
    t->resetSelection();
    // Lowered last, since fireAutoLasers reads it to tell a laser turn from a charging pass.
    // Lowered before the shots, it would charge the waiting lasers as well and skip the visit
    // reset and the returned move.
    t->isLaserReady = false;
}

// --- Lasers ----------------------------------------------------------------------------------

void TowerObstacles::checkIfLaserReady() {
    board::TowerControll* t = tower();
    if (t == nullptr) return;
    for (const auto& h : laserAutoList) {
        const WinCondition* w = laserOn(h, true);
        // Looks one charge ahead, as the laser turn itself adds the last one. With a limit of 3, a
        // counter of 1 gives 2 and waits, while a counter of 2 gives 3 and is ready. One such
        // laser is enough for the whole tower.
        if (w != nullptr && w->timerCounter + 1 >= t->laserAutoTimeLimit) t->isLaserReady = true;
    }
}

// Shows the shot without firing it. The test is the same as in fireAutoLasers, so the lasers that
// light up are those that then shoot; the counters stay untouched here.
void TowerObstacles::fireAutoLasersFX() {
    board::TowerControll* t = tower();
    if (t == nullptr) return;
    for (const auto& h : laserAutoList) {
        WinCondition* w = laserOn(h, true);
        if (w != nullptr && w->timerCounter + 1 >= t->laserAutoTimeLimit) w->fireLaser();
    }
}

// Works in two ways, chosen by isLaserReady: a charging pass adds one to the lasers in the list, a
// laser turn charges and fires only those that are one short of the limit.
void TowerObstacles::fireAutoLasers() {
    board::TowerControll* t = tower();
    if (t == nullptr || laserAutoList.empty()) return;
    const bool turn = t->isLaserReady;
    bool visitsReset = false;
    int fired = 0;
    // A copy is walked because a shot can open pillows and so change laserAutoList under the loop.
    for (const auto& h : PillowList(laserAutoList)) {
        WinCondition* w = laserOn(h, true);
        if (w == nullptr) continue;
        // A laser turn costs the player no move, so it must not bring the other lasers closer.
        // With a limit of 4 and counters of 3 and 1, the first one fires and the second keeps its
        // 1.
        if (turn && w->timerCounter + 1 < t->laserAutoTimeLimit) continue;
        w->laserCharge(1);
        if (w->timerCounter < t->laserAutoTimeLimit) continue;
        if (turn && !visitsReset) {
            // The shots' areas mark visits; one clean slate for the whole turn.
            t->resetVisits(t->getRen() - 1);
            visitsReset = true;
        }
        const Block* b = h.get();
        t->forceFirePowerUp(b->ren, b->col, w->directionIsH ? kHorizontalAutoLaser : kVerticalAutoLaser, 0);
        w->laserReset(-1);
        ++fired;
    }
    // The lasers' chain spends a move: it is given back first, but only when the shots
    // selected something for that chain to open, and only to a running count (a level
    // without a move limit keeps its -1, which a raise would turn into a lost level).
    if (turn && !t->selectedBlocks.empty()) {
        if (game::DataBase* db = game::runningLevelData()) {
            auto it = db->looseConditions.find("moves");
            // For example 7 moves become 8 here, and the chain brings them back to 7.
            if (it != db->looseConditions.end() && it->second > 0) it->second += 1;
        }
    }
    // The pause grows with the salvo: one shot asks for 3, four shots for 6. A pass without shots
    // starts none.
    if (fired > 0) t->touchCoolDownCoroutine(fired + 2);
}

// Discharges a manual laser and tells whether it was charged; below the limit nothing changes.
// With pType 0 the charge is spent and the goal counted, but no shot is fired.
bool TowerObstacles::fireLaserAt(Block& b, int pType) {
    board::TowerControll* t = tower();
    WinCondition* w = b.winCondition();
    if (t == nullptr || w == nullptr || w->timerCounter < t->laserManualTimeLimit) return false;
    if (game::DataBase* db = game::runningLevelData()) {
        // Counted before the shot, while the pillow is still untouched by it. The particle appears
        // only when the data base reports that the goal took the update.
        if (db->updateWinCondition("laserManuals", 1)) b.spawnUpdateConditionParticle();
    }
    if (pType != 0) {
        t->forceFirePowerUp(b.ren, b.col, pType, 0);
        w->fireLaserOnOpen();
    }
    w->laserReset(0);
    return true;
}

// Fires the charged manual lasers, each in its own direction. The charge is not tested here
// because fireLaserAt turns away those below their limit. The copy keeps the walk valid if a shot
// changes the list.
void TowerObstacles::fireManualLasers() {
    for (const auto& h : PillowList(laserManualList)) {
        const WinCondition* w = laserOn(h, false);
        if (w == nullptr) continue;
        fireLaserAt(*h.get(), w->directionIsH ? kHorizontalManualLaser : kVerticalManualLaser);
    }
}

// Walks like fireManualLasers but passes type 0, so charged lasers count for their goal and are
// emptied while the board stays as it is.
void TowerObstacles::safeFireManualLasers() {
    for (const auto& h : PillowList(laserManualList)) {
        if (laserOn(h, false) != nullptr) fireLaserAt(*h.get(), 0);
    }
}

// --- Rings -----------------------------------------------------------------------------------

void TowerObstacles::ringSwappLeft(int row) { ringSwapp(row, 1); }

// Right means towards the lower column number, with column 0 passing to the last one; left is the
// opposite step.
void TowerObstacles::ringSwappRight(int row) { ringSwapp(row, -1); }

void TowerObstacles::ringSwapp(int row, int step) {
    board::TowerControll* t = tower();
    // The column check also protects the division and the remainders below from a zero.
    if (t == nullptr || t->getCol() < 1 || row < 0 || row >= t->getRen()) {
        engine::Log::warning("TowerObstacles: a ring for row " + std::to_string(row) + " finds no such row");
        return;
    }
    const int cols = t->getCol();
    std::vector<Block*> ring(static_cast<std::size_t>(cols));
    // The whole row is read before anything is written; moving pillows one by one would overwrite
    // neighbours not yet read.
    for (int c = 0; c < cols; ++c) ring[static_cast<std::size_t>(c)] = t->blockAt(row, c);
    // Whole degrees per column: 12 columns give 30, so column 11 stands at 330. The division is
    // exact only for column counts that divide 360.
    const int unit = 360 / cols;
    for (int c = 0; c < cols; ++c) {
        Block* b = ring[static_cast<std::size_t>(c)];
        // The added cols keeps the remainder from going negative. With 12 columns, step -1 takes
        // column 0 to 11 and step 1 takes column 11 to 0.
        const int to = ((c + step) % cols + cols) % cols;
        t->blockGrid.set(row, to, b);
        // Empty cells and placeholders move in the grid too, so holes travel with the row. The
        // placeholder is one shared object, so it must not be given a column or a rotation.
        if (b == nullptr || b == t->placeholder()) continue;
        b->col = to;
        engine::Tween::rotate(b->transform(), engine::Vec3(0.0f, static_cast<float>(to * unit), 0.0f), 0.33f);
        b->showBlock();
        b->ocluded = false;
    }
}

// --- Balloons held back, boxes ----------------------------------------------------------------

void TowerObstacles::releaseTrapBallons() {
    // Gives the balloons that spawnRandObject disguised their real type back and lets gravity act
    // on them again. Clearing the list afterwards means a balloon is released once.
    for (const auto& h : trapBalloons) {
        const Block* b = h.get();
        WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        if (w == nullptr) continue;
        // The kind of brick is the only record of which balloon it was: a colour brick hides a
        // voodoo balloon, a plain one an ordinary balloon.
        w->typeCondition = w->is(WinCondition::colorLego) ? WinCondition::voodieBallon : WinCondition::ballon;
        w->gravityOff = false;
    }
    trapBalloons.clear();
}

// Code 0 draws from 1 to 8, code 10 from 11 to 18, and other codes are placed as given. Content
// that does not suit the cell leads to a new draw from 11 to 18, whatever the first code was.
void TowerObstacles::spawnRandObject(int row, int column, int code) {
    board::TowerControll* t = tower();
    Block* b = t != nullptr ? t->blockAt(row, column) : nullptr;
    if (b == nullptr || b == t->placeholder()) {
        engine::Log::warning("TowerObstacles: a box opens on " + std::to_string(row) + "," + std::to_string(column) +
                             " where no pillow is, nothing placed");
        return;
    }
    auto wholeOneToEight = [] { return engine::safeFloorToInt(engine::Random::range(1.0f, 8.99f), 1); };
    // Pillow colours are 0-based, the placements' forced colours 1-based.
    const int ownColour = b->originalColor + 1;
    const int boxCode = code;
    // Every draw-again ends at codes that always place (12, 13, 16, 18); the bound only
    // guards against a broken random source.
    constexpr int kMostDraws = 64;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        // Stays 0 for a code given directly, so 11 and 17 then pass their one-in-two test. Only a
        // drawn code gets a real chance value, fresh with each draw.
        float p = 0.0f;
        if (code == 10) {
            code = 10 + wholeOneToEight();
            p = engine::Random::value();
        } else if (code == 0) {
            code = wholeOneToEight();
        }
        auto trap = [&](bool voodoo) {
            const bool placed = voodoo ? addVoodieBallon(row, column, true, false) : addBallon(row, column, true, false);
            // The cell is read again, since placing the balloon may have changed what lies there.
            // If no balloon was placed, nothing is trapped and the box stays without content;
            // there is no new draw.
            Block* now = t->blockAt(row, column);
            WinCondition* w = now != nullptr ? now->winCondition() : nullptr;
            if (!placed || w == nullptr) return;
            // Held as a brick until the move is over: neither counted nor lifted as a balloon.
            w->typeCondition = voodoo ? WinCondition::colorLego : WinCondition::lego;
            trapBalloons.emplace_back(now);
        };
        // Balloons are not placed in the two highest rows. In a tower of 10 rows that means rows 8
        // and 9, where 14 and 15 draw again.
        const bool topRows = row >= t->getRen() - 2;
        switch (code) {
            case 2: addIce(row, column, false); return;
            case 3: addLego(row, column, 1); return;
            case 4: addColorLego(row, column, ownColour); return;
            case 5: addMoneyBox(row, column, 1); return;
            case 6: case 16: t->addPup1(row, column, false); return;
            case 7: t->addPup2(row, column, false); return;
            case 8: addJail(row, column, 0); return;
            case 11:
                if (row > 0 && p < 0.5f) {
                    addPool8(row, column);
                    return;
                }
                break;
            case 12: addSandClock(row, column); return;
            case 13: addVoodieJail(row, column, 0); return;
            case 14:
            case 15:
                if (!topRows) {
                    trap(code == 14);
                    return;
                }
                break;
            case 17:
                if (p < 0.5f) {
                    addBbomb(row, column, b->originalColor);
                    return;
                }
                break;
            case 18: addPoolColor(row, column, ownColour); return;
            // Code 1 ends here, as does a code outside the list.
            default: addBall(row, column, 1); return;
        }
        code = 10;
    }
    engine::Log::warning("TowerObstacles: box code " + std::to_string(boxCode) + " drew " + std::to_string(kMostDraws) +
                         " times without a content, a ball placed");
    addBall(row, column, 1);
}

// --- Matchers --------------------------------------------------------------------------------

void TowerObstacles::addMatchElement(Block& block) {
    // Adding the same pillow again changes nothing, which matters because checkMatch judges by the
    // length of the list.
    engine::Handle<Block> h(&block);
    if (std::find(matcherList.begin(), matcherList.end(), h) == matcherList.end()) matcherList.push_back(h);
}

bool TowerObstacles::checkMatch() {
    // A single matcher has no partner and so never counts as a match.
    if (matcherList.size() < 2) return false;
    const WinCondition* before = nullptr;
    for (const auto& h : matcherList) {
        const Block* b = h.get();
        const WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        if (w != nullptr && before != nullptr && w->getMatch() != before->getMatch()) return false;
        before = w;
    }
    // Raised only when no difference was found; a failed check leaves the flag as it was.
    if (board::TowerControll* t = tower()) t->forceMatcher = true;
    return true;
}

}  // namespace obstacles
