/*
 * Checks a particle effect through its life: emission, the particle limit, stopping, and removing
 * its own object when done. The helper builds an effect lasting 1 s, with particles that live 0.5
 * s and come at 10 a second. Tests adjust its fields before the first step, which is when an
 * effect that plays on awake begins. Time advances by step at 60 frames a second, or by runFor in
 * seconds.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    ParticleSystem& effect(const char* name, GameObject* parent = nullptr) {
        GameObject& go = GameObject::create(name, parent);
        ParticleSystem& ps = go.addComponent<ParticleSystem>();
        ps.duration = 1.0f;
        ps.startLifetime = 0.5f;
        ps.emissionRate = 10.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlaysOnStartEmitsForItsDurationAndRemovesItselfWhenDone) {
    ParticleSystem& ps = effect("particleOnDestroyBlock");
    ps.burstCount = 5;
    ps.stopAction = ParticleSystem::StopAction::Destroy;
    step(1);
    EXPECT_TRUE(ps.isPlaying());
    // One frame at 10 a second is only a sixth of a particle, so just the burst counts.
    EXPECT_EQ(ps.particleCount(), 5);
    step(29);  // 0.5 s: the burst is gone, the rate keeps about 5 alive
    EXPECT_TRUE(ps.isEmitting());
    // 10 a second times a life of 0.5 s keeps about 5 out, give or take one for frame timing.
    EXPECT_NEAR(ps.particleCount(), 5, 1);
    step(30);  // 1 s: emission ends
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isAlive());
    step(12);  // 1.2 s: the last particles are still out
    ASSERT_NE(GameObject::find("particleOnDestroyBlock"), nullptr);
    EXPECT_GT(ps.particleCount(), 0);
    // 1.2 + 0.4 = 1.6 s, past the 1.0 + 0.5 = 1.5 s at which the last particle can still be out.
    runFor(0.4);  // past the lifetime of the last one: the effect removed its object
    EXPECT_EQ(GameObject::find("particleOnDestroyBlock"), nullptr);
}

TEST_F(ParticleSystemTest, LoopingEffectEmitsUntilStoppedAndStopCanClear) {
    ParticleSystem& ps = effect("fire");
    ps.loop = true;
    engine::Engine::instance()->runFor(3.0);
    EXPECT_TRUE(ps.isEmitting());
    // A plain stop ends emission but lets the particles already out live on.
    ps.stop();
    step(1);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_GT(ps.particleCount(), 0);
    ps.play();
    step(1);
    // The second argument clears the particles at once; the first extends the stop to effects
    // below.
    ps.stop(true, true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, EmitPutsOutParticlesWithinTheLimit) {
    ParticleSystem& ps = effect("sparks");
    ps.playOnAwake = false;
    ps.maxParticles = 20;
    step(1);
    EXPECT_TRUE(ps.isStopped());
    ps.emit(50);
    EXPECT_EQ(ps.particleCount(), 20);
    // 31 frames is just over the 0.5 s lifetime, which takes 30.
    step(31);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheEffectsBelow) {
    ParticleSystem& parent = effect("burst");
    parent.playOnAwake = false;
    ParticleSystem& child = effect("smoke", &parent.gameObject());
    child.playOnAwake = false;
    child.loop = true;
    step(1);
    parent.play();
    EXPECT_TRUE(child.isEmitting());
    // Passing false stops this effect alone, so the child keeps emitting until the plain stop
    // below.
    parent.stop(false);
    EXPECT_TRUE(child.isEmitting());
    parent.stop();
    EXPECT_FALSE(child.isEmitting());
}

TEST_F(ParticleSystemTest, ParentRemovesItselfOnlyAfterTheEffectsBelowAreDone) {
    ParticleSystem& parent = effect("combo");
    parent.stopAction = ParticleSystem::StopAction::Destroy;
    parent.duration = 0.2f;
    parent.startLifetime = 0.1f;
    ParticleSystem& child = effect("trail", &parent.gameObject());
    child.duration = 1.0f;
    child.startLifetime = 1.0f;
    // The parent alone is done at 0.2 + 0.1 = 0.3 s, but the child's particles can last until 1 +
    // 1 = 2 s. So the object must still exist at 1.0 s and be gone at 2.1 s.
    engine::Engine::instance()->runFor(1.0);
    EXPECT_NE(GameObject::find("combo"), nullptr);
    engine::Engine::instance()->runFor(1.1);
    EXPECT_EQ(GameObject::find("combo"), nullptr);
}

}  // namespace
