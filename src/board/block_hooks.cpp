// What the pillow does for the obstacle, power-up or character that rides on it, as far
// as its own life needs: kind tests, releases at the bottom and the top, captures.
#include "board/block.h"
#include "board/block_feedback.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "characters/tiger_control.h"
#include "effects/gem.h"
#include "effects/vfx_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/saturating.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "obstacles/level_links.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace board {

using WC = obstacles::WinCondition;

namespace {
// The level's mascot, when the level has a HUD.
characters::TigerControl* mascot() {
    hud::GameHuds* huds = game::runningHuds();
    return huds != nullptr ? huds->tigerControl.get() : nullptr;
}
}  // namespace
obstacles::WinCondition* Block::winCondition() const {
    engine::GameObject* w = winConditionInstance.get();
    return w != nullptr ? w->getComponent<obstacles::WinCondition>() : nullptr;
}

int Block::conditionKind() const {
    const WC* w = winCondition();
    return w != nullptr ? static_cast<int>(w->typeCondition) : -1;
}

bool Block::isJail() const { return conditionKind() == WC::jail; }
bool Block::isRandBlock() const { return conditionKind() == WC::randBlock; }
bool Block::isRandObject() const { return conditionKind() == WC::randObject; }
bool Block::isRandBObject() const { return conditionKind() == WC::randBObject; }
bool Block::isVoodieJail() const { return conditionKind() == WC::voodieJail; }
bool Block::isMatcher() const { return conditionKind() == WC::matcher; }
bool Block::isPrisoner() const { return conditionKind() == WC::prisoner; }
bool Block::isPool8() const { return conditionKind() == WC::pool8; }
bool Block::isBallon() const { return conditionKind() == WC::ballon; }
bool Block::isVoodieBallon() const { return conditionKind() == WC::voodieBallon; }
bool Block::isMoneyBox() const { return conditionKind() == WC::moneyBox; }

bool Block::isSecuencerRed() const {
    const WC* w = winCondition();
    return w != nullptr && w->isSecuencerRed();
}
bool Block::isSecuencerGreen() const {
    const WC* w = winCondition();
    return w != nullptr && w->isSecuencerGreen();
}
bool Block::isRandomSecuencerRed() const {
    const WC* w = winCondition();
    return w != nullptr && w->isRandomSecuencerRed();
}
bool Block::isRandomSecuencerGreen() const {
    const WC* w = winCondition();
    return w != nullptr && w->isRandomSecuencerGreen();
}

bool Block::isPlayableCondition() const {
    const int kind = conditionKind();
    return kind < 0 || kind == WC::jail || kind == WC::bbomb || kind == WC::bchameleon;
}

bool Block::isValidForFlyingVoodie(bool checkPlayOnCol) const {
    if (winConditionInstance.get() != nullptr || powerUpInstance.get() != nullptr || staticBlock || isBussyFalling) {
        return false;
    }
    if (!checkPlayOnCol) return true;
    const TowerControll* t = tower();
    return t == nullptr || !t->isPlayOnThisColumn(ren, col);
}

bool Block::hasGravityOff() const {
    const WC* w = winCondition();
    return w != nullptr && w->gravityOff;
}

void Block::freeWinCondition() {
    if (WC* w = winCondition()) w->deleteCondition();
    if (winConditionInstance.get() == nullptr && color != 98) return;
    winConditionInstance.reset();
    color = originalColor;
}

void Block::inmediateFreeWinCondition() {
    if (WC* w = winCondition()) w->inmediateDeleteCondition();
    winConditionInstance.reset();
    color = originalColor;
}

void Block::freePowerUp() {
    if (engine::GameObject* p = powerUpInstance.get()) engine::GameObject::destroy(p);
    powerUpInstance.reset();
}

void Block::postReleaseActions(int kind, int randObject) {
    TowerControll* t = tower();
    if (t == nullptr) return;
    if (kind == WC::randObject || kind == WC::randBObject) {
        // The opened box leaves its content on this cell.
        if (obstacles::TowerObstacles* o = t->obstacles()) o->spawnRandObject(ren, col, randObject);
    }
    t->startDecalReplasement();
}

void Block::countPrisoner() {
    if (prisonerReleased || ren - rowsToGetDown >= 1 || !isPrisoner()) return;
    winCondition()->prisonerStartFall();
    prisonerReleased = true;
}

void Block::releasePrisoner(int posRen) {
    const bool released = posRen >= ren - rowsToGetDown;
    if (released && isPrisoner()) {
        if (characters::TigerControl* tiger = mascot()) tiger->playRescue();
        winCondition()->releasePrisoner();
        game::DataBase* db = game::runningLevelData();
        if (db != nullptr) db->updateWinCondition("prisoners", 1);
        spawnUpdateConditionParticle();
        if (db != nullptr) db->achivementAddPlushie();
        releaseBlock();
        startRoutine(releaseCascade(WC::prisoner));
    } else if (released && isPool8()) {
        releasePool8(posRen);
    } else if (isPrisoner()) {
        winCondition()->prisonerGoDown();
    }
}

