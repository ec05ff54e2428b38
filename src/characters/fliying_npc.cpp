// The flying enemy: its per-move hop or drop, its flight between pillows, its idle
// flutter and its death.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/block.h"
#include "characters/level_links.h"
#include "characters/npc.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace characters {
namespace {

const engine::Quat kUnrotated(1, 0, 0, 0);

// Pushes an offset of the wide search out by the reach: a negative one further down, a
// zero or positive one further up.
int widened(int offset, int reach) { return offset < 0 ? offset - reach : offset + reach; }

}  // namespace

// The model is resolved at each call, so callers must expect null when it is unset, gone or has no
// animator.
engine::Animator* FliyingNPC::animator() const {
    engine::GameObject* m = npcModel.get();
    return m != nullptr ? m->getComponent<engine::Animator>() : nullptr;
}

engine::Collider* FliyingNPC::hitCollider() const { return gameObject().getComponent<engine::Collider>(); }

void FliyingNPC::playAnimation(const char* state) const {
    if (engine::Animator* a = animator()) a->play(state);
}

void FliyingNPC::setColliderOn(bool on) {
    if (engine::Collider* c = hitCollider()) c->setEnabled(on);
}

// --- The per-move step -----------------------------------------------------------------

void FliyingNPC::flyToRandBlock() {
    if (dying) return;
    board::TowerControll* t = links::tower();
    if (t == nullptr || t->getCol() < 1 || t->getRen() < 1) return;
    const int reach = std::max(1, blockRadius);
    // A drop due on a pillow that cannot take it lets the enemy pick once more after each
    // give-up; these further picks are bounded so a crowded tower cannot hold the move.
    int furtherPicks = 2 * reach;
    // Each pass tries a due drop, then one destination. The call ends with a drop, a landing, a
    // give-up that leaves moves to go, or the last further pick. A negative count means that a new
    // one must be drawn.
    for (;;) {
        // 1. Rates below 3 (an empty header cell reads -1) drop after every hop.
        if (spawnMoves < 0) {
            // The upper bound is left out, as the list index in drop relies on: a rate of 5 gives
            // 1 to 4 moves.
            spawnMoves = flyingVuvuzaDpawnRate < 3 ? 1 : engine::Random::range(1, flyingVuvuzaDpawnRate);
        }
        // 2. An empty drop list never drops: the enemy hops on as if its pillow refused.
        if (spawnMoves == 0) {
            board::Block* here = t->blockAt(ren, col);
            const bool takesDrop = here != nullptr && here != t->placeholder() &&
                                   here->isValidForFlyingVoodie(checkPlayOnCol) &&
                                   !t->flyingVuvuzaDpawnCondition.empty();
            if (takesDrop) {
                drop(*t);
                return;
            }
            // A refused drop is put off by one move: a landing brings the count back to 0, so the
            // next call tries the drop on the new pillow.
            spawnMoves = 1;
        }
        // 3, 4.
        switch (pickDestination(*t)) {
            // Here continue goes on with the outer loop, while break leaves just the switch and
            // reaches the give-up code below.
            case Pick::Landed: --spawnMoves; return;
            case Pick::Missed: continue;
            case Pick::GaveUp: break;
        }
        // A give-up counts as a move too. If that makes the drop due, the next pass tries it on
        // the pillow the enemy is already on.
        --spawnMoves;
        if (spawnMoves != 0) return;
        // With a reach of 2, four such give-ups go round again and the fifth ends the call.
        if (furtherPicks-- <= 0) {
            engine::Log::info("FliyingNPC: no pillow takes the drop or the enemy at row " + std::to_string(ren) +
                              ", column " + std::to_string(col) + "; it stays, the drop still due");
            return;
        }
    }
}

