#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

#include <algorithm>

#include "board/block.h"
#include "board/block_eater.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"

namespace obstacles {

const std::vector<std::string>& TowerObstacles::randomPlacementOrder() {
    static const std::vector<std::string> order = {
        "addBubblesRandom",       "addBallsRandom",          "addLegosRandom",
        "addColorLegosRandom",    "addIceRandom",            "addJailRandom",
        "addPrisonerRandom",      "addMoneyBoxRandom",       "addBbombRandom",
        "addBchameleonRandom",    "addRandBlockRandom",      "addRandObjectRandom",
        "addToasterRandom",       "addVoodieJailRandom",     "addSewingMachineRandom",
        "addSandClockRandom",     "addSecuencerRandom",      "addRandomSecuencerRandom",
        "addMagnetRandom",        "addMatcherRandom",        "addPoolColorRandom",
        "addPool8Random",         "addPup1Random",           "addPup2Random",
        "addPup3Random",          "addBallonRandom",         "addVoodieBallonRandom",
        "addRandBObjectRandom",   "addFlyingVoodieRandom",   "addRewardsRandom",
        "addMolesRandom",         "addClamsRandom",          "addTargetsRandom",
        "addJellysRandom",        "addUfosRandom",           "addCurtainsRandom",
        "addHoneyCombsRandom",    "addLightSeriesRandom"};
    return order;
}

void TowerObstacles::addCondition(board::TowerControll& tower, int cond, int color, int ro, int co) {
    if (board::Block* b = tower.blockAt(ro, co)) b->resetScale();
    conditionCalls.push_back({cond, color, ro, co});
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

void TowerObstacles::addRing(board::TowerControll& tower, bool right, int rowToSwapp) {
    ringCalls.push_back({right, rowToSwapp});
    board::Block* b = tower.blockAt(rowToSwapp, 0);
    if (b == nullptr) return;
    const char* name = right ? "Conditions/RingSwapMarkerRight" : "Conditions/RingSwapMarkerLeft";
    engine::GameObject* marker =
        engine::Prefabs::instantiate(name, b->transform().position(), engine::Quat(1, 0, 0, 0));
    if (marker != nullptr) ringSwapperList.emplace_back(marker);
}

void TowerObstacles::placeRandomObstacles() {
    for (const std::string& name : randomPlacementOrder()) randomPlacements.push_back(name);
}

void TowerObstacles::spawnObstacleConditions(board::TowerControll& tower, int column, int displacement) {
    refillCalls.push_back({column, displacement, tower.totalBlocksDestroyed});
}

engine::GameObject* TowerObstacles::getBubble(int r, int c) const {
    engine::GameObject* found = nullptr;
    for (const auto& handle : bubbleList) {
        engine::GameObject* bubbleObject = handle.get();
        if (bubbleObject == nullptr) continue;
        board::Block* b = bubbleObject->getComponentInParent<board::Block>();
        if (b != nullptr && b->ren == r && b->col == c) found = bubbleObject;
    }
    return found;
}

void TowerObstacles::addMatchElement(board::Block& block) {
    engine::Handle<board::Block> h(&block);
    if (std::find(matcherList.begin(), matcherList.end(), h) == matcherList.end()) matcherList.push_back(h);
}

}  // namespace obstacles

namespace obstacles {

void TowerObstacles::destroyBubble(int r, int c) {
    engine::GameObject* bubble = getBubble(r, c);
    if (bubble == nullptr) return;
    bubbleList.erase(std::remove_if(bubbleList.begin(), bubbleList.end(),
                                    [bubble](const engine::Handle<engine::GameObject>& h) { return h.get() == bubble; }),
                     bubbleList.end());
    engine::GameObject::destroy(bubble);
}

void TowerObstacles::forgetPillow(board::Block& block) { forgottenPillows.emplace_back(&block); }

bool TowerObstacles::checkMatch() const {
    int count = 0;
    int colour = -1;
    for (const auto& h : matcherList) {
        const board::Block* b = h.get();
        const WinCondition* w = b != nullptr ? b->winCondition() : nullptr;
        if (w == nullptr) continue;
        if (count > 0 && w->colorGenerator != colour) return false;
        colour = w->colorGenerator;
        ++count;
    }
    return count >= 2;
}

const std::vector<std::string>& TowerObstacles::moveReactionOrder() {
    static const std::vector<std::string> order{
        "expandIce",      "expandJelly",       "inflateBallon",  "inflateVoodieBallon", "changeChameleonsColor",
        "reduceBBombsTimer", "flyingVuvuzadFly", "increaseDecreaseFrecuency", "blockEaterEat", "checkDangerousNPC",
        "hideMole",       "hideClam",          "switchTarget"};
    return order;
}

void TowerObstacles::runMoveReactions() {
    for (const std::string& name : moveReactionOrder()) moveReactions.push_back(name);
}

}  // namespace obstacles