void Block::releasePool8(int posRen) {
    const bool released = posRen >= ren - rowsToGetDown;
    if (released && isPool8()) {
        if (TowerControll* t = tower()) {
            t->playSound({SoundRoute::Direct, "poolBall"});
            t->spawnEffect({"particleOpenBall"}, *this);
        }
        winCondition()->releasePool8();
        releaseBlock();
        startRoutine(releaseCascade(WC::pool8));
    } else if (released && isPrisoner()) {
        releasePrisoner(posRen);
    }
}

void Block::releaseBallon(int posRen) {
    const bool released = ren + rowsToGetDown >= posRen;
    TowerControll* t = tower();
    if (released && isBallon()) {
        if (TowerControll* tw = tower()) tw->playSound({SoundRoute::Channel, "ballonFree"});
        if (game::DataBase* db = game::runningLevelData()) db->updateWinCondition("ballons", 1);
        spawnUpdateConditionParticle();
        releaseBlock();
        startRoutine(releaseCascade(WC::ballon));
    } else if (released && isVoodieBallon()) {
        releaseVoodieBallon(posRen);
    } else if (t != nullptr && posRen < t->getRen() - 2) {
        t->detachColumn(t->getRen() - 2, col, 0);
    }
}

void Block::releaseVoodieBallon(int posRen) {
    const bool released = ren + rowsToGetDown >= posRen;
    TowerControll* t = tower();
    if (released && isVoodieBallon()) {
        if (t != nullptr) t->playSound({SoundRoute::Channel, "ballonFree"});
        if (game::DataBase* db = game::runningLevelData()) db->updateLooseCondition("voodieBallons", 1);
        spawnUpdateConditionParticle();
        releaseBlock();
        startRoutine(releaseCascade(WC::voodieBallon));
    } else if (t != nullptr && posRen < t->getRen() - 2) {
        t->detachColumn(t->getRen() - 2, col, 0);
    }
}

engine::Routine Block::releaseCascade(int kind) {
    const int life = life_;
    co_await engine::waitSeconds(0.1);
    if (life != life_) co_return;
    TowerControll* t = tower();
    if (t == nullptr) co_return;
    const bool upwards = kind == WC::prisoner || kind == WC::pool8;
    const int row = upwards ? t->upBlock(ren) : t->downBlock(ren);
    Block* next = t->blockAt(row, col);
    if (next == nullptr || next == this || next == t->placeholder()) co_return;
    next->col = col;
    switch (kind) {
        case WC::prisoner: next->releasePrisoner(row); break;
        case WC::pool8: next->releasePool8(row); break;
        case WC::ballon: next->releaseBallon(row); break;
        default: next->releaseVoodieBallon(row); break;
    }
}

void Block::captureNPC() {
    if (capturedNPC.get() != nullptr) return;
    TowerControll* t = tower();
    engine::GameObject* npc = t != nullptr ? t->getAnyNPC(ren, col) : nullptr;
    if (npc == nullptr) return;
    capturedNPC = npc;
    npc->transform().setParent(&transform(), true);
    if (auto* n = npc->getComponent<characters::NPC>()) n->pauseMovement();
}

void Block::releaseNPC() {
    engine::GameObject* npc = capturedNPC.get();
    if (npc == nullptr) return;
    npc->transform().setParent(nullptr, true);
    if (auto* n = npc->getComponent<characters::NPC>()) {
        n->ren = ren;
        n->col = col;
    }
    npc->transform().setLocalScale(engine::Vec3(1.0f));
    capturedNPC.reset();
    if (TowerControll* t = tower()) t->recalculateNPCPaths();
}

void Block::prepareWeb() {
    TowerControll* t = tower();
    if (open || staticBlock || (t != nullptr && t->isThereAnyNPC(ren, col))) return;
    webReady = true;
    open = true;  // the web is a ledge until it fires
}

void Block::fireWeb(const engine::Material& material, const std::string& particle) {
    if (!webReady) return;
    open = !open;
    TowerControll* t = tower();
    if (t != nullptr) {
        t->playSound({SoundRoute::Direct, "swapSound"});
        t->spawnEffect(EffectCue{particle, EffectAnchor::DecalPoint, false, -1}, *this);
    }
    if (engine::GameObject* mesh = blockMesh.get()) {
        if (auto* r = mesh->getComponent<engine::Renderer>()) r->setMaterial(material);
    }
    OpenClose();
    webReady = false;
}

