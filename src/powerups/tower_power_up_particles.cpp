// What a fired power-up shows: arrows flying along the row around the tower and up and
// down the column, fireworks and the megaphone burst over a colour, the bomb and TNT
// explosions, the plane leaving the tower, and the removal of each particle when done.
#include <functional>
#include <string>
#include <vector>

#include "board/block.h"
#include "board/tower_controll.h"
#include "effects/arrow_particle_orientation.h"
#include "effects/caja_fuegos.h"
#include "effects/vfx_controll.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/look_at_tower.h"
#include "shell/sound_control.h"

namespace board {
namespace {

constexpr float kParticleLinger = 0.33f;  // a particle stays this long after its flight

// Particles leave from the pillow's spawn point, or from the pillow's own position when it has
// none.
engine::Vec3 spawnPointOf(const Block& b) {
    const engine::GameObject* p = b.particleSpawnPoint.get();
    return p != nullptr ? p->transform().position() : b.transform().position();
}

engine::Vec3 jumpPointOf(const Block& b) {
    const engine::GameObject* j = b.jumpPoint.get();
    return j != nullptr ? j->transform().position() : b.transform().position();
}

const engine::Quat kUnrotated(1.0f, 0.0f, 0.0f, 0.0f);

// Gives the tower back the particle once its flight ends.
std::function<void()> removeWhenDone(TowerControll& tower, engine::GameObject& part) {
    // Both are held by handle because either may be destroyed while the particle is still flying.
    // With the tower alive, destroyParticle adds the linger; with the tower gone, no routine of
    // its can wait, so the particle is destroyed at once.
    const engine::Handle<TowerControll> t(&tower);
    const engine::Handle<engine::GameObject> p(&part);
    return [t, p] {
        if (TowerControll* tw = t.get()) {
            tw->destroyParticle(p.get());
        } else if (engine::GameObject* o = p.get()) {
            engine::GameObject::destroy(o);
        }
    };
}

}  // namespace

// Returns null without an effects player or with an empty template name, so the arrow methods
// check the result before they touch it.
engine::GameObject* TowerControll::arrowPart(const std::string& particleToSpawn, const Block& from) {
    effects::VFXControll* v = effectsPlayer();
    if (v == nullptr || particleToSpawn.empty()) return nullptr;
    return v->spawn(particleToSpawn, spawnPointOf(from), kUnrotated);
}

// --- Arrows --------------------------------------------------------------------------------

void TowerControll::shootHorizontalParticles(int re, int co, const std::string& particleToSpawn) {
    const Block* centre = blockAt(re, co);
    if (centre == nullptr || col <= 0) return;
    // Each arrow covers half the row, rounded down: with 12 columns it takes 6 steps to its side,
    // with 7 columns 3.
    const int steps = col / 2;
    // The factor steps + 2 equals the number of points in the path below, so flight time grows
    // with its length. With 12 columns and a block height of 1 it is 8 * 0.15 = 1.2 s.
    const float duration = centre->blockHeight * static_cast<float>(steps + 2) * 0.15f;
    for (int side : {-1, 1}) {
        engine::GameObject* part = arrowPart(particleToSpawn, *centre);
        if (part == nullptr) continue;
        if (auto* o = part->getComponent<effects::ArrowParticleOrientation>()) {
            if (side < 0) o->arrowLeft();
            else o->arrowRight();
        }
        // Around the tower over the pillows of the row; a falling pillow has no place yet,
        // so the path keeps its last point there. It ends at the tower's foot.
        std::vector<engine::Vec3> points;
        points.reserve(static_cast<std::size_t>(steps) + 2);
        int c = co;
        for (int i = 0; i < steps; ++i) {
            // The column advances even when its pillow gives no point of its own, so later points
            // still belong to the right columns and the path keeps steps + 2 points.
            c = side < 0 ? leftBlock(c) : rightBlock(c);
            const Block* b = blockAt(re, c);
            if (b == nullptr || b->isBussyFalling) {
                // When the very first neighbour is missing or falling there is no last point to
                // repeat, and the origin takes its place.
                points.push_back(points.empty() ? engine::Vec3(0.0f) : points.back());
            } else {
                points.push_back(spawnPointOf(*b));
            }
        }
        // These two points are added whatever the row holds, so the path is never empty, even with
        // a single column and no steps.
        points.push_back(engine::Vec3(0.0f));
        points.push_back(engine::Vec3(0.0f));
        engine::Tween::path(part->transform(), std::move(points), duration, engine::PathType::CatmullRom, 5)
            .setEase(engine::Ease::InQuart)
            .onComplete(removeWhenDone(*this, *part));
    }
}

void TowerControll::shootVerticalParticles(int re, int co, const std::string& particleToSpawn) {
    const Block* centre = blockAt(re, co);
    if (centre == nullptr) return;
    const float h = centre->blockHeight;
    if (engine::GameObject* up = arrowPart(particleToSpawn, *centre)) {
        if (auto* o = up->getComponent<effects::ArrowParticleOrientation>()) o->arrowTop();
        // The target lies two block heights beyond ren, and the time follows the rows left above
        // the cell. With ren 10, re 4 and height 1 the arrow goes to 12 in 6 * 0.25 = 1.5 s.
        engine::Tween::moveY(up->transform(), h * static_cast<float>(ren + 2), h * static_cast<float>(ren - re) * 0.25f)
            .setEase(engine::Ease::InQuart)
            .onComplete(removeWhenDone(*this, *up));
    }
    if (engine::GameObject* down = arrowPart(particleToSpawn, *centre)) {
        if (auto* o = down->getComponent<effects::ArrowParticleOrientation>()) o->arrowDown();
        // The downward arrow mirrors this: from row 4 with height 1 it goes to -2 in 4 * 0.25 = 1
        // s. The two arrows of a column therefore usually end at different times, and each has its
        // own removal.
        engine::Tween::moveY(down->transform(), h * -2.0f, h * static_cast<float>(re) * 0.25f)
            .setEase(engine::Ease::InQuart)
            .onComplete(removeWhenDone(*this, *down));
    }
}

void TowerControll::shootCrossParticles(int re, int co, const std::string& particleToSpawn) {
    shootVerticalParticles(re, co, particleToSpawn);
    shootHorizontalParticles(re, co, particleToSpawn);
}

// --- Colour areas --------------------------------------------------------------------------

void TowerControll::shootFireWorkParticles(const engine::Vec3& pos, int color) {
    // The start is passed as a position, not a cell, because the delayed colour stage saves it
    // before its wait and the cell may hold another pillow by then.
    engine::Log::info("getting color index of: " + std::to_string(color));
    if (effects::VFXControll* v = effectsPlayer()) {
        if (engine::GameObject* box = v->spawn("particleFireWorkStart", pos, kUnrotated)) {
            // The colour goes to the component on the effect's first child; an effect without that
            // child or component still plays, but gets no colour from here.
            if (engine::Transform* first = box->transform().child(0)) {
                if (auto* rockets = first->gameObject().getComponent<effects::CajaFuegos>()) rockets->newColor = color;
            }
        }
    }
    // The pillows in view show the fireworks' end when they open.
    for (auto& h : selectedBlocks) {
        if (Block* b = h.get(); b != nullptr && !b->isOcluded()) b->enableFireParticle = true;
    }
}

void TowerControll::shootUnicornParticles(const engine::Vec3& /*pos*/) {
    // The position passed in is ignored: the burst is placed at the origin and turned like the
    // main camera, or left unrotated when there is none.
    if (effects::VFXControll* v = effectsPlayer()) {
        const engine::Camera* cam = engine::Camera::main();
        v->spawn("particleUnicornStart", engine::Vec3(0.0f), cam != nullptr ? cam->transform().rotation() : kUnrotated);
    }
    if (shell::SoundControl* s = soundPlayer()) {
        s->playClip(s->megaphonePU, 1.0f);
        s->playClip(s->unicornPU, 1.0f);
    }
    // This reads the current selection, so the area must be collected before the call, as
    // forceFirePowerUp does. Pillows selected later don't get the flag.
    for (auto& h : selectedBlocks) {
        if (Block* b = h.get(); b != nullptr && !b->isOcluded()) b->enableFireParticle = true;
    }
}

// --- Explosions ------------------------------------------------------------------------------

// An explosion: its plane at the pillow's jump point, then 0.3 s later its burst there.
engine::Routine TowerControll::planeThenBurst(int re, int co, std::string plane, std::string burst) {
    const Block* b = blockAt(re, co);
    effects::VFXControll* v = effectsPlayer();
    if (b == nullptr || v == nullptr) co_return;
    // The position is copied before the wait because the pillow may fall, open or be replaced
    // within those 0.3 s; plane and burst then still share one place.
    const engine::Vec3 at = jumpPointOf(*b);
    v->spawn(plane, at, kUnrotated);
    co_await engine::waitSeconds(0.3);
    // The effects player is fetched again after the wait, since the earlier pointer may no longer
    // be valid.
    if (effects::VFXControll* now = effectsPlayer()) now->spawn(burst, at, kUnrotated);
}

// This is no coroutine itself; it hands back the routine of planeThenBurst. That one takes its
// names by value, so they live in its frame; references to the temporaries made here would dangle
// after the first wait.
engine::Routine TowerControll::shootBombParticles(int re, int co) { return planeThenBurst(re, co, "bombPlane", "particleBomb"); }

engine::Routine TowerControll::shootBigBombParticles(int re, int co) {
    return planeThenBurst(re, co, "bigBombPlane", "particleBigBomb");
}

// The blast appears at once, two bursts follow at 0.75 s, one of them repeats at 1.10 s, and the
// blast object is removed at 1.45 s. Position and rotation are read before the first wait, so
// later changes to the pillow don't move the bursts.
engine::Routine TowerControll::shootTNTParticles(int re, int co) {
    const Block* b = blockAt(re, co);
    effects::VFXControll* v = effectsPlayer();
    if (b == nullptr || v == nullptr) co_return;
    const engine::GameObject* jump = b->jumpPoint.get();
    const engine::Vec3 at = jumpPointOf(*b);
    const engine::Quat turn = jump != nullptr ? jump->transform().localRotation() : kUnrotated;
    // A handle, because the object must be found again after three waits and may have been
    // destroyed meanwhile.
    const engine::Handle<engine::GameObject> blast(v->spawn("tnt", at, turn));
    co_await engine::waitSeconds(0.75);
    if (effects::VFXControll* now = effectsPlayer()) {
        now->spawn("particleOpenBbomb", at, kUnrotated);
        now->spawn("particleBigBomb", at, kUnrotated);
    }
    co_await engine::waitSeconds(0.35);
    if (effects::VFXControll* now = effectsPlayer()) now->spawn("particleOpenBbomb", at, kUnrotated);
    co_await engine::waitSeconds(0.35);
    if (engine::GameObject* o = blast.get()) engine::GameObject::destroy(o);
}

// --- Removal ---------------------------------------------------------------------------------

void TowerControll::destroyParticle(engine::GameObject* prt) {
    // Null is a normal case here: the callback of removeWhenDone passes it when the particle went
    // before its flight ended.
    if (prt == nullptr) return;
    if (!gameObject().activeInHierarchy()) {
        engine::GameObject::destroy(prt);  // no routine can wait on an inactive tower
        return;
    }
    startRoutine(destroyParticleCoroutine(engine::Handle<engine::GameObject>(prt)));
}

// The handle is taken by value so that it lives in the routine's frame during the wait. A particle
// destroyed elsewhere in that time reads as null and is left alone.
engine::Routine TowerControll::destroyParticleCoroutine(engine::Handle<engine::GameObject> prt) {
    co_await engine::waitSeconds(kParticleLinger);
    if (engine::GameObject* o = prt.get()) engine::GameObject::destroy(o);
}

// The plane flies through the exit points that exist, in order, so one is enough. It takes 0.5 s,
// and the usual linger of 0.33 s follows before it is destroyed.
void TowerControll::destroyPlane(engine::GameObject* plane) {
    if (plane == nullptr) return;
    if (auto* look = plane->getComponent<game::lookAtTower>()) look->disableLookAtTower(0.001f);
    std::vector<engine::Vec3> points;
    for (const auto* exit : {&estraPowPoint1, &estraPowPoint2}) {
        if (const engine::GameObject* p = exit->get()) points.push_back(p->transform().position());
    }
    if (points.empty()) {
        engine::Log::warning("TowerControll: no exit points for the plane, it goes where it is");
        // Without a path there is no tween to call back, so the removal is started directly.
        destroyParticle(plane);
        return;
    }
    engine::Tween::path(plane->transform(), std::move(points), 0.5f, engine::PathType::CatmullRom, 5)
        .setEase(engine::Ease::Linear)
        .onComplete(removeWhenDone(*this, *plane));
}

}  // namespace board
