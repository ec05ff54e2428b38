// What one move does to the obstacle a pillow carries: the hit, the eligibility of an
// obstacle next to a group, the delayed hit on a character under a static pillow and the
// collateral punch of the pillows beside a blast.
#include <algorithm>

#include "board/block.h"
#include "board/tower_controll.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/data_base.h"
#include "game/running_level.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"
#include "powerups/block_power_up.h"

namespace board {
namespace {

using WC = obstacles::WinCondition;

}  // namespace

// Returns the hits left on the obstacle, or 0 when there is nothing to hit. The sewing machine and
// the generator return 1 whatever `hits` holds, as they don't use that counter here.
int Block::updateConditionHits(int colorHit) {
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
            // This leaves the switch, not the method, so the hits are still counted below.
            break;
        case WC::pool8:
            // A safe action suppresses only the loss count, the effect and the sound; the hit
            // itself still counts below.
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
            w->shakeSewing();
            if (t != nullptr) {
                t->spawnEffect(EffectCue{"particleOnSewing", EffectAnchor::JumpPoint, true, -1}, *this);
                t->playSound(SoundCue{SoundRoute::Direct, "sewing"});
            }
            return 1;
        case WC::blockGenerator:
            hitBlockGenerator(*w);
            return 1;
        default: break;
    }
    // An obstacle without hits left stops here, so updateHits never starts from a count below 1.
    if (w->isSecuencerGreen() || w->isRandomSecuencerGreen() || w->hits < 1) return 0;
    w->updateHits(colorHit);
    w->updatePins(colorHit);
    return w->hits;
}

// Every three hits: the cake of the chosen colour, then the berry, then pillows of that
// colour around the generator.
void Block::hitBlockGenerator(WC& w) {
    w.shakeSewing();
    // The counter isn't reset here; the remainder picks the stage, so hits 1, 2, 3 and 4 give
    // stages 1, 2, 0 and 1.
    ++w.hitAcumulator;
    auto showPart = [](engine::GameObject* part, bool shown) {
        if (part != nullptr) part->setActive(shown);
    };
    // A missing marker is logged and comes back as null, which showPart accepts, so the stage goes
    // on without its picture.
    auto cake = [&w](int index) -> engine::GameObject* {
        engine::GameObject* c = index >= 0 && index < static_cast<int>(w.cakeOptions.size())
                                    ? w.cakeOptions[static_cast<std::size_t>(index)].get()
                                    : nullptr;
        if (c == nullptr) engine::Log::warning("Block: the generator has no cake marker " + std::to_string(index));
        return c;
    };
    switch (w.hitAcumulator % 3) {
        case 1: {
            // A generator of any colour picks one the level plays.
            const TowerControll* t = tower();
            const int colours = t != nullptr ? std::max(1, t->avalibleMaterials) : 1;
            // colorGenerator counts from 1, with 0 for any colour: 3 gives index 2. The index is
            // kept in generatorColor, because the third hit must hide the same cake and, for a
            // generator of any colour, spawn that colour.
            const int c = w.colorGenerator != 0 ? w.colorGenerator - 1 : engine::Random::range(0, colours);
            generatorColor = std::clamp(c, 0, 5);
            showPart(cake(generatorColor), true);
            w.hitCake(1);
            break;
        }
        case 2:
            showPart(w.berry.get(), true);
            w.hitCake(2);
            break;
        // Remainder 0, the third hit: both parts are hidden before the spawning starts, ready for
        // the next round.
        default: {
            showPart(cake(generatorColor), false);
            showPart(w.berry.get(), false);
            const int colour = w.colorGenerator != 0 ? w.colorGenerator - 1 : generatorColor;
            if (TowerControll* t = tower()) {
                if (obstacles::TowerObstacles* o = t->obstacles()) o->blockGeneratorStartSpawning(ren, col, colour);
            }
            w.hitCake(3);
            break;
        }
    }
}

bool Block::isValidForBlockGenerator() const {
    return winConditionInstance.get() == nullptr && powerUpInstance.get() == nullptr && !staticBlock &&
           !isBussyFalling;
}

// The listed types and the red sequencers refuse whatever the colour; the other obstacles decide
// for themselves through isValid.
bool Block::isValidWinCondition(int colorB) const {
    const WC* w = winCondition();
    if (w == nullptr) return false;
    switch (w->typeCondition) {
        case WC::bbomb: case WC::bchameleon: case WC::iceGenerator: case WC::ballon: case WC::ballonGenerator:
        case WC::voodieBallon: case WC::voodieBallonGenerator: case WC::laserAuto:
            return false;
        default: break;
    }
    if (w->isSecuencerRed() || w->isRandomSecuencerRed()) return false;
    return w->isValid(colorB);
}

void Block::KillVoodieDelayed(int delay, int maxDelay) {
    // Both delays are set before the routine starts, since it reads actualDelayToOpen. With a base
    // of 0.1, delay 3 and maxDelay 5 give 0.3 s and 0.5 s, and the routine waits the 0.3 s.
    maxDelayToOpen = baseDelayToOpen * static_cast<float>(maxDelay);
    actualDelayToOpen = baseDelayToOpen * static_cast<float>(delay);
    startRoutine(killVoodieCoroutine(life_));
}

engine::Routine Block::killVoodieCoroutine(int life) {
    co_await engine::waitSeconds(actualDelayToOpen);
    if (life != life_) co_return;
    // The row and column are read after the wait, so the hit goes to the cell the pillow holds by
    // then.
    if (TowerControll* t = tower()) t->killNPC(ren, col);
}

void Block::executeColateralHit() {
    // The mark is copied before it is cleared to 'n', so it serves one call. A pillow already in a
    // punch loses its mark without getting a second punch.
    const char mark = colateralHit;
    const bool wasReady = animateBlock;
    animateBlock = false;
    colateralHit = 'n';
    if (!wasReady) return;
    engine::Vec3 amount(0, 0, 0);
    // Marks 'd' and 'u' flatten y and stretch z; 'l' and 'r' do the opposite.
    if (mark == 'd' || mark == 'u') amount = engine::Vec3(0.0f, -0.05f, 0.05f);
    if (mark == 'l' || mark == 'r') amount = engine::Vec3(0.0f, 0.05f, -0.05f);
    if (mark != 'd' && mark != 'u' && mark != 'l' && mark != 'r') return;  // no punch to end
    const engine::Handle<Block> self(this);
    const int life = life_;
    // animateBlock stays false until the punch ends, which makes punch() drop its requests
    // meanwhile. The life check keeps a late completion from freeing the flag in a later life.
    engine::Tween::punchScale(transform(), amount, 0.225f, 5, 1.0f).onComplete([self, life]() {
        if (Block* b = self.get(); b != nullptr && b->life_ == life) b->animateBlock = true;
    });
}

void Block::setSafeAction() {
    // The pool8 case of updateConditionHits reads this flag, so it has to be set before the hit.
    if (WC* w = winCondition()) w->safeAction = true;
}

int Block::powerUpColorTarget() const {
    const engine::GameObject* object = powerUpInstance.get();
    const auto* p = object != nullptr ? object->getComponent<powerups::blockPowerUp>() : nullptr;
    // 0 also stands for no power-up, or for an object without that component.
    return p != nullptr ? p->colorTarget : 0;
}

}  // namespace board