void Block::triggerEntered(engine::GameObject& other) {
    if (other.compareTag("NPC")) {
        auto takeGem = [this] {
            if (engine::GameObject* gem = gemInstance.get()) {
                if (auto* g = gem->getComponent<effects::Gem>()) g->pickUpGem();
            }
            gemValue = -1;
        };
        if (auto* flying = other.getComponent<characters::FliyingNPC>()) {
            flying->getHit(hitPower);
            takeGem();
        } else if (engine::Transform* parent = other.transform().parent()) {
            if (auto* npc = parent->gameObject().getComponent<characters::NPC>(); npc != nullptr && npc->takesColliderHits()) {
                npc->getHit(hitPower);
                takeGem();
                destroyBlock();
            }
        }
    }
    if (other.compareTag("Ornament")) {
        gemValue = -1;
        destroyBlock();
    }
}

void Block::spawnUpdateConditionParticle() {
    effects::VFXControll* v = obstacles::levelEffects();
    if (v == nullptr) return;
    const engine::GameObject* anchor = jumpPoint.get();
    v->spawnUpdateConditionParticle(anchor != nullptr ? anchor->transform().position() : transform().position());
}

// --- Sounds and effects --------------------------------------------------------------------

void Block::playSoundOnOpenClose() {
    if (TowerControll* t = tower()) t->playSound(openingSoundFor(conditionKind()));
    playSound = false;
}

void Block::spawnParticleOnOpenClose() {
    TowerControll* t = tower();
    const int kind = conditionKind();
    const bool fire = enableFireParticle && kind < 0 && !ocluded;
    const bool pow = powHit && kind < 0 && !ocluded && !fire;
    const std::vector<EffectCue> cues = openingEffectsFor(kind, ocluded, enableFireParticle, powHit);
    if (fire) enableFireParticle = false;
    if (pow) powHit = false;
    if (t != nullptr) {
        for (const EffectCue& cue : cues) t->spawnEffect(cue, *this);
    }
    if (kind == WC::reward) countRewardOpened();
    if (kind == WC::ballon || kind == WC::voodieBallon) {
        WC* w = winCondition();
        if (w->spawnCoolDown) {
            w->gameObject().setActive(false);
        } else {
            w->spawnCoolDown = true;
        }
    }
}

// A reward object is one silver coin for the HUD's count; an endless run also flies the
// goal particle to it.
void Block::countRewardOpened() {
    if (hud::GameHuds* h = game::runningHuds()) {
        h->rewardCounter = game::saturatingAdd(h->rewardCounter, 1);
        h->updateRewardCounter();
    }
    const game::GameControll* gc = game::runningController();
    if (gc != nullptr && gc->arcadeMode > 0) spawnUpdateConditionParticle();
}

void Block::playSoundOnDestroy() {
    if (TowerControll* t = tower()) t->playSound(destroySoundFor(conditionKind()));
}

void Block::spawnParticleOnDerstroy() {
    TowerControll* t = tower();
    if (t == nullptr) return;
    const std::vector<EffectCue> cues =
        destroyEffectsFor(conditionKind(), powerUpInstance.get() != nullptr, color, t->colourEffectCount());
    for (const EffectCue& cue : cues) t->spawnEffect(cue, *this);
}

void Block::spawnEatParticles() {
    TowerControll* t = tower();
    if (t == nullptr || color < 0 || color > 5) return;
    if (color < t->colourEffectCount()) {
        t->spawnEffect({"particleOnDestroyBlockByColor", EffectAnchor::DecalPoint, true, color}, *this);
    } else {
        t->spawnEffect({"particleOnDestroyBlock", EffectAnchor::DecalPoint, true}, *this);
    }
}

void Block::playStar() { startRoutine(playStarCoroutine(life_)); }

engine::Routine Block::playStarCoroutine(int life) {
    co_await engine::waitSeconds(timeToOpen);
    if (life != life_) co_return;
    if (TowerControll* t = tower()) {
        t->spawnEffect({"achiveStarPrefab", EffectAnchor::JumpPoint, true}, *this);
        t->playSound({SoundRoute::Direct, "achiveStar"}, 0.7f);
    }
    // The star bar's flying star.
    if (hud::GameHuds* h = game::runningHuds()) h->enableStarFX();
}

void Block::playPower() { startRoutine(playPowerCoroutine(life_)); }

engine::Routine Block::playPowerCoroutine(int life) {
    co_await engine::waitSeconds(timeToOpen + 2.0f * timeToDetach);
    if (life != life_) co_return;
    if (TowerControll* t = tower()) {
        t->spawnEffect({"achiveComboPrefab", EffectAnchor::DecalPoint, true}, *this);
        t->playSound({SoundRoute::Direct, "achiveCombo"}, 0.8f);
    }
}

void Block::explode() {
    if (TowerControll* t = tower()) {
        t->playSound({SoundRoute::Direct, "bbombExplode"});
        t->spawnEffect({"particleOpenBbomb"}, *this);
    }
}

void Block::swap() {
    if (TowerControll* t = tower()) t->playSound({SoundRoute::Direct, "swapSound"});
}

}  // namespace board
