// The mascot's warning of a character close to the top of the tower, and its calm again
// once the danger is gone with moves to spare.
#include <algorithm>

#include "board/tower_controll.h"
#include "characters/level_links.h"
#include "characters/npc.h"

namespace board {

void TowerControll::checkDangerousNPC() {
    if (NpcChars.empty() || endSecuence) return;
    const int dangerRow = ren - 4;
    danger = std::any_of(NpcChars.begin(), NpcChars.end(), [dangerRow](const engine::Handle<engine::GameObject>& h) {
        const engine::GameObject* o = h.get();
        const characters::NPC* npc = o != nullptr ? o->getComponent<characters::NPC>() : nullptr;
        return npc != nullptr && npc->ren >= dangerRow;
    });
    characters::TigerControl* tiger = characters::links::tiger();
    if (tiger == nullptr) return;
    if (danger) {
        if (!tiger->lastMovesAchived) tiger->playLastMoves();
        return;
    }
    const game::DataBase* db = game::runningLevelData();
    bool spare = false;
    if (db != nullptr) {
        auto moves = db->looseConditions.find("moves");
        spare = moves != db->looseConditions.end() && moves->second >= 6;
    }
    if (spare && tiger->lastMovesAchived) tiger->calmDown();
}

}  // namespace board
