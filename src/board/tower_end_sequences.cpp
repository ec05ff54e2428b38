// How a level ends on the tower: the win show that turns the moves left into power-ups
// and fires them, the continue offer, the continue itself and the lose sequence.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "characters/tiger_control.h"
#include "effects/crown_controll.h"
#include "effects/shield_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "hud/hud_texts.h"
#include "obstacles/win_box.h"
#include "obstacles/win_condition.h"
#include "shell/exit_script.h"
#include "shell/sound_control.h"

namespace board {
namespace {

using game::GameControll;

// Prefers the tiger of the camera rig and falls back to the one of the HUD. The result can be
// null, so callers test it before use.
characters::TigerControl* tiger() {
    if (game::CameraControll* r = game::runningCameraRig()) {
        if (characters::TigerControl* t = r->tigerControl.get()) return t;
    }
    hud::GameHuds* h = game::runningHuds();
    return h != nullptr ? h->tigerControl.get() : nullptr;
}

// Returns -1 both when there is no level data and when the key is absent, which keeps "no such
// limit" apart from a limit that has run down to 0. addPool8Chance and addVoodieBallonChance
// depend on that difference.
int limit(const char* key) {
    game::DataBase* db = game::runningLevelData();
    if (db == nullptr) return -1;
    auto it = db->looseConditions.find(key);
    return it != db->looseConditions.end() ? it->second : -1;
}

void setLimit(const char* key, int value) {
    if (game::DataBase* db = game::runningLevelData()) db->setLooseCondition(key, value);
}

void showPoints(int points) {
    if (hud::GameHuds* h = game::runningHuds()) hud::setText(h->actualPoints, std::to_string(points));
}

void addPoints(int amount) {
    GameControll* gc = game::runningController();
    if (gc == nullptr) return;
    // The test subtracts instead of adding, so the sum cannot overflow: with 2147483600 points,
    // adding 200 exceeds the threshold of 2147483447 and the score stays at INT32_MAX. The amount
    // must not be negative, or the subtraction itself would overflow.
    gc->actualPoints = gc->actualPoints > INT32_MAX - amount ? INT32_MAX : gc->actualPoints + amount;
    showPoints(gc->actualPoints);
}

// Tells the end sequences which side the characters are on. A missing controller counts as
// defending.
bool defendFamily() {
    GameControll* gc = game::runningController();
    return gc == nullptr || gc->typeGameplay != GameControll::gamplayType::Conquer;
}

void lockLevelButtons() {
    if (GameControll* gc = game::runningController()) {
        if (shell::ExitScript* exit = gc->ExitScript()) exit->setEnabled(false);
    }
    if (hud::GameHuds* h = game::runningHuds()) {
        if (engine::Button* pause = h->pauseButton.get()) pause->setInteractable(false);
    }
}

// Gives null for an index past the end, a dead handle or an object without an NPC component, so
// one loop can run to the length of the longer list.
characters::NPC* npcOf(const std::vector<engine::Handle<engine::GameObject>>& list, std::size_t k) {
    if (k >= list.size()) return nullptr;
    engine::GameObject* object = list[k].get();
    return object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
}

}  // namespace

// --- The per-frame hand-over -----------------------------------------------------------

void TowerControll::endOfLevelStep() {
    GameControll* gc = game::runningController();
    // A level that never started (no level file, or a tower not yet built) has no end
    // sequence: its stop is not an outcome.
    if (gc == nullptr || !gc->stop || !gc->levelFileReady || !built()) return;
    game::DataBase* db = game::runningLevelData();
    // The win is tested first, so a level whose goals are met is won even if its moves ran out at
    // the same time. While stop remains set this step can be reached again; the endSecuence test
    // inside the called sequences keeps them from starting twice.
    if (db != nullptr && db->winConditionsAchived()) {
        winSecuence();
        return;
    }
    hud::GameHuds* h = game::runningHuds();
    if (h == nullptr || !hud::isShown(h->shield)) {
        // Without level data the continue is offered; the lose sequence needs data that rules
        // extra moves out.
        if (db == nullptr || db->canGetExtraMoves()) {
            requestExtraMoves();
        } else {
            looseSecuence();
        }
        return;
    }
    // The shield of the pre-level box booster saves the level once.
    gc->initialPU3 = 0;
    // Hiding the shield is what uses it up: at the next stop the test above fails to find it and
    // the level goes to the offer or the lose sequence.
    hud::show(h->shield, false);
    if (engine::Camera* cam = engine::Camera::main()) {
        auto* shield = cam->gameObject().getComponent<effects::ShieldBehaviour>();
        if (shield == nullptr) {
            cam->gameObject().addComponent<effects::ShieldBehaviour>();
        } else {
            shield->setEnabled(false);
            shield->setEnabled(true);
        }
    }
    if (shell::SoundControl* sound = gc->soundControll.get()) sound->playClip("shield");
    // This clears stop and puts play back in motion. The calls after it also ease the other limits
    // and obstacles, so that the rescue is more than a few moves.
    addExtraMoves();
    normalizeBombsBy(5);
    addPool8Chance();
    addVoodieBallonChance();
    getDownNpcsBy(5);
}

// --- Win ------------------------------------------------------------------------------

void TowerControll::winSecuence() {
    // The flag is shared by the win, the offer and the lose sequence, so whichever starts first
    // shuts the others out until it is cleared.
    if (endSecuence) return;
    endSecuence = true;
    lockLevelButtons();
    if (hud::GameHuds* h = game::runningHuds()) h->disablePUPanels();
    if (game::CameraControll* r = game::runningCameraRig()) r->disableKillBox();
    if (characters::TigerControl* t = tiger()) t->playWin();
    const bool defend = defendFamily();
    // Each list over its own length: there are as many winner slots as characters.
    for (std::size_t k = 0; k < std::max(NpcChars.size(), NpcWinners.size()); ++k) {
        characters::NPC* onTower = npcOf(NpcChars, k);
        characters::NPC* winner = npcOf(NpcWinners, k);
        // When the player defends, a won level is a defeat for the characters; in Conquer it is
        // their victory.
        if (defend) {
            if (onTower != nullptr) onTower->looseSecuence();
            if (winner != nullptr) winner->looseSecuence();
        } else {
            // Starts are staggered by index, with those on the tower two seconds behind the
            // winners: index 1 gets 3 seconds here and 1 second below.
            if (onTower != nullptr) onTower->winSecuenceByTime(static_cast<float>(k) + 2.0f);
            if (winner != nullptr) winner->winSecuenceByTime(static_cast<float>(k));
        }
    }
    startRoutine(divideTimeForWinSecuence(1));
}

// Step 1 prepares the show and starts the placing of power-ups, then ends. Step 2 does not follow
// from it directly: destroyPupInOrderCoroutine awaits it once the last column has been fired.
engine::Routine TowerControll::divideTimeForWinSecuence(int step) {
    if (step == 1) {
        hud::GameHuds* h = game::runningHuds();
        const float delay = h != nullptr ? h->delayForUpdate() : 0.25f;
        if (h != nullptr) h->doDrimsel();
        co_await engine::waitSeconds(delay + 1.0f);
        engine::Time::setTimeScale(baseTimeValue * 1.33f);
        addEndingPup();
        co_await engine::waitSeconds(0.1f);
        // From here selectDecals returns early, so a decal pass cannot disturb the selections made
        // by the firing.
        if (GameControll* gc = game::runningController()) gc->winSecuenceFire = true;
        co_return;
    }
    if (step != 2) co_return;
    // Undoes the faster time scales set for placing (1.33) and firing (1.75) before the result is
    // shown.
    engine::Time::setTimeScale(baseTimeValue);
    if (GameControll* gc = game::runningController()) gc->calcStars();
    if (!skipEndingSecuenceFlag) {
        if (hud::GameHuds* h = game::runningHuds()) h->skipEnding();
        skipEndingCelebrationFlag = false;
    }
    co_await engine::waitSeconds(0.1f);
    if (hud::GameHuds* h = game::runningHuds()) h->onWin();
    updateStarChallenge();
}

// Chooses the show from the moves left. In later levels, 11 or more give one arrow per move, 1 to
// 10 give one bomb per move, and 0 or less goes straight to the firing. Early levels get 10 bombs
// whatever the moves.
void TowerControll::addEndingPup() {
    if (hud::GameHuds* h = game::runningHuds()) h->showTapToSkipEnding();
    GameControll* gc = game::runningController();
    const int m = limit("moves");
    pup1Counter = m;
    // Without a controller the level is treated as a later one.
    const bool laterLevels = gc == nullptr || gc->maxLevel > 3 || gc->specialEvent || gc->dlcMap;
    const int rows = std::max(ren - 1, 0);
    int n = 10;
    if (laterLevels) {
        if (m >= 11) {
            // The duration passed equals the placement's total waiting time: one endPUpSpawnRate
            // for each of the m power-ups.
            if (game::CameraControll* r = game::runningCameraRig()) r->autoRotateTower(360.0f, endPUpSpawnRate * static_cast<float>(m), 2);
            // The integer division spreads the power-ups around the tower: 24 columns and 12 moves
            // give steps of 2. With 30 moves it gives 0, which placementRoutine raises to 1.
            startRoutine(addEndingPupInOrderCoroutine2(calcActualCol(), std::vector<int>(rows, 0), col / pup1Counter,
                                                       pup1Counter));
            return;
        }
        if (m <= 0) {
            const int co = calcActualCol();
            // Starting at co and ending at its left neighbour makes one full turn to the right.
            startRoutine(destroyPupInOrderCoroutine(ren - 1, co, leftBlock(co), 1.0f));
            return;
        }
        n = m;
    } else {
        pup1Counter = 10;
    }
    // The bomb placement counts this member down, so it has to be set before the routine starts.
    pup2Counter = n;
    if (game::CameraControll* r = game::runningCameraRig()) r->autoRotateTower(360.0f, endPUpSpawnRate * static_cast<float>(n), 2);
    pup1Counter = 0;
    startRoutine(addEndingPupInOrderCoroutine3(calcActualCol(), std::vector<int>(rows, 0), col / n, n));
}

engine::Routine TowerControll::addEndingPupInOrderCoroutine2(int co, std::vector<int> ro, int displacement,
                                                             int puCount) {
    co_await placementRoutine(true, co, std::move(ro), displacement, puCount);
}

engine::Routine TowerControll::addEndingPupInOrderCoroutine3(int co, std::vector<int> ro, int displacement,
                                                             int puCount) {
    co_await placementRoutine(false, co, std::move(ro), displacement, puCount);
}

// Shared loop of both placements. It walks around the tower in steps of the displacement, putting
// one power-up on a usable pillow per round until the counter reaches 0 or no pillow can take one,
// then starts the firing. The vector ro belongs to the routine and counts per row what has been
// placed, plus the fixed pillows hit.
engine::Routine TowerControll::placementRoutine(bool arrows, int co, std::vector<int> ro, int displacement,
                                                int puCount) {
    // A pillow being falling is waited for at most this many frames before the show
    // gives up placing.
    constexpr int MaxFramesWaitingForFalls = 600;
    int d = displacement == 0 ? 1 : displacement;
    int r = 0;
    const int rows = static_cast<int>(ro.size());
    int missesInARow = 0;
    int framesWaited = 0;
    bool forced = false;
    // A reference to the member, not a copy: addPup1Forced and addPup2 decrement it, and that is
    // what ends the loop.
    int& counter = arrows ? pup1Counter : pup2Counter;
    while (counter > 0) {
        if (rows <= 0 || col <= 0) {
            engine::Log::warning("Ending power-ups: the tower has no playable row; " + std::to_string(counter) +
                                 " not placed");
            break;
        }
        if (co < 0 || co >= col) co = 0;
        if (!forced) {
            // A row with exactly one entry is kept for the next round, so power-ups tend to come
            // in pairs per row. From counts 0, 0, 0 a draw of row 1 makes it 1, the next round
            // stays there and makes it 2, and then a new row is drawn.
            if (ro[static_cast<std::size_t>(r)] != 1) {
                r = static_cast<int>(engine::Random::range(0.0f, static_cast<float>(rows)));
                if (r >= rows) r = rows - 1;  // the draw includes its maximum
            }
            // A drawn row that already has two gives way to the first row with fewer. If there is
            // none, the drawn row stays and may take more than two.
            if (ro[static_cast<std::size_t>(r)] >= 2) {
                for (int i = 0; i < rows; ++i) {
                    if (ro[static_cast<std::size_t>(i)] < 2) {
                        r = i;
                        break;
                    }
                }
            }
        }
        forced = false;
        Block* b = blockAt(r, co);
        const bool usable = b != nullptr && !b->staticBlock && b->powerUpInstance.get() == nullptr && !b->isBussyFalling;
        if (usable) {
            missesInARow = 0;
            framesWaited = 0;
            ++ro[static_cast<std::size_t>(r)];
            addPoints(200);
            if (game::DataBase* db = game::runningLevelData()) db->updateLooseCondition("moves", 1);
            if (hud::GameHuds* h = game::runningHuds()) h->hitMoves();
            const bool fx = !skipEndingSecuenceFlag;
            if (arrows) {
                // The count was raised just above, so the first entry of a row passes false and
                // later ones pass true, which gives a pair of arrows opposite extents.
                addPup1Forced(r, co, ro[static_cast<std::size_t>(r)] != 1, fx);
            } else {
                addPup2(r, co, fx);
            }
            for (int i = 0; i < d; ++i) co = rightBlock(co);
            // Once the ending is skipped there is no wait, and the remaining power-ups are placed
            // without pausing between them.
            if (!skipEndingSecuenceFlag) co_await engine::waitSeconds(endPUpSpawnRate);
            continue;
        }
        // A fixed pillow uses up part of the row's share, which moves later draws away from rows
        // full of them.
        if (b != nullptr && b->staticBlock) ++ro[static_cast<std::size_t>(r)];
        co = rightBlock(co);
        // After a miss, make sure a usable pillow is still there to be found.
        int usableRow = -1, usableCol = -1;
        bool fallingCandidate = false;
        for (int rr = 0; rr < rows && usableRow < 0; ++rr) {
            for (int cc = 0; cc < col; ++cc) {
                const Block* p = blockAt(rr, cc);
                if (p == nullptr || p->staticBlock || p->powerUpInstance.get() != nullptr) continue;
                // A falling pillow is no target yet, but it is a reason to wait instead of giving
                // up.
                if (p->isBussyFalling) {
                    fallingCandidate = true;
                    continue;
                }
                usableRow = rr;
                usableCol = cc;
                break;
            }
        }
        if (usableRow < 0) {
            // Gives up at once if nothing is falling, otherwise after 600 frames of waiting
            // without a placement in between.
            if (!fallingCandidate || framesWaited >= MaxFramesWaitingForFalls) {
                engine::Log::warning("Ending power-ups: no pillow left to carry one; " + std::to_string(counter) +
                                     " not placed");
                break;
            }
            ++framesWaited;
            // Handing back the frame lets the falls proceed; without it the loop would test the
            // same unchanged board again.
            co_await engine::nextFrame();
            continue;
        }
        // The drawn rows keep missing (a row full of power-ups, say): go to the pillow found.
        if (++missesInARow >= col) {
            missesInARow = 0;
            r = usableRow;
            co = usableCol;
            forced = true;
        }
    }
    if (!skipEndingSecuenceFlag) {
        const float perPowerUp = arrows ? 0.75f : 1.25f;
        if (game::CameraControll* camera = game::runningCameraRig()) {
            camera->autoRotateTower(360.0f, endPUpFireRate * static_cast<float>(puCount) * perPowerUp, 3);
        }
    }
    // The column is worked out again because the view may have turned during the placement.
    const int first = calcActualCol();
    startRoutine(destroyPupInOrderCoroutine(ren - 1, first, leftBlock(first), 1.0f));
}

void TowerControll::addPup1Forced(int ro, int co, bool dir, bool fx) {
    --pup1Counter;
    // The extents are written as if a group had just been gathered, long in one direction and 0 in
    // the other, so that an arrow type can be derived without a selection. This overwrites the
    // shared values.
    hSelectSize = dir ? 0 : 10;
    vSelectSize = dir ? 10 : 0;
    Block* b = blockAt(ro, co);
    if (b == nullptr) return;
    b->setPowerUp(translatePowerUpType(minCombinationForArrows), b->color);
    if (!fx) return;
    b->punchBlockScale();
    spawnEffect(EffectCue{"achiveComboPrefab", EffectAnchor::DecalPoint, true, -1}, *b);
    playSound(SoundCue{SoundRoute::Direct, "achiveCombo"}, 0.8f);
}

// The counter drops even if the cell turns out empty, so a loop that counts on it still comes to
// an end.
void TowerControll::addPup2(int ro, int co, bool fx) {
    --pup2Counter;
    placeGoalPowerUp(ro, co, minCombinationForBombs, fx);
}

// The bomb or colour power-up goal: what a group of `groupSize` leaves, in the pillow's colour.
void TowerControll::placeGoalPowerUp(int ro, int co, int groupSize, bool fx) {
    Block* b = blockAt(ro, co);
    if (b == nullptr) return;
    b->setPowerUp(translatePowerUpType(groupSize), b->color);
    if (!fx) return;
    playSound(SoundCue{SoundRoute::Direct, "achiveCombo"}, 0.8f);
    b->punchBlockScale();
    spawnEffect(EffectCue{"particleBlockHit", EffectAnchor::JumpPoint, false, -1}, *b);
}

void TowerControll::addPup1(int ro, int co, bool fx) {
    // The floor of 0 to 2.99 is 0, 1 or 2 and only 0 gives false, so the direction is true about
    // two times in three.
    const int k = engine::safeFloorToInt(engine::Random::range(0.0f, 2.99f));
    addPup1Forced(ro, co, k != 0, fx);
}

void TowerControll::addPup3(int ro, int co, bool fx) {
    --pup3Counter;
    placeGoalPowerUp(ro, co, minCombinationForFireworks, fx);
}

// Walks the columns to the right from co, and each from the top row down, firing or clearing the
// power-ups found. Blocks are looked up anew after each wait, since a firing can change the board
// in the meantime.
engine::Routine TowerControll::destroyPupInOrderCoroutine(int re, int co, int fcol, float speedMultiplier) {
    engine::Time::setTimeScale(baseTimeValue * 1.75f);
    int c = co;
    // The count limits the walk to one turn even if fcol is not met on the way.
    for (int visited = 0; visited < col; ++visited) {
        for (int r = std::min(re, ren - 1); r >= 0; --r) {
            Block* b = blockAt(r, c);
            if (b == nullptr) continue;
            const int type = b->powerUpType();
            // A negative type means there is no power-up to fire, and such a pillow earns no
            // points.
            if (type < 0) continue;
            // Skipping the ending removes the power-up without firing it, yet the 500 points below
            // are still given.
            if (!skipEndingSecuenceFlag) {
                fireBlockPowerUp(b->ren, b->col, type, 0.0f);
                fireActualChainDelayed(type);
            } else {
                b->resetPowerUp();
            }
            addPoints(500);
            if (!skipEndingSecuenceFlag) co_await engine::waitSeconds(endPUpFireRate * speedMultiplier);
        }
        if (c == fcol) break;
        c = rightBlock(c);
    }
    if (characters::TigerControl* t = tiger()) t->playOutBoard();
    co_await divideTimeForWinSecuence(2);
}

void TowerControll::updateStarChallenge() {
    GameControll* gc = game::runningController();
    if (gc == nullptr) return;
    // Reports just the stars gained over the last play: from 1 to 3 makes two calls, and an equal
    // or lower result makes none.
    for (int s = gc->lastPlayStars; s < gc->stars; ++s) gc->challengeCounter(obstacles::WinCondition::star);
}

// Turns the yaw of the camera rig into a column. With 24 columns a column spans 15 degrees, so a
// yaw of 210 gives (210 - 90) / 15 = 8. Without a rig or columns the answer is 0.
int TowerControll::calcActualCol() const {
    const game::CameraControll* r = game::runningCameraRig();
    if (r == nullptr || col <= 0) return 0;
    const float yaw = r->yawDegrees();
    const int v = static_cast<int>(std::trunc(yaw - 90.0f));
    const int s = 360 / col;
    // More than 360 columns would make the span 0 and the division below invalid.
    if (s == 0) return 0;
    int c = v / s;
    if (c == col) c = col - 1;
    return std::abs(c);
}

// --- The continue offer and the continue -------------------------------------------------

void TowerControll::requestExtraMoves() {
    // The flag stays set while the offer is open, which keeps endOfLevelStep from opening it
    // again. addExtraMoves and cancelExtraMoves both clear it.
    if (endSecuence) return;
    endSecuence = true;
    if (characters::TigerControl* t = tiger()) t->playSad();
    startRoutine(requestExtraMovesCoroutine());
}

engine::Routine TowerControll::requestExtraMovesCoroutine() {
    co_await engine::waitSeconds(1.0f);
    if (hud::GameHuds* h = game::runningHuds()) h->requestExtraMoves();
}

void TowerControll::addExtraMoves() {
    // Tops up to 5 without adding: 2 left becomes 5, 7 left stays 7. A missing limit reads as -1
    // and is set to 5 as well.
    if (limit("moves") <= 4) setLimit("moves", 5);
    endSecuence = false;
    if (GameControll* gc = game::runningController()) gc->stop = false;
    if (characters::TigerControl* t = tiger()) t->playIdle();
}

// Looks at the closed blocks below the top row. Finding a bomb also sets the "bbombs" limit to 1,
// besides adjusting its timer.
void TowerControll::normalizeBombsBy(int minVal) {
    for (int r = 0; r < ren - 1; ++r) {
        for (int c = 0; c < col; ++c) {
            Block* b = blockAt(r, c);
            if (b == nullptr || b->open) continue;
            obstacles::WinCondition* w = b->winCondition();
            if (w == nullptr || !w->isBBomb()) continue;
            w->normalizeTimerBy(minVal);
            setLimit("bbombs", 1);
        }
    }
}

void TowerControll::addPool8Chance() {
    // Reacts to a limit that has run out; a level without this limit reads as -1 and does not gain
    // one.
    if (limit("pool8s") == 0) setLimit("pool8s", 1);
}

void TowerControll::addVoodieBallonChance() {
    if (limit("voodieBallons") == 0) setLimit("voodieBallons", 1);
}

void TowerControll::getDownNpcsBy(int downBlocks) {
    // Applies when as many characters have got through as the tower can bear. With towerHealt 3
    // and winChars 3, three are spawned again, leftChars grows by 3 and winChars returns to 0. The
    // reset comes last because the lines before it use the count.
    if (GameControll* gc = game::runningController(); gc != nullptr && gc->winChars >= gc->towerHealt) {
        gc->towerHealt = gc->winChars;
        spawnRandNPCsDelayedCoroutine(gc->winChars, 5, 1.3f);
        gc->leftChars += gc->winChars;
        gc->winChars = 0;
    }
    for (auto& handle : NpcChars) {
        engine::GameObject* object = handle.get();
        characters::NPC* npc = object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
        if (npc == nullptr || npc->leftPlay()) continue;
        // Row 0 is the floor: from row 8 a drop of 5 ends at 3, from row 3 it ends at 0.
        // Characters that have left play are passed over above.
        npc->ren = std::max(npc->ren - downBlocks, 0);
        npc->resetNPCPosition();
    }
}

// --- Lose ------------------------------------------------------------------------------

void TowerControll::cancelExtraMoves() {
    if (GameControll* gc = game::runningController()) gc->stop = true;
    // The offer still holds this flag, and looseSecuence would return at once if it were not
    // released first.
    endSecuence = false;
    looseSecuence();
}

void TowerControll::looseSecuence() {
    if (endSecuence) return;
    endSecuence = true;
    lockLevelButtons();
    startRoutine(looseSecuenceCoroutine());
}

engine::Routine TowerControll::looseSecuenceCoroutine() {
    // The crown, its component and the box may each be absent, so the box's part is left out if
    // any link is missing.
    if (engine::GameObject* crown = crownInstance.get()) {
        if (auto* crownControll = crown->getComponent<effects::CrownControll>()) {
            if (engine::GameObject* box = crownControll->winBox.get()) {
                if (auto* winBox = box->getComponent<obstacles::WinBox>()) winBox->looseSecuence();
            }
        }
    }
    co_await engine::waitSeconds(0.1f);
    if (game::CameraControll* r = game::runningCameraRig()) r->disableKillBox();
    const bool defend = defendFamily();
    for (std::size_t k = 0; k < std::max(NpcChars.size(), NpcWinners.size()); ++k) {
        characters::NPC* onTower = npcOf(NpcChars, k);
        characters::NPC* winner = npcOf(NpcWinners, k);
        // The reverse of winSecuence: here the characters celebrate if the player was defending,
        // with the same staggered starts.
        if (defend) {
            if (onTower != nullptr) onTower->winSecuenceByTime(static_cast<float>(k) + 2.0f);
            if (winner != nullptr) winner->winSecuenceByTime(static_cast<float>(k));
        } else {
            if (onTower != nullptr) onTower->looseSecuence();
            if (winner != nullptr) winner->looseSecuence();
        }
    }
    co_await divideTimeForLooseSecuence(1);
}

engine::Routine TowerControll::divideTimeForLooseSecuence(int step) {
    if (step != 1) co_return;
    co_await engine::waitSeconds(0.3f);
    // Lowers the flag that holds back selectDecals before the HUD shows the loss.
    if (GameControll* gc = game::runningController()) gc->winSecuenceFire = false;
    if (hud::GameHuds* h = game::runningHuds()) h->onLoose();
}

}  // namespace board
