// The effects registry's templates: every burst ends and removes itself, a burst hung on
// something that goes goes with it, the kept requests stop at a thousand, and the
// developer switch "vfx" 1 empties the variant slots in a developer build only.
#include <gtest/gtest.h>

#include <string>

#include "effects/effect_burst.h"
#include "effects/effect_templates.h"
#include "effects/live_effect.h"
#include "effects/vfx_controll.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "save/developer_build.h"
#include "support/engine_fixture.h"

namespace {

class EffectTemplatesTest : public testing_support::EngineTest {
protected:
    // Creates the registry on the first call and returns the same one afterwards. The "vfx" tests
    // rely on that delay: they store the preference first, so the component comes into being with
    // the switch already set.
    effects::VFXControll& registry() {
        if (registry_ == nullptr) {
            registry_ = &engine::GameObject::create("VFXControll").addComponent<effects::VFXControll>();
        }
        return *registry_;
    }
    // Spawns one unit above the origin without rotation. With a parent, the copy hangs from it and
    // shares its fate. The result is null for a name that has no template.
    engine::GameObject* spawn(const std::string& name, engine::Transform* parent = nullptr) {
        return registry().spawn(name, engine::Vec3(0.0f, 1.0f, 0.0f), engine::Quat(1, 0, 0, 0), parent);
    }
    effects::VFXControll* registry_ = nullptr;
};

TEST_F(EffectTemplatesTest, EveryBurstPlaysAndRemovesItselfWithinItsLife) {
    const std::vector<std::string> names = effects::burstTemplateNames();
    ASSERT_FALSE(names.empty());
    // The registry has to exist before the baseline is read, so that the later difference counts
    // bursts alone.
    registry();
    const int before = effects::LiveEffect::alive();
    for (const std::string& name : names) {
        engine::GameObject* copy = spawn(name);
        ASSERT_NE(copy, nullptr) << name;
        ASSERT_NE(copy->getComponent<effects::EffectBurst>(), nullptr) << name;
    }
    // Each template adds exactly one live effect, the empty one included.
    EXPECT_EQ(effects::LiveEffect::alive(), before + static_cast<int>(names.size()));
    step(2);
    for (const std::string& name : names) {
        // The empty effect need not last two frames, so it is left out here. The check after the
        // long wait still covers it.
        if (name == effects::kEmptyEffect) continue;
        EXPECT_NE(engine::GameObject::find(name), nullptr) << name << " is still playing";
    }
    runFor(2.0);  // longer than the longest life
    EXPECT_EQ(effects::LiveEffect::alive(), before);
    // The counter alone could drop while objects stay behind, so each name is looked up as well.
    for (const std::string& name : names) EXPECT_EQ(engine::GameObject::find(name), nullptr) << name;
}

TEST_F(EffectTemplatesTest, ABurstOnSomethingThatGoesEndsQuietlyWithIt) {
    engine::GameObject& pillow = engine::GameObject::create("pillow");
    const int before = effects::LiveEffect::alive();
    engine::GameObject* copy = spawn("particleOnMatchOpen", &pillow.transform());
    ASSERT_NE(copy, nullptr);
    // The burst is destroyed along with its parent, so the raw pointer must not be used
    // afterwards. The handle can still be asked.
    const engine::Handle<engine::GameObject> burst(copy);
    EXPECT_EQ(effects::LiveEffect::alive(), before + 1);
    step(3);
    // Only the pillow is destroyed. The burst has to follow as its child and also give back its
    // place in the live count.
    engine::GameObject::destroy(&pillow);
    step(2);
    EXPECT_FALSE(burst.alive());
    EXPECT_EQ(effects::LiveEffect::alive(), before);
}

TEST_F(EffectTemplatesTest, TheRegistryKeepsOnlyTheLastThousandRequests) {
    // Names no template has: only the requests are kept.
    for (int i = 0; i < 1005; ++i) EXPECT_EQ(spawn("request" + std::to_string(i)), nullptr);
    // Requests are kept even when nothing could be spawned. Of request0 to request1004 the five
    // oldest fall out, which leaves request5 at the front and 1000 entries in all.
    ASSERT_EQ(registry().spawnedEffects.size(), effects::VFXControll::kKeptRequests);
    EXPECT_EQ(registry().spawnedEffects.front(), "request5");
    EXPECT_EQ(registry().spawnedEffects.back(), "request1004");
}

// The slots of the effect variant picker, and two the switch leaves alone.
struct SlotCase {
    const char* slot;
    // True when the switch replaces this slot's effect with the empty one.
    bool variant;
};
const SlotCase kSlotCases[] = {
    {"particleOnSelect", true},      {"powHitBlock2", true},        {"particleOilLamp", true},
    {"particleArrow", true},         {"particleCross", true},       {"particleBigCross", true},
    {"particleBomb", true},          {"particleOnDestroyBlock", true}, {"particleOnDestroyBlockByColor0", true},
    {"particleOnDestroyBlockByColor5", true}, {"updateConditionPrefab", true}, {"particleBigBomb", true},
    {"particleOpenBbomb", true},     {"particleLaserAuto", true},   {"particleLaserManual", true},
    {"vuvuzaDpawn", true},           {"particleDestroyReward", true},
    {"particleOnDestroyBlockSmoke", false}, {"particleOnSewing", false},
};

TEST_F(EffectTemplatesTest, VfxOneGivesTheEmptyEffectForTheVariantSlotsInADeveloperBuild) {
    if (!save::kDeveloperBuild) GTEST_SKIP() << "the developer switch \"vfx\" is read in developer builds only";
    engine::prefs().setInt("vfx", 1);
    // The preference must be stored before this line, the test's first use of the registry.
    ASSERT_TRUE(registry().emptiedSlots());
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(effects::isVariantSlot(c.slot), c.variant);
        engine::GameObject* copy = spawn(c.slot);
        ASSERT_NE(copy, nullptr);
        // With the switch on, "particleBomb" comes back as the empty effect, while
        // "particleOnSewing" still comes back under its own name.
        EXPECT_EQ(copy->name(), c.variant ? std::string(effects::kEmptyEffect) : std::string(c.slot));
        EXPECT_EQ(registry().spawnedEffects.back(), c.slot) << "the request is kept under its own name";
    }
    runFor(0.5);
    // The 17 variant slots each left an empty copy, and none may remain to be found.
    EXPECT_EQ(engine::GameObject::find(effects::kEmptyEffect), nullptr) << "the empty effect goes too";
}

TEST_F(EffectTemplatesTest, AReleaseBuildReadsVfxAsItsNormalValue) {
    if (save::kDeveloperBuild) GTEST_SKIP() << "a developer build reads the developer switches";
    // The same value that empties the slots in a developer build, so the build kind alone makes
    // the difference.
    engine::prefs().setInt("vfx", 1);
    EXPECT_FALSE(registry().emptiedSlots());
    engine::GameObject* copy = spawn("particleOnDestroyBlock");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "particleOnDestroyBlock");
}

}  // namespace
