#include "obstacles/tower_obstacles.h"

#include <algorithm>

#include "board/block.h"
#include "board/block_eater.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "obstacles/win_condition.h"

namespace obstacles {

board::TowerControll* TowerObstacles::tower() const { return gameObject().getComponent<board::TowerControll>(); }

int& TowerObstacles::counterOf(board::TowerControll& tower, std::string_view counter) {
    if (counter == "pup1Counter") return tower.pup1Counter;
    if (counter == "pup2Counter") return tower.pup2Counter;
    if (counter == "pup3Counter") return tower.pup3Counter;
    if (counter == "randBObjectCounter") return tower.randBObjectCounter;
    if (counter == "rewardCounter") return tower.rewardCounter;
    if (counter == "flyingVoodieCounter") return tower.flyingVoodieCounter;
    for (auto& [name, value] : tower.objectCounters) {
        if (name == counter) return value;
    }
    tower.objectCounters.emplace_back(std::string(counter), 0);
    return tower.objectCounters.back().second;
}

bool TowerObstacles::templateReady(const std::string& name) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        const bool ready = engine::Prefabs::isRegistered(name);
        if (!ready) {
            engine::Log::error("TowerObstacles: object template \"" + name +
                               "\" is missing, nothing of its kind is placed in this level");
        }
        it = templates_.emplace(name, ready).first;
    }
    return it->second;
}

board::Block* TowerObstacles::pillowFor(int ro, int co, const char* what) const {
    board::TowerControll* t = tower();
    board::Block* b = t != nullptr ? t->blockAt(ro, co) : nullptr;
    if (b == nullptr || b == t->placeholder()) {
        engine::Log::warning(std::string("TowerObstacles: ") + what + " finds no pillow in " + std::to_string(ro) + "," +
                             std::to_string(co) + ", nothing placed");
        return nullptr;
    }
    return b;
}

void TowerObstacles::addBlockEater(board::TowerControll& tower, int ro, int co, engine::GameObject* head,
                                   int /*oldDir*/) {
    if (head != nullptr) return;
    board::Block* b = tower.blockAt(ro, co);
    if (b == nullptr) return;
    engine::GameObject* mesh = b->blockMesh.get();
    engine::Transform& anchor = mesh != nullptr ? mesh->transform() : b->transform();
    engine::GameObject* created =
        engine::Prefabs::instantiate("Conditions/BlockEater", anchor.position(), anchor.rotation());
    if (created == nullptr) return;
    if (auto* eater = created->getComponent<board::BlockEater>()) {
        eater->ren = ro;
        eater->col = co;
    }
    blockEaterList.emplace_back(created);
}

void TowerObstacles::addMatchElement(board::Block& block) {
    engine::Handle<board::Block> h(&block);
    if (std::find(matcherList.begin(), matcherList.end(), h) == matcherList.end()) matcherList.push_back(h);
}

void TowerObstacles::forgetPillow(board::Block& block) { forgottenPillows.emplace_back(&block); }

bool TowerObstacles::checkMatch() {
    int count = 0;
    int colour = -1;
    for (const auto& h : matcherList) {
        const board::Block* b = h.get();
        const WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        if (w == nullptr || !w->isMatcher()) continue;
        if (count > 0 && w->getMatch() != colour) return false;
        colour = w->getMatch();
        ++count;
    }
    if (count < 2) return false;
    if (board::TowerControll* t = tower()) t->forceMatcher = true;
    return true;
}

const std::vector<std::string>& TowerObstacles::moveReactionOrder() {
    static const std::vector<std::string> order{
        "expandIce",      "expandJelly",       "inflateBallon",  "inflateVoodieBallon", "changeChameleonsColor",
        "reduceBBombsTimer", "flyingVuvuzadFly", "increaseDecreaseFrecuency", "blockEaterEat", "checkDangerousNPC",
        "hideMole",       "hideClam",          "switchTarget"};
    return order;
}

void TowerObstacles::runMoveReactions() {
    for (const std::string& name : moveReactionOrder()) {
        moveReactions.push_back(name);
        if (name == "flyingVuvuzadFly") flyingVuvuzadFly();
        if (name == "increaseDecreaseFrecuency") increaseDecreaseFrecuency();
    }
}

}  // namespace obstacles
