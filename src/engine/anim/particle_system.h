#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

// A particle effect as data: it emits for `duration` seconds (again and again when
// looping) at `emissionRate` per second plus a burst at the start of each cycle, and
// each particle lives `startLifetime` seconds. Positions are left to the renderer;
// the game sees play, stop, emit, the particle count and whether the effect is alive.
// With `stopAction` Destroy an effect removes its object once it has finished and its
// last particle is gone, so effect copies clean up after themselves.
class ParticleSystem final : public Component {
public:
    enum class StopAction { None, Disable, Destroy };

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float emissionRate = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // particles at the start of each cycle
    int maxParticles = 1000;
    StopAction stopAction = StopAction::None;
    bool unscaledTime = false;

    // Starts (or restarts) emitting; `withChildren` also plays the effects below.
    void play(bool withChildren = true);
    // Stops emitting; the particles out live on unless `clear`.
    void stop(bool withChildren = true, bool clear = false);
    void clear(bool withChildren = true);
    void pause(bool withChildren = true);
    // Puts out `count` particles at once, playing or not.
    void emit(int count);

    // Playing: emitting, or stopped by its duration with particles still alive.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Emitting or with particles out, this effect or (with children) one below it.
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(lives_.size()); }
    float time() const { return static_cast<float>(time_); }

    void start() override;
    void update() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void forSelfAndChildren(bool withChildren, F&& act);
    void playSelf();
    void stopSelf(bool clearParticles);
    void finishIfDone();
    void removeWhenChildrenDone();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool everPlayed_ = false;
    bool awaitingChildren_ = false;  // done, to be removed once the effects below are
    double time_ = 0.0;
    double emitDebt_ = 0.0;     // fractional particles owed by the rate
    std::vector<float> lives_;  // seconds left of each particle
};

}  // namespace engine
