// What happens to a character: hits that it survives (the helmet flies off), its death,
// its arrival at the top, its end-of-level poses and the small timed routines it runs.
#include <cmath>

#include "board/block.h"
#include "characters/level_links.h"
#include "characters/npc.h"
#include "engine/anim/animator.h"
#include "engine/anim/path_mover.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "hud/neddle.h"
#include "obstacles/win_condition.h"

namespace characters {
namespace {

// A quarter turn back about the x axis. spawnEffect applies it when its turned flag is set, as the
// arrival and combo effects do.
engine::Quat turnedDown() { return engine::quatFromEuler(engine::Vec3(-90.0f, 0.0f, 0.0f)); }

}  // namespace

void NPC::playClip(const std::string& clip) const {
    // An empty name means this character has no such clip, so callers can pass their sound fields
    // unchecked.
    if (clip.empty()) return;
    if (shell::SoundControl* s = links::sound()) s->playClip(clip);
}

void NPC::spawnEffect(const std::string& effect, const engine::Vec3& at, bool turned) const {
    if (effect.empty()) return;
    const engine::Quat rotation = turned ? turnedDown() : engine::Quat(1, 0, 0, 0);
    // The effects controller comes first. With no controller the prefab registry is tried, and a
    // name it does not know spawns nothing.
    if (effects::VFXControll* v = links::effects()) {
        v->spawn(effect, at, rotation);
    } else if (engine::Prefabs::isRegistered(effect)) {
        engine::Prefabs::instantiate(effect, at, rotation);
    }
}

// --- Hits ------------------------------------------------------------------------------

void NPC::getHit(int hitPower) {
    if (leftPlay()) return;  // a character leaves play once
    // 1.
    hitPoints -= hitPower;
    // Zero is already fatal: with 2 points a hit of 1 leaves 1 and the character survives, and the
    // next hit of 1 leaves 0 and kills it.
    if (hitPoints < 1) {
        killNPC();
        return;
    }
    // 2.
    setColliderOn(false);
    // The collider comes back after half a second. Only the collider is off meanwhile; getHit
    // itself does not look at it.
    startRoutine(addCollider());
    const engine::GameObject* anchor = spawnPoint.get();
    spawnEffect(surviveHitParticle, anchor != nullptr ? anchor->transform().position() : transform().position(), false);
    playClip(surviveSound);
    // 3. The helmet flies off; a figure drawn larger for its second hit shrinks back.
    engine::GameObject* helmet = ironCladPiece.get();
    // An active helmet takes the hit's visual effect. Without one, whether it was never set or
    // deleteHelmet has switched it off, the model goes back to scale 1.
    if (helmet != nullptr && helmet->activeSelf()) {
        expelHelmet();
    } else if (engine::GameObject* m = npcModel.get()) {
        m->transform().setLocalScale(engine::Vec3(1.0f));
    }
    // 4.
    forceStand();
}

void NPC::expelHelmet() {
    engine::GameObject* helmet = ironCladPiece.get();
    if (helmet == nullptr) return;
    // The path is rebuilt from where the points stand now, and points whose object is gone are
    // skipped.
    expelPath.clear();
    for (const auto& h : expelPoints) {
        if (const engine::GameObject* p = h.get()) expelPath.push_back(p->transform().position());
    }
    if (expelPath.empty()) {
        // Nowhere to fly: the helmet is gone at once.
        deleteHelmet();
        return;
    }
    // The tween runs for 2 seconds and the character may be destroyed before that, so the callback
    // holds a handle and checks it rather than keeping a bare pointer.
    const engine::Handle<NPC> self(this);
    engine::Tween::path(helmet->transform(), expelPath, 2.0f, engine::PathType::CatmullRom)
        .setEase(engine::Ease::Linear)
        .onComplete([self] {
            if (NPC* n = self.get()) n->deleteHelmet();
        });
    // 580 degrees is one whole turn plus 220 more. It lasts 2 seconds like the path, so spin and
    // flight end together.
    engine::Tween::localRotate(helmet->transform(), engine::Vec3(580.0f, 0.0f, 0.0f), 2.0f,
                               engine::RotateMode::FullAngle)
        .setEase(engine::Ease::Linear);
}

void NPC::deleteHelmet() {
    // The helmet is switched off, not destroyed, so the handle stays usable and getHit can see
    // from activeSelf that it is spent.
    if (engine::GameObject* helmet = ironCladPiece.get()) helmet->setActive(false);
}

// --- Death -----------------------------------------------------------------------------

void NPC::killNPC() {
    if (leftPlay()) return;
    startRoutine(killNPCCorutine());
}

// The counters, the tower, the effects and the path are dealt with in one go before the wait; the
// object itself goes a tenth of a second later.
engine::Routine NPC::killNPCCorutine() {
    // Tested here as well as in killNPC, because the routine is a separate step from the request:
    // a character that is already out of play must not be counted a second time.
    if (leftPlay()) co_return;
    // Set before anyone else is told, so that calls made from here on find the character already
    // dying.
    dying = true;
    game::GameControll* gc = game::runningController();
    game::DataBase* db = game::runningLevelData();
    // 1 to 4.
    if (gc != nullptr) gc->challengeCounter(obstacles::WinCondition::voodie);
    if (db != nullptr) db->achivementAddVoodie();
    if (TigerControl* t = links::tiger()) t->playKill();
    // reachTop lowers the same counter for arrivals. The leftPlay() guards keep the two apart, so
    // one character is not taken off twice.
    if (gc != nullptr) --gc->leftChars;
    // 5.
    if (db != nullptr && db->updateWinCondition("chars", 1)) spawnUpdateConditionParticle();
    // 6, 7.
    setColliderOn(false);
    board::TowerControll* t = tower();
    // The tower gets a reference to the object, so it must be told before the destroy at the end.
    if (t != nullptr) t->aNpcDie(gameObject());
    // 8.
    playClip(deathSound);
    // 9. The effect where the player sees the character: on it, or on its edge marker
    // while it is behind the tower; a character without a marker shows none.
    if (hud::Neddle* marker = npcMarker.get()) {
        if (marker->neddleIsOn) {
            spawnEffect(deathParticles, marker->transform().position(), false);
        } else {
            // Without a spawn point the character's own position serves, as in getHit.
            const engine::GameObject* anchor = spawnPoint.get();
            spawnEffect(deathParticles, anchor != nullptr ? anchor->transform().position() : transform().position(),
                        false);
        }
        marker->needleOff();
    }
    // 10.
    disablePath();
    // Asked after the tower knows of the death and the path is off, so the check does not run on
    // the state from before them.
    if (t != nullptr) t->checkDangerousNPC();
    // 11.
    co_await engine::waitSeconds(0.1);
    // This has to stay the last statement: it destroys the object that owns the members used
    // above.
    engine::GameObject::destroy(&gameObject());
}

void NPC::spawnUpdateConditionParticle() {
    const engine::GameObject* m = npcModel.get();
    const engine::Vec3 at = m != nullptr ? m->transform().position() : transform().position();
    effects::VFXControll* v = links::effects();
    // The spawned object is needed for the flight below, so there is no prefab fallback as in
    // spawnEffect; without a controller nothing appears.
    engine::GameObject* particle = v != nullptr ? v->spawn("updateConditionParticle", at, engine::Quat(1, 0, 0, 0))
                                                : nullptr;
    hud::GameHuds* h = game::runningHuds();
    if (particle == nullptr || h == nullptr) return;
    // The target is read once, at the start. InQuart makes the particle leave slowly and speed up
    // towards the goal counters over delayForUpdate() seconds.
    engine::Tween::move(particle->transform(), h->winConditionsPosition(), h->delayForUpdate())
        .setEase(engine::Ease::InQuart);
}

// --- Arrival at the top ----------------------------------------------------------------

void NPC::reachTop() {
    if (leftPlay()) return;  // counted once, and never after a fatal hit
    game::GameControll* gc = game::runningController();
    if (gc != nullptr) ++gc->winChars;
    startRoutine(winNPCCorutine());
    winner = true;
    // In Conquer an arrival raises winChars but leaves leftChars as it is; in the other modes the
    // character also comes off the count of those still in play.
    if (gc != nullptr && typeGameplay != board::TowerControll::Conquer) --gc->leftChars;
}

// Counted from the start: at 0.1 s the tower is told and the sound and effect play, at 0.3 s the
// model is hidden, at 1.3 s the looping sound stops. Unlike a death, this does not destroy the
// object.
engine::Routine NPC::winNPCCorutine() {
    co_await engine::waitSeconds(0.1);
    if (board::TowerControll* t = tower()) t->aNpcReachTop(gameObject());
    playClip(winSound);
    const engine::GameObject* anchor = spawnPoint.get();
    spawnEffect("vuvuzaDpawn", anchor != nullptr ? anchor->transform().position() : transform().position(), true);
    co_await engine::waitSeconds(0.2);
    if (engine::GameObject* m = npcModel.get()) m->setActive(false);
    co_await engine::waitSeconds(1.0);
    if (engine::AudioSource* loop = loopSource()) loop->stop();
}

// --- End-of-level poses ----------------------------------------------------------------

void NPC::winSecuenceByTime(float timeToWait) { startRoutine(winSecuenceCoroutine(timeToWait)); }

engine::Routine NPC::winSecuenceCoroutine(float timeToWait) {
    // A wait that is not a finite number, or is below zero, becomes 0: NaN and -2 both strike the
    // pose without delay, 1.5 waits 1.5 seconds.
    co_await engine::waitSeconds(std::isfinite(timeToWait) ? std::max(0.0f, timeToWait) : 0.0f);
    winSecuence();
}

void NPC::winSecuence() {
    // The flag is set and left on, so the pose is not undone here; looseSecuence works the same
    // way with its own flag.
    if (engine::Animator* a = animator()) a->setBool("win", true);
}

void NPC::looseSecuence() {
    if (engine::Animator* a = animator()) a->setBool("loose", true);
}

// --- Timed routines --------------------------------------------------------------------

engine::Routine NPC::addCollider() {
    co_await engine::waitSeconds(0.5);
    // The character may have died or reached the top during the half second, and its collider must
    // then stay off.
    if (!leftPlay()) setColliderOn(true);
}

engine::Routine NPC::resetPositionCoroutine() {
    // Looks about ten times a second for as long as the routine lives. A world height below zero
    // is the sign that the character has fallen under the tower.
    for (;;) {
        const engine::GameObject* marker = actualPosition.get();
        if (!leftPlay() && marker != nullptr && marker->transform().position().y < 0.0f) {
            // Whatever carried it left the tower: the character comes back to its pillow,
            // free of that carrier.
            if (engine::Transform* carrier = transform().parent()) {
                // The block's capture is cleared only if it names this character; a block that
                // holds another one keeps it.
                if (auto* b = carrier->gameObject().getComponent<board::Block>();
                    b != nullptr && b->capturedNPC.get() == &gameObject()) {
                    b->capturedNPC.reset();
                }
                transform().setParent(nullptr, true);
            }
            if (board::TowerControll* t = tower()) {
                // Without a block at this row and column, or without a walk point on it, the
                // position is left alone, yet resetNPCPosition still runs.
                if (board::Block* p = t->blockAt(ren, col); p != nullptr && p->walkPoint.get() != nullptr) {
                    transform().setPosition(p->walkPoint->transform().position());
                }
            }
            resetNPCPosition();
        }
        // The wait stands outside the test so that each pass gives control back; without it the
        // loop would spin forever in one frame.
        co_await engine::waitSeconds(0.1);
    }
}

engine::Routine NPC::waitToMoveTailCoroutine() {
    // A random start of up to 2 seconds keeps the tails of several characters from moving in step.
    co_await engine::waitSeconds(engine::Random::range(0.0f, 2.0f));
    if (engine::Animator* t = tail.get()) t->setEnabled(true);
}

engine::Routine NPC::triggerIdle2() {
    for (;;) {
        // The id spreads the characters out: number 3 waits 13 seconds, number 4 waits 14. The
        // flag is then up for half a second before the next round.
        co_await engine::waitSeconds(static_cast<double>(npcID) + 10.0);
        if (engine::Animator* a = animator()) a->setBool("idle2", true);
        co_await engine::waitSeconds(0.5);
        if (engine::Animator* a = animator()) a->setBool("idle2", false);
    }
}

engine::Routine NPC::triggerCombo() {
    // Below comboMin there is just a 0.1 s pause. From comboMin on, the animation flag is up from
    // 0.5 s to 1.1 s, with the effect at the start and the sound half a second later.
    if (tmpCollection >= comboMin) {
        co_await engine::waitSeconds(0.5);
        if (engine::Animator* a = animator()) a->setBool("combo", true);
        if (!onHiddenPillow()) {
            const engine::GameObject* m = npcModel.get();
            spawnEffect(winParticles, m != nullptr ? m->transform().position() : transform().position(), true);
        }
        co_await engine::waitSeconds(0.5);
        // Asked again, because half a second has passed and the pillow may have changed between
        // hidden and visible.
        if (!onHiddenPillow()) playClip(winSound);
        co_await engine::waitSeconds(0.1);
    } else {
        co_await engine::waitSeconds(0.1);
    }
    // Both branches end here, so the flag is down and the count starts from 0 whether or not there
    // was a combo.
    if (engine::Animator* a = animator()) a->setBool("combo", false);
    tmpCollection = 0;
}

}  // namespace characters
