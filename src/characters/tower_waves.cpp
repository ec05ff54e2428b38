// The tower's bookkeeping of its characters: a death or an arrival empties the
// character's slot, the last of a wave brings the next one, and the lookups and the
// hit at a cell.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/level_links.h"
#include "characters/npc.h"
#include "engine/core/log.h"

namespace board {
namespace {

characters::NPC* npcOf(const engine::GameObject* object) {
    return object != nullptr ? object->getComponent<characters::NPC>() : nullptr;
}

bool defendFamily(const TowerControll& t) { return t.gameplayType() != TowerControll::Conquer; }

}  // namespace

void TowerControll::aNpcDie(engine::GameObject& deadNpc) {
    const characters::NPC* npc = npcOf(&deadNpc);
    if (npc == nullptr) return;
    // 1, 2. Only the slot that holds this very character is emptied: a character of an
    // older array must not empty a new wave's slot.
    const int id = npc->npcID;
    if (id < 0 || id >= static_cast<int>(NpcChars.size())) return;
    if (NpcChars[static_cast<std::size_t>(id)].get() == &deadNpc) NpcChars[static_cast<std::size_t>(id)].reset();
    if (!defendFamily(*this)) return;
    // 3.
    if (waveRemanent()) return;
    const game::GameControll* gc = game::runningController();
    const int left = gc != nullptr ? gc->leftChars : 0;
    if (left > 0) {
        newWave();
    } else {
        deleteVuvuzadSpawnPoints();
    }
}

void TowerControll::aNpcReachTop(engine::GameObject& arrived) {
    const characters::NPC* npc = npcOf(&arrived);
    if (npc == nullptr) return;
    const int id = npc->npcID;
    const bool listed = id >= 0 && id < static_cast<int>(NpcChars.size());
    // 1, 2.
    if (actualWinner >= 0 && actualWinner < static_cast<int>(NpcWinners.size()) && listed) {
        NpcWinners[static_cast<std::size_t>(actualWinner)] = &arrived;
    }
    ++actualWinner;
    // 3.
    if (listed && NpcChars[static_cast<std::size_t>(id)].get() == &arrived) NpcChars[static_cast<std::size_t>(id)].reset();
    // 4. The spawn-point markers stay.
    if (defendFamily(*this)) {
        const game::GameControll* gc = game::runningController();
        if (!waveRemanent() && gc != nullptr && gc->leftChars >= 1) newWave();
    } else {
        otherPathsCoroutine();
    }
}

bool TowerControll::waveRemanent() const {
    return std::any_of(NpcChars.begin(), NpcChars.end(), [](const auto& h) { return h.get() != nullptr; });
}

engine::RoutineHandle TowerControll::newWave() {
    if (newWavePending_) return {};  // the wave already on its way serves this request too
    return startRoutine(newWaveRoutine());
}

engine::Routine TowerControll::newWaveRoutine() {
    newWavePending_ = true;
    co_await engine::waitSeconds(1.0);
    newWavePending_ = false;
    spawnCharsFloor();
    co_await engine::waitSeconds(1.0);
    const game::GameControll* gc = game::runningController();
    // A new wave takes its first step without waiting for a move.
    if (gc == nullptr || !gc->stop) invaderPathCoroutine();
}

void TowerControll::deleteVuvuzadSpawnPoints() {
    for (auto& h : vuvuzadSpawnPointsList) {
        if (engine::GameObject* marker = h.get()) engine::GameObject::destroy(marker);
    }
    vuvuzadSpawnPointsList.clear();
}

engine::RoutineHandle TowerControll::otherPathsCoroutine() { return startRoutine(otherPathsRoutine()); }

engine::Routine TowerControll::otherPathsRoutine() {
    co_await engine::waitSeconds(0.5);
    npcPathCoroutine();
}

void TowerControll::killNPC(int r, int c) {
    characters::NPC* npc = npcOf(getAnyNPC(r, c));
    if (npc == nullptr) return;
    if (npc->hitPoints < 2) {
        npc->killNPC();
    } else {
        npc->getHit(1);
    }
}

engine::GameObject* TowerControll::getAnyNPC(int r, int c) const {
    for (const auto& handle : NpcChars) {
        engine::GameObject* object = handle.get();
        const characters::NPC* npc = npcOf(object);
        if (npc != nullptr && !npc->leftPlay() && npc->ren == r && npc->col == c) return object;
    }
    return nullptr;
}

float TowerControll::maxCharHeight() const {
    float highest = 0.0f;
    for (const auto& handle : NpcChars) {
        if (const characters::NPC* npc = npcOf(handle.get())) highest = std::max(highest, npc->modelHeight());
    }
    return highest;
}

}  // namespace board