FliyingNPC::Pick FliyingNPC::pickDestination(board::TowerControll& t) {
    const int reach = std::max(1, blockRadius);
    int n = engine::Random::range(-reach, reach);
    int m = engine::Random::range(-reach, reach);
    // For a reach of 2 the offsets -2, -1, 0, 1 become -4, -3, 2, 3, so the wide search passes
    // over the near cells.
    if (!checkPlayOnCol) {
        n = widened(n, reach);
        m = widened(m, reach);
    }
    int c = col;
    // The tower names the neighbour at each step. A zero offset still takes one step left, and
    // below one step up, so with a reach of 2 the column moves two or one right, or one left.
    if (m < 0) {
        for (int i = 0; i < -m; ++i) c = t.rightBlock(c);
    } else {
        for (int i = 0; i < std::max(1, m); ++i) c = t.leftBlock(c);
    }
    int r = ren;
    if (n < 0) {
        for (int i = 0; i < -n; ++i) r = t.downBlock(r);
    } else {
        for (int i = 0; i < std::max(1, n); ++i) r = t.upBlock(r);
    }
    board::Block* dest = t.blockAt(r, c);
    const obstacles::TowerObstacles* o = t.obstacles();
    const bool taken = o != nullptr && o->flyingVoodieIn(r, c, &gameObject());
    if (dest != nullptr && dest != t.placeholder() && dest->isValidForFlyingVoodie(checkPlayOnCol) && !taken) {
        // Row and column change at take-off, so they already name the target while the body is
        // still on its way.
        ren = r;
        col = c;
        tryBlocks = 0;
        checkPlayOnCol = true;
        flyTo(*dest);
        return Pick::Landed;
    }
    ++tryBlocks;
    // With a reach of 2, the first miss keeps the near search, the second and third switch to the
    // wide one, and the fourth gives up.
    if (tryBlocks < reach) {
        checkPlayOnCol = true;
        return Pick::Missed;
    }
    if (tryBlocks < 2 * reach) {
        checkPlayOnCol = false;
        return Pick::Missed;
    }
    // The miss count is not cleared here, so until a landing resets it each further miss gives up
    // at once.
    return Pick::GaveUp;
}

// The caller must have checked that the tower's list is not empty, since an index is drawn from
// it.
void FliyingNPC::drop(board::TowerControll& t) {
    if (shell::SoundControl* s = links::sound()) {
        s->playClip(s->flySpawn);
        s->playClip(s->openRandObject);
    }
    const engine::GameObject* m = npcModel.get();
    const engine::Vec3 at = m != nullptr ? m->transform().position() : transform().position();
    if (effects::VFXControll* v = links::effects()) v->spawn("vuvuzaDpawn", at, kUnrotated);
    const auto& list = t.flyingVuvuzaDpawnCondition;
    const int code = list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
    flyingVuvuzaDpawnCondition = code;
    // The code packs two numbers in decimal digits: 23 is passed on as 2 and 3.
    t.addCondition(code / 10, code % 10, ren, col);
    // The count goes from 0 to -1, which makes the next move draw a new one.
    --spawnMoves;
}

// --- Flight ----------------------------------------------------------------------------

void FliyingNPC::flyTo(board::Block& blockDest) {
    // 1.
    if (actualBlock.get() == &blockDest) return;
    // 2.
    flying = true;
    // The distance runs from the model to the jump point, because the root sits on the tower's
    // axis and would miss the way round it.
    const engine::GameObject* jump = blockDest.jumpPoint.get();
    const engine::Vec3 target = jump != nullptr ? jump->transform().position() : blockDest.transform().position();
    engine::GameObject* model = npcModel.get();
    const engine::Vec3 from = model != nullptr ? model->transform().position() : transform().position();
    const float distance = glm::length(target - from);
    // 3.
    if (model != nullptr && distance > 1e-5f) {
        // A near-zero distance gives no direction to look in, so the model then keeps its heading.
        const engine::GameObject* up = actualPosition.get();
        model->transform().lookAt(target, up != nullptr ? up->transform().up() : engine::Vec3(0, 1, 0));
    }
    playAnimation("Mosca_fly");
    if (shell::SoundControl* s = links::sound()) s->playClip(s->flyFlies);
    // 4.
    const float duration = std::isfinite(distance) ? distance * 1.3f : 0.0f;
    // At 1.3 s per unit, a distance of 2 takes 2.6 s: the collider stays on for 0.65 s and is then
    // off for 1.95 s, up to the landing.
    startRoutine(invinceble(duration * 0.25f));
    // 5. The turn takes the short way round, so a hop across the seam does not sweep
    // the enemy round the tower.
    const engine::Handle<FliyingNPC> self(this);
    engine::Tween::move(transform(), blockDest.transform().position(), duration).onComplete([self] {
        if (FliyingNPC* f = self.get()) f->stopFly();
    });
    engine::Tween::rotate(transform(), blockDest.transform().eulerAngles(), duration, engine::RotateMode::Shortest);
    // 6.
    if (engine::GameObject* pivot = flyPivot.get()) {
        // The pivot swings sideways in the first half and returns in the second; the delay keeps
        // the two tweens from pulling at the same time.
        engine::Tween::localMoveX(pivot->transform(), -0.33f, duration * 0.5f).setEase(engine::Ease::InSine);
        engine::Tween::localMoveX(pivot->transform(), 0.0f, duration * 0.5f)
            .setEase(engine::Ease::OutSine)
            .setDelay(duration * 0.5f);
    }
    // 7.
    actualBlock = &blockDest;
}

