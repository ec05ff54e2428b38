// The effects a running level shows: the goal particle's flight to the goal panel, the
// shield's flash, and the gem's pay-out, on the engine clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/npc.h"
#include "effects/effect_burst.h"
#include "effects/gem.h"
#include "effects/live_effect.h"
#include "effects/shield_behaviour.h"
#include "effects/vfx_controll.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "hud/hud_fixture.h"
#include "tutorial/game_tutorial.h"

namespace {

class LevelEffects : public hud_tests::HudTest {
protected:
    effects::VFXControll& vfx() { return *controller().vfxControll; }
    // Looks among the HUD's children, so null means that the particle was not launched or has
    // already gone. The object carries a different name from the request kept in the registry.
    engine::GameObject* goalParticle() {
        engine::Transform* found = huds().transform().find("updateConditionPrefab");
        return found != nullptr ? &found->gameObject() : nullptr;
    }
};

TEST_F(LevelEffects, TheGoalParticleFliesToTheGoalPanelInItsTimeAndGoes) {
    start();
    runFor(3.0);
    // The flight lasts 1.2 times the HUD's own update delay. Taking it from the HUD keeps the
    // frame counts below right if that delay changes.
    const float flight = 1.2f * huds().delayForUpdate();
    ASSERT_GT(flight, 0.0f);
    engine::GameObject* target = rig().getHintTarget();
    ASSERT_NE(target, nullptr);
    const engine::Vec3 goal = target->transform().position();
    const engine::Vec3 world = at(3, 5)->jumpPoint->transform().position();
    // The particle travels in screen space under the HUD, so the world point is projected before
    // its start is compared.
    const engine::Vec3 screen = engine::Camera::main()->worldToScreenPoint(world);

    vfx().spawnUpdateConditionParticle(world);
    engine::GameObject* particle = goalParticle();
    ASSERT_NE(particle, nullptr);
    const engine::Handle<engine::GameObject> flying(particle);
    EXPECT_NEAR(particle->transform().position().x, screen.x, 1.0f);
    EXPECT_NEAR(particle->transform().position().y, screen.y, 1.0f);
    // Counted in frames of the fixed 1/60 s step.
    const int flightFrames = static_cast<int>(std::lround(flight * 60.0f));
    step(flightFrames / 2);
    ASSERT_TRUE(flying.alive());
    // Easing in: at half time it has gone less than half the way.
    const float halfWay = glm::length(engine::Vec2(flying->transform().position() - screen));
    EXPECT_LT(halfWay, 0.5f * glm::length(engine::Vec2(goal - screen)));
    step(flightFrames - flightFrames / 2 - 2);
    ASSERT_TRUE(flying.alive()) << "still on its way just before its time";
    step(3);
    EXPECT_FALSE(flying.alive()) << "gone once it arrives";
    EXPECT_EQ(vfx().spawnedEffects.back(), "updateConditionParticle");
}

TEST_F(LevelEffects, ThePillowsGoalParticleGoesThroughTheRegistry) {
    start();
    runFor(3.0);
    at(2, 4)->spawnUpdateConditionParticle();
    EXPECT_NE(goalParticle(), nullptr);
    // The extra 0.1 s leaves room for the particle's removal after it arrives.
    runFor(1.2 * huds().delayForUpdate() + 0.1);
    EXPECT_EQ(goalParticle(), nullptr);
}

TEST_F(LevelEffects, TheShieldFlashesOnceAndSwitchesItselfOff) {
    start();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto& shield = camera->gameObject().addComponent<effects::ShieldBehaviour>();
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        // Adding the component starts the first play. The second starts by enabling it again,
        // which works only because the first pass switched it off.
        if (play == 2) shield.setEnabled(true);
        EXPECT_EQ(shield.plays, play);
        runFor(effects::ShieldBehaviour::kPlaySeconds * 0.5);
        EXPECT_TRUE(shield.enabled());
        EXPECT_GT(shield.effectMaterial.getFloat("_ColorVal"), 0.8f);
        EXPECT_EQ(shield.effectMaterial.getColor("_Color"), shield.shieldColour);
        EXPECT_GT(camera->screenTint().a, 0.3f) << "the screen is tinted";
        // Completes the pass begun above and goes 0.1 s beyond it, so the switch-off has surely
        // been processed.
        runFor(effects::ShieldBehaviour::kPlaySeconds * 0.5 + 0.1);
        EXPECT_FALSE(shield.enabled()) << "off at the end of its pass";
        EXPECT_EQ(camera->screenTint().a, 0.0f);
    }
}

