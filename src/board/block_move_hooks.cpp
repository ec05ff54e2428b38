// What one move does to the obstacle a pillow carries: the hit, the eligibility of an
// obstacle next to a group, the delayed hit on a character under a static pillow and the
// collateral punch of the pillows beside a blast.
#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/data_base.h"
#include "game/running_level.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"

namespace board {
namespace {

using WC = obstacles::WinCondition;

}  // namespace

int Block::updateConditionHits(int /*colorHit*/) {
    WC* w = winCondition();
    if (w == nullptr) return 0;
    TowerControll* t = tower();
    game::DataBase* db = game::runningLevelData();
    switch (w->typeCondition) {
        case WC::sandClock:
            // Three moves more, straight into the table: a limit at 0 is raised as well.
            if (db != nullptr) {
                if (auto it = db->looseConditions.find("moves"); it != db->looseConditions.end()) it->second += 3;
            }
            break;
        case WC::pool8:
            if (!w->safeAction) {
                if (db != nullptr) db->updateLooseCondition("pool8s", 1);
                if (t != nullptr) {
                    t->spawnEffect(EffectCue{"particleOpenBbomb", EffectAnchor::JumpPoint, false, -1}, *this);
                    t->playSound(SoundCue{SoundRoute::Direct, "pool8"});
                }
            }
            break;
        case WC::sewingMachine:
            if (db != nullptr && db->updateWinCondition("sewingMachines", 1)) spawnUpdateConditionParticle();
            if (t != nullptr) {
                t->spawnEffect(EffectCue{"particleOnSewing", EffectAnchor::JumpPoint, true, -1}, *this);
                t->playSound(SoundCue{SoundRoute::Direct, "sewing"});
            }
            return 1;
        case WC::blockGenerator:
            ++w->hitAcumulator;
            return 1;
        default: break;
    }
    if (w->isSecuencerGreen() || w->isRandomSecuencerGreen() || w->hits < 1) return 0;
    --w->hits;
    return w->hits;
}

bool Block::isValidWinCondition(int /*colorB*/) const {
    const WC* w = winCondition();
    if (w == nullptr) return false;
    switch (w->typeCondition) {
        case WC::bbomb: case WC::bchameleon: case WC::iceGenerator: case WC::ballon: case WC::ballonGenerator:
        case WC::voodieBallon: case WC::voodieBallonGenerator: case WC::laserAuto:
        // The obstacle's own test: these kinds never take a hit from a group beside them.
        case WC::prisoner: case WC::moneyBox: case WC::pool8:
            return false;
        default: break;
    }
    if (w->isSecuencerRed() || w->isRandomSecuencerRed()) return false;
    return true;
}

void Block::KillVoodieDelayed(int delay, int maxDelay) {
    maxDelayToOpen = baseDelayToOpen * static_cast<float>(maxDelay);
    actualDelayToOpen = baseDelayToOpen * static_cast<float>(delay);
    startRoutine(killVoodieCoroutine(life_));
}

engine::Routine Block::killVoodieCoroutine(int life) {
    co_await engine::waitSeconds(actualDelayToOpen);
    if (life != life_) co_return;
    if (TowerControll* t = tower()) t->killNPC(ren, col);
}

void Block::executeColateralHit() {
    const char mark = colateralHit;
    const bool wasReady = animateBlock;
    animateBlock = false;
    colateralHit = 'n';
    if (!wasReady) return;
    engine::Vec3 amount(0, 0, 0);
    if (mark == 'd' || mark == 'u') amount = engine::Vec3(0.0f, -0.05f, 0.05f);
    if (mark == 'l' || mark == 'r') amount = engine::Vec3(0.0f, 0.05f, -0.05f);
    if (mark != 'd' && mark != 'u' && mark != 'l' && mark != 'r') return;  // no punch to end
    const engine::Handle<Block> self(this);
    const int life = life_;
    engine::Tween::punchScale(transform(), amount, 0.225f, 5, 1.0f).onComplete([self, life]() {
        if (Block* b = self.get(); b != nullptr && b->life_ == life) b->animateBlock = true;
    });
}

void Block::setSafeAction() {
    if (WC* w = winCondition()) w->safeAction = true;
}

int Block::powerUpColorTarget() const {
    const engine::GameObject* object = powerUpInstance.get();
    const auto* p = object != nullptr ? object->getComponent<powerups::blockPowerUp>() : nullptr;
    return p != nullptr ? p->colorTarget : 0;
}

}  // namespace board
