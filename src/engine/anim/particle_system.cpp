/*
 * Keeps an effect as a list of remaining lifetimes and a clock for its emission cycle. Each update
 * ages the particles, emits for the time that passed and then checks whether the effect is over.
 * The end of emission is not the end of the effect: it counts as playing until the list is empty,
 * and finishIfDone() then stops it and runs the stop action. Play, stop, clear and pause apply one
 * private step to this system or to each system in the hierarchy.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr int MaxCyclesPerStep = 100;

}  // namespace

template <class F>
void ParticleSystem::forSelfAndChildren(bool withChildren, F&& act) {
    if (!withChildren) {
        act(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().getComponentsInChildren<ParticleSystem>(true)) act(*system);
}

// A paused effect just goes on, with its clock and owed particles kept and no new burst. Otherwise
// the cycle restarts, while particles already out live on.
void ParticleSystem::playSelf() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    // Set before the burst, since emit() on a stopped effect turns emission off.
    state_ = State::Playing;
    emitting_ = true;
    everPlayed_ = true;
    awaitingChildren_ = false;
    time_ = 0.0;
    emitDebt_ = 0.0;
    emit(burstCount);
}

void ParticleSystem::stopSelf(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) lives_.clear();
    // Leaves the pause so the remaining particles can age, and because finishIfDone() acts only on
    // a playing effect.
    if (state_ == State::Paused) state_ = State::Playing;
    finishIfDone();
}

void ParticleSystem::play(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) { s.playSelf(); });
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    forSelfAndChildren(withChildren, [clearParticles](ParticleSystem& s) { s.stopSelf(clearParticles); });
}

void ParticleSystem::clear(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) { s.lives_.clear(); });
}

void ParticleSystem::pause(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

// The count is cut to the room left: with a maximum of 1000 and 990 out, asking for 50 adds 10. A
// negative count adds none.
void ParticleSystem::emit(int count) {
    const float life = std::isfinite(startLifetime) ? std::max(0.0f, startLifetime) : 0.0f;
    const int room = std::max(0, maxParticles - particleCount());
    const int n = std::clamp(count, 0, room);
    lives_.insert(lives_.end(), static_cast<std::size_t>(n), life);
    if (n > 0 && state_ == State::Stopped) {
        state_ = State::Playing;  // particles out make the effect play until they are gone
        emitting_ = false;
        everPlayed_ = true;
    }
}

bool ParticleSystem::isAlive(bool withChildren) const {
    if (isEmitting() || !lives_.empty() || state_ == State::Paused) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* s : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
        if (s != this && (s->isEmitting() || !s->lives_.empty())) return true;
    }
    return false;
}

void ParticleSystem::start() {
    // An effect that was played or emitted by hand before this is not started again.
    if (playOnAwake && state_ == State::Stopped && !everPlayed_) playSelf();
}

void ParticleSystem::finishIfDone() {
    if (state_ != State::Playing || emitting_ || !lives_.empty()) return;
    state_ = State::Stopped;
    if (!everPlayed_) return;
    switch (stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: gameObject().setActive(false); break;
        case StopAction::Destroy:
            // Only once the effects below are done too, so a parent does not cut them off.
            awaitingChildren_ = true;
            removeWhenChildrenDone();
            break;
    }
}

// Tried at the moment the effect finishes and again on each update while it stays stopped, until
// nothing below is alive.
void ParticleSystem::removeWhenChildrenDone() {
    if (!awaitingChildren_ || isAlive(true)) return;
    awaitingChildren_ = false;
    GameObject::destroy(&gameObject());
}

void ParticleSystem::update() {
    if (awaitingChildren_ && state_ == State::Stopped) removeWhenChildrenDone();
    if (state_ != State::Playing) return;
    Engine* engine = Engine::instance();
    if (engine == nullptr) return;
    const double dt = unscaledTime ? engine->timeState().unscaledDeltaTime : engine->timeState().deltaTime;

    // Ageing comes before emission, so particles put out in this step keep their full lifetime.
    for (float& life : lives_) life -= static_cast<float>(dt);
    lives_.erase(std::remove_if(lives_.begin(), lives_.end(), [](float life) { return life <= 1e-6f; }), lives_.end());

    if (emitting_) {
        const double cycle = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0;
        const double rate = std::isfinite(emissionRate) ? std::max(0.0f, emissionRate) : 0.0;
        double remaining = dt;
        // The step is cut at cycle ends. With a looping 1 s cycle at 8 per second, the clock at
        // 0.75 and a step of 0.5, the first 0.25 s gives 2 particles, then the burst comes and the
        // last 0.25 s gives 2 more. Time beyond the cycle limit is dropped.
        for (int cycles = 0; remaining > 0.0 && emitting_ && cycles < MaxCyclesPerStep; ++cycles) {
            const double left = cycle - time_;
            const double slice = std::min(remaining, std::max(0.0, left));
            emitDebt_ += slice * rate;
            // Fractions carry over: at 10 per second, steps of 0.0625 s owe 0.625, then 1.25,
            // which emits one and keeps 0.25.
            const double whole = std::floor(emitDebt_);
            if (whole >= 1.0) {
                emit(static_cast<int>(std::min(whole, 1e6)));
                // Taken off in full even when emit() had no room, so a full effect builds up no
                // backlog.
                emitDebt_ -= whole;
            }
            time_ += slice;
            remaining -= slice;
            if (time_ + 1e-9 < cycle) break;
            if (loop && cycle > 0.0) {
                time_ = 0.0;
                emit(burstCount);
            } else {
                // A zero duration also ends here, even when looping, leaving just the burst from
                // the start.
                emitting_ = false;
            }
        }
    } else {
        time_ += dt;
    }
    finishIfDone();
}

}  // namespace engine