TEST_F(LevelEffects, AGemPaysOnceAfterTheTutorialMarkAndWithTheCoinSound) {
    game::GameControll& gc = start();
    runFor(3.0);
    engine::GameObject& gemObject = engine::GameObject::create("Gem");
    auto& gem = gemObject.addComponent<effects::Gem>();
    gem.value = 3;
    tutorial::GameTutorial& tutorial = *huds().gameTutorial;
    const int coinsBefore = gc.coinsCount;
    const std::size_t clipsBefore = sounds().playedClips.size();
    const int aliveBefore = effects::LiveEffect::alive();

    // Both calls come in the same frame, so the gem itself must remember that it has paid; its
    // removal would come too late to stop the second.
    gem.pickUpGem();
    gem.pickUpGem();  // the pillow's trigger and the gem's own can both reach it
    // A value of 3 with a multiplier of 2 would add 6 coins, and the second call adds nothing.
    EXPECT_EQ(gc.coinsCount, coinsBefore + 3 * gc.coinMultiplier);
    EXPECT_EQ(tutorial.coinCounterMarks, 1);
    ASSERT_EQ(sounds().playedClips.size(), clipsBefore + 1);
    const std::vector<std::string>& coinClips = sounds().coinSounds;
    // Any one of the coin sounds will do, so the test does not depend on which is picked.
    EXPECT_NE(std::find(coinClips.begin(), coinClips.end(), sounds().playedClips.back()), coinClips.end());
    engine::GameObject* collect = engine::GameObject::find("gemCollect");
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->getComponent<effects::EffectBurst>()->look.pieces, 3) << "one piece per coin of value";
    EXPECT_EQ(effects::LiveEffect::alive(), aliveBefore + 1);
    runFor(1.0);
    EXPECT_EQ(effects::LiveEffect::alive(), aliveBefore);
}

TEST_F(LevelEffects, AClimberTouchingAGemCollectsItAndTheGemGoes) {
    game::GameControll& gc = start();
    runFor(3.0);
    struct Case {
        const char* tag;
        // A character exists in every case, but only here is it the collider's parent.
        bool climber;  // the tagged collider hangs from a character
        bool collects;
    };
    // Tag and parent are both needed: the second case lacks the character, the third has the wrong
    // tag.
    for (const Case c : {Case{"NPC", true, true}, Case{"NPC", false, false}, Case{"Block", true, false}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.climber ? " on a climber" : " alone"));
        engine::GameObject& gemObject = engine::GameObject::create("Gem");
        auto& gem = gemObject.addComponent<effects::Gem>();
        gem.value = 2;
        const engine::Handle<engine::GameObject> gemHandle(&gemObject);
        engine::GameObject& body = engine::GameObject::create("climber");
        auto& npc = body.addComponent<characters::NPC>();
        engine::GameObject& touching = engine::GameObject::create("npcCollider", c.climber ? &body : nullptr);
        touching.setTag(c.tag);
        auto& collider = touching.addComponent<engine::BoxCollider>(engine::Vec3(0.1f));
        const int coinsBefore = gc.coinsCount;
        // Called directly, so no physics contact has to be arranged.
        gem.onTriggerEnter(collider);
        step(1);
        EXPECT_EQ(gc.coinsCount, coinsBefore + (c.collects ? 2 * gc.coinMultiplier : 0));
        // The climber's own tally takes the plain value of 2, without the coin multiplier.
        EXPECT_EQ(npc.tmpCollection, c.collects ? 2 : 0);
        EXPECT_EQ(gemHandle.alive(), !c.collects);
        // A gem that was not collected would stay in the level for the next case. The loose
        // collider needs the same care below, while a parented one goes with the climber.
        if (gemHandle.alive()) engine::GameObject::destroy(gemHandle.get());
        engine::GameObject::destroy(&body);
        if (!c.climber) engine::GameObject::destroy(&touching);
        step(1);
    }
}

}  // namespace
