// What a move does to the obstacles: the lists forget the pillows it opens, then the
// board reacts once, in a fixed order (spreading, balloons, chameleons, bombs, flying
// enemies, endless frequencies, block eaters, the danger check, moles and clams).
#include <algorithm>
#include <string>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/tiger_control.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/data_base.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "obstacles/level_links.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"
#include "shell/sound_control.h"

namespace obstacles {

using board::Block;

namespace {

// Drops the pillow from the list; false when it was not there.
bool drop(TowerObstacles::PillowList& list, const Block& p) {
    // Compares the block each handle points to with the address of p, so a handle whose block is
    // gone matches nothing.
    auto it = std::find_if(list.begin(), list.end(),
                           [&p](const engine::Handle<Block>& h) { return h.get() == &p; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// True when the coming hit would use up the pillow's obstacle. The callers ask before that hit is
// counted: with hits at 2 the pillow stays listed, with hits at 1 it is dropped.
bool lastHit(const Block& p) {
    const WinCondition* w = p.winCondition();
    return w != nullptr && w->hits <= 1;
}

characters::TigerControl* mascot() {
    hud::GameHuds* h = game::runningHuds();
    return h != nullptr ? h->tigerControl.get() : nullptr;
}

// Missing level data or a missing "moves" entry reads as 0, which in reduceBBombsTimer() keeps the
// mascot from being calmed.
int movesLeft() {
    const game::DataBase* db = game::runningLevelData();
    if (db == nullptr) return 0;
    auto it = db->looseConditions.find("moves");
    return it != db->looseConditions.end() ? it->second : 0;
}

}  // namespace

// --- Clean-up of an opened pillow ------------------------------------------------------------

void TowerObstacles::destroySecuencer(Block& p) {
    // The check runs only when the pillow really left the list, so a second call for the same
    // pillow does nothing.
    if (drop(secuencerList, p)) checkGreen();
}

void TowerObstacles::destroyRandomSecuencer(Block& p) {
    if (drop(randomSecuencerList, p)) checkGreenRandomSecuencer();
}

void TowerObstacles::destroyMole(Block& p) {
    const WinCondition* w = p.winCondition();
    // A mole with hits to spare stays listed, so hideMole() goes on reaching it after later moves.
    if (w != nullptr && w->isMole() && lastHit(p)) drop(moleList, p);
}

void TowerObstacles::destroyClam(Block& p) {
    const WinCondition* w = p.winCondition();
    if (w != nullptr && w->isClam() && lastHit(p)) drop(clamList, p);
}

// Targets are placed as clams counting their own goal, so they share the clams' list.
void TowerObstacles::destroyTarget(Block& p) {
    const WinCondition* w = p.winCondition();
    if (w != nullptr && w->isTarget() && lastHit(p)) drop(clamList, p);
}

// --- The reactions ---------------------------------------------------------------------------

const std::vector<std::string>& TowerObstacles::moveReactionOrder() {
    // These are names only. The calls themselves are written out in runMoveReactions(), so a
    // reaction added or moved there must be changed here as well.
    static const std::vector<std::string> order{
        "expandIce",         "expandJelly",      "inflateBallon",             "inflateVoodieBallon",
        "changeChameleonsColor", "reduceBBombsTimer", "flyingVuvuzadFly", "increaseDecreaseFrecuency",
        "blockEaterEat",     "checkDangerousNPC", "hideMole",                 "hideClam",
        "switchTarget"};
    return order;
}

void TowerObstacles::runMoveReactions() {
    expandIce();
    expandJelly();
    inflateBallon();
    inflateVoodieBallon();
    changeChameleonsColor();
    // Runs before checkDangerousNPC(), so the `danger` flag it reads is the one that stood before
    // this pass's check.
    reduceBBombsTimer();
    flyingVuvuzadFly();
    increaseDecreaseFrecuency();
    blockEaterEat();
    if (board::TowerControll* t = tower()) t->checkDangerousNPC();
    hideMole();
    hideClam();
    switchTarget();
}

// Shared walk for ice and jelly: starting at a random source, it tries the four neighbours of each
// until one takes the new obstacle, so a move adds at most one of each kind. `add` and `dropFrom`
// choose the kind, and `allowed` can hold back a single pass.
void TowerObstacles::spread(PillowList& list, bool& allowed, bool (TowerObstacles::*add)(int, int, bool),
                            void (TowerObstacles::*dropFrom)(Block&)) {
    board::TowerControll* t = tower();
    if (allowed && !list.empty() && t != nullptr) {
        // The walk drops sources that lost their ice, and the spread adds one: over a copy.
        const PillowList sources = list;
        const int count = static_cast<int>(sources.size());
        // A random start with wrap-around gives every source a turn without favouring the front of
        // the list: with 3 sources and first = 2 the order is 2, 0, 1.
        const int first = engine::Random::range(0, count);
        bool spreadDone = false;
        for (int i = 0; i < count && !spreadDone; ++i) {
            Block* source = sources[static_cast<std::size_t>((first + i) % count)].get();
            if (source == nullptr) {
                // Removes all empty handles from the live list at once; the copy keeps its own, so
                // the index arithmetic still holds.
                std::erase(list, engine::Handle<Block>());
                continue;
            }
            WinCondition* w = source->winCondition();
            // The pillow is still there but its obstacle is gone, so it leaves the list and the
            // walk tries the next source.
            if (w == nullptr) {
                (this->*dropFrom)(*source);
                continue;
            }
            const int r = source->ren;
            const int c = source->col;
            const int cells[4][2] = {{t->upBlock(r), c}, {t->downBlock(r), c}, {r, t->leftBlock(c)}, {r, t->rightBlock(c)}};
            // Rotates the order up, down, left, right: a start of 3 tries right, up, down, left.
            const int firstDir = engine::Random::range(0, 4);
            for (int d = 0; d < 4; ++d) {
                const int* cell = cells[(firstDir + d) % 4];
                if (!validForIcing(cell[0], cell[1])) continue;
                // A refused placement is not the end: the next direction is tried, then the next
                // source. Only a success starts the source's fan and stops both loops.
                if ((this->*add)(cell[0], cell[1], true)) {
                    w->startFan();
                    spreadDone = true;
                    break;
                }
            }
        }
    }
    // Set even when nothing spread, so a false flag skips exactly one pass and the next move may
    // spread again.
    allowed = true;
}

void TowerObstacles::expandIce() {
    spread(iceList, allowIceExpansion, &TowerObstacles::addIce, &TowerObstacles::destroyIce);
}

void TowerObstacles::expandJelly() {
    spread(jellyList, allowJellyExpansion, &TowerObstacles::addJelly, &TowerObstacles::destroyJelly);
}

// Each generator fills the cell above it, unless its column already holds a balloon of that kind
// or the cell is not valid for one. The column is checked afresh for each generator, after the
// earlier ones have placed theirs.
void TowerObstacles::inflateFrom(const PillowList& generators, bool voodie) {
    board::TowerControll* t = tower();
    if (t == nullptr) return;
    // A new balloon lands on no generator, but walk a copy all the same.
    const PillowList list = generators;
    for (const auto& h : list) {
        const Block* g = h.get();
        if (g == nullptr || g->winCondition() == nullptr) continue;
        const bool taken = voodie ? voodieBallonInThisColumn(g->col) : ballonInThisColumn(g->col);
        const int above = t->upBlock(g->ren);
        if (taken || !validForBalloon(above, g->col)) continue;
        if (voodie) addVoodieBallon(above, g->col, true, true);
        else addBallon(above, g->col, true, true);
    }
}

void TowerObstacles::inflateBallon() { inflateFrom(ballonGeneratorList, false); }

void TowerObstacles::inflateVoodieBallon() { inflateFrom(voodieBallonGeneratorList, true); }

void TowerObstacles::changeChameleonsColor() {
    board::TowerControll* t = tower();
    if (t == nullptr) return;
    // Leaves out the row with the highest index: with getRen() at 10 the walk covers rows 0 to 8.
    for (int r = 0; r <= t->getRen() - 2; ++r) {
        for (int c = 0; c < t->getCol(); ++c) {
            Block* b = t->blockAt(r, c);
            if (b == nullptr || b->isBussyFalling || b->open) continue;
            WinCondition* w = b->winCondition();
            if (w == nullptr || !w->isBChameleon() || b == t->placeholder()) continue;
            engine::GameObject& chameleon = w->gameObject();
            // The chameleon must be detached before destroyBlock(), or it would still be a child
            // of the pillow being destroyed. Clearing the handle next cuts the old pillow's other
            // tie to it.
            chameleon.transform().setParent(nullptr, true);
            b->winConditionInstance.reset();
            b->destroyBlock();
            Block* fresh = t->spawnBlock(r, c);
            if (fresh == nullptr) {
                engine::Log::warning("TowerObstacles: no pillow for the chameleon in " + std::to_string(r) + "," +
                                     std::to_string(c) + ", it leaves the tower");
                // With no pillow to carry it, the detached chameleon would stay in the scene
                // without a parent.
                engine::GameObject::destroy(&chameleon);
                continue;
            }
            fresh->winConditionInstance = &chameleon;
            chameleon.transform().setParent(&fresh->transform(), true);
            // Scale and position are set anew under the new parent, so the chameleon sits where
            // the fresh pillow's mesh does, or at its origin when there is no mesh.
            chameleon.transform().setLocalScale(engine::Vec3(1.0f));
            const engine::GameObject* mesh = fresh->blockMesh.get();
            chameleon.transform().setLocalPosition(mesh != nullptr ? mesh->transform().localPosition()
                                                                   : engine::Vec3(0.0f));
            fresh->swap();
        }
    }
}

// Counts every closed bomb down by one, then gives one alarm and one mascot reaction for the whole
// board, however many bombs are low.
void TowerObstacles::reduceBBombsTimer() {
    board::TowerControll* t = tower();
    if (t == nullptr) return;
    shell::SoundControl* sound = levelSound();
    bool atFive = false;
    bool belowFive = false;
    for (int r = 0; r <= t->getRen() - 2; ++r) {
        for (int c = 0; c < t->getCol(); ++c) {
            Block* b = t->blockAt(r, c);
            if (b == nullptr || b->open) continue;
            WinCondition* w = b->winCondition();
            if (w == nullptr || !w->isBBomb() || b == t->placeholder()) continue;
            // True means the bomb is still counting; false means its time is up, and it is added
            // to the level's "bbombs" count before it explodes.
            if (w->updateTimer(-1)) {
                if (w->timerCounter <= 5) {
                    w->startShake();
                    atFive = atFive || w->timerCounter == 5;
                    belowFive = belowFive || w->timerCounter < 5;
                }
            } else {
                if (game::DataBase* db = game::runningLevelData()) db->updateLooseCondition("bbombs", 1);
                b->explode();
            }
            if (sound != nullptr) sound->execSound("bbombTick");
        }
    }
    characters::TigerControl* tiger = mascot();
    if (atFive || belowFive) {
        if (sound != nullptr) sound->playClip("bbombAlarm");
        // The mascot reacts only as bombs reach 5, not on each later move: timers of 5 and 9
        // trigger it, while 5 and 3 sound the alarm alone.
        if (atFive && !belowFive && tiger != nullptr) tiger->playLastMoves();
    } else if (tiger != nullptr && movesLeft() >= 6 && !t->danger) {
        tiger->calmDown();
    }
}

void TowerObstacles::hideMole() {
    // Walks a copy, so a call that changes moleList cannot upset the loop.
    for (const auto& h : PillowList(moleList)) {
        const Block* b = h.get();
        if (WinCondition* w = b != nullptr ? b->winCondition() : nullptr) w->hideMole();
    }
}

void TowerObstacles::hideClam() {
    for (const auto& h : PillowList(clamList)) {
        const Block* b = h.get();
        // Targets share this list, so they get the call too.
        if (WinCondition* w = b != nullptr ? b->winCondition() : nullptr) w->hideClam();
    }
}

void TowerObstacles::switchTarget() {
    for (const auto& h : PillowList(clamList)) {
        const Block* b = h.get();
        WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        // The list mixes clams and targets, hence the test before switching.
        if (w != nullptr && w->isTarget()) w->switchTarget();
    }
}

}  // namespace obstacles