void FliyingNPC::stopFly() {
    flying = false;
    playAnimation("None");
    // Landing starts the idle flutter, which gives up by itself when it finds a flight under way.
    startRoutine(randMovementCoroutine());
}

engine::Routine FliyingNPC::invinceble(float time) {
    co_await engine::waitSeconds(time);
    setColliderOn(false);
    co_await engine::waitSeconds(3.0 * time);
    // An enemy killed in flight must not get its collider back.
    if (!dying) setColliderOn(true);
}

engine::Routine FliyingNPC::randMovementCoroutine() {
    co_await engine::waitSeconds(engine::Random::range(1.0f, 3.0f));
    if (!flying) playAnimation("Mosca_fly");
    co_await engine::waitSeconds(1.0);
    // A flight owns the animation, so the flutter ends here without resetting it, and stopFly
    // starts another after landing.
    if (flying) co_return;
    playAnimation("None");
    startRoutine(randMovementCoroutine());
}

// --- Hits and death --------------------------------------------------------------------

void FliyingNPC::getHit(int hitPower) {
    if (dying) return;
    hitPoints -= hitPower;
    if (hitPoints < 1) killNPC();
}

void FliyingNPC::killNPC() {
    if (dying) return;
    // Set before the routine starts, so a second hit during the short wait before removal cannot
    // count the kill twice; it also blocks further moves.
    dying = true;
    startRoutine(killNPCCorutine());
}

engine::Routine FliyingNPC::killNPCCorutine() {
    // 1 to 3.
    if (game::GameControll* gc = game::runningController()) gc->challengeCounter(obstacles::WinCondition::flyingVoodie);
    if (TigerControl* tiger = links::tiger()) tiger->playKill();
    // The particle is sent only if the level data reports that the kill changed a win condition.
    if (game::DataBase* db = game::runningLevelData(); db != nullptr && db->updateWinCondition("flyingVuvuzad", 1)) {
        spawnUpdateConditionParticle();
    }
    // 4.
    setColliderOn(false);
    if (shell::SoundControl* s = links::sound(); s != nullptr && !deathSound.empty()) s->playClip(deathSound);
    const engine::GameObject* m = npcModel.get();
    const engine::Vec3 at = m != nullptr ? m->transform().position() : transform().position();
    if (effects::VFXControll* v = links::effects(); v != nullptr && !deathParticles.empty()) {
        v->spawn(deathParticles, at, kUnrotated);
    }
    // 5.
    if (board::TowerControll* t = links::tower()) {
        // The enemy is taken off the tower's obstacles before the wait, while its object still
        // exists.
        if (obstacles::TowerObstacles* o = t->obstacles()) o->removeFlyingVoodie(&gameObject());
    }
    // 6.
    co_await engine::waitSeconds(0.1);
    engine::GameObject::destroy(&gameObject());
}

void FliyingNPC::spawnUpdateConditionParticle() {
    // From the model: the root stands inside the tower, on its axis.
    const engine::GameObject* m = npcModel.get();
    const engine::Vec3 at = m != nullptr ? m->transform().position() : transform().position();
    effects::VFXControll* v = links::effects();
    // Without effects there is no particle, and without the HUD it has no target, so it stays
    // where it appeared.
    engine::GameObject* particle = v != nullptr ? v->spawn("updateConditionParticle", at, kUnrotated) : nullptr;
    hud::GameHuds* h = game::runningHuds();
    if (particle == nullptr || h == nullptr) return;
    engine::Tween::move(particle->transform(), h->winConditionsPosition(), h->delayForUpdate())
        .setEase(engine::Ease::InQuart);
}

}  // namespace characters
