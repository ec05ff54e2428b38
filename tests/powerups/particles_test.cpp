#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/caja_fuegos.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "game/look_at_tower.h"
#include "obstacles/tnt.h"
#include "power_up_fixture.h"

namespace power_up_tests {
namespace {

// Arrow parts of a template of the test's own, tagged so they can be found.
constexpr const char* kPart = "testArrowPart";

class ParticlesTest : public PowerUpTest {
protected:
    void SetUp() override {
        engine::Prefabs::registerPrefab(kPart, [](engine::GameObject& root) { root.setTag("TestPart"); });
        play();
    }
    std::vector<engine::GameObject*> parts() {
        std::vector<engine::GameObject*> alive;
        for (engine::GameObject* o : engine::GameObject::findGameObjectsWithTag("TestPart")) {
            if (!o->isDestroying()) alive.push_back(o);
        }
        return alive;
    }
    static float radiusOf(const engine::GameObject& o) {
        const engine::Vec3 p = o.transform().position();
        return std::sqrt(p.x * p.x + p.z * p.z);
    }
};

// In row 0 the down part has nowhere to go: it arrives at once and goes 0.33 s later,
// while the up part still flies.
TEST_F(ParticlesTest, AnArrowInRowZeroLosesItsDownPartAThirdOfASecondAfterFiring) {
    tower().shootVerticalParticles(0, 22, kPart);
    ASSERT_EQ(parts().size(), 2u);
    runFor(0.3);
    EXPECT_EQ(parts().size(), 2u);
    runFor(0.06);
    const std::vector<engine::GameObject*> left = parts();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_GT(left[0]->transform().position().y, 0.0f) << "the one going up";
    // Up: to 2 rows over the tower in blockHeight × rows × 0.25 s, then 0.33 s more.
    runFor(0.21 * tower().ren * 0.25 + 0.33 - 0.36 + 0.05);
    EXPECT_TRUE(parts().empty());
}

// The horizontal arrows run round the row over its pillows; a pillow still falling has no
// place yet, so the path repeats the point before it, and next to the centre that is the
// tower's foot: the part then leaves the surface at once.
TEST_F(ParticlesTest, AFallingPillowBendsAnArrowsPath) {
    auto lowestRadiusEarly = [&]() {
        float lowest = 10.0f;
        for (int i = 0; i < 20; ++i) {
            step(1);
            for (engine::GameObject* p : parts()) lowest = std::min(lowest, radiusOf(*p));
        }
        return lowest;
    };
    tower().shootHorizontalParticles(4, 22, kPart);
    ASSERT_EQ(parts().size(), 2u);
    const float surface = radiusOf(*parts()[0]);
    EXPECT_GT(lowestRadiusEarly(), 0.9f * surface) << "round the tower over its pillows";
    runFor(1.0);
    ASSERT_TRUE(parts().empty()) << "both gone once they have flown";

    at(4, 21)->isBussyFalling = true;  // the first pillow to the left
    tower().shootHorizontalParticles(4, 22, kPart);
    EXPECT_LT(lowestRadiusEarly(), 0.8f * surface) << "the left part heads for the tower's foot";
}

// Fireworks light only the pillows in view, and their rockets take the colour.
TEST_F(ParticlesTest, FireworksMarkOnlyVisiblePillowsAndTakeTheColour) {
    Block* seen = at(2, 2);
    Block* hidden = at(3, 3);
    hidden->ocluded = true;
    tower().addBlockPowerUp(seen);
    tower().addBlockPowerUp(hidden);
    tower().shootFireWorkParticles(engine::Vec3(0.0f, 1.0f, 0.0f), kB);
    EXPECT_TRUE(seen->enableFireParticle);
    EXPECT_FALSE(hidden->enableFireParticle);
    engine::GameObject* box = engine::GameObject::find("particleFireWorkStart");
    ASSERT_NE(box, nullptr);
    auto* rockets = box->transform().child(0)->gameObject().getComponent<effects::CajaFuegos>();
    ASSERT_NE(rockets, nullptr);
    EXPECT_EQ(rockets->newColor, kB);
    EXPECT_TRUE(log_.contains("getting color index of: " + std::to_string(kB)));
    step(2);
    ASSERT_FALSE(rockets->rockets.empty());
    EXPECT_EQ(rockets->rockets[0].get()->color(), rockets->palette[kB]) << "the rockets are tinted";
}

TEST_F(ParticlesTest, TheMegaphoneBurstMarksVisiblePillowsAndRoars) {
    Block* seen = at(2, 2);
    Block* hidden = at(3, 3);
    hidden->ocluded = true;
    tower().addBlockPowerUp(seen);
    tower().addBlockPowerUp(hidden);
    tower().shootUnicornParticles(engine::Vec3(0.0f));
    EXPECT_TRUE(seen->enableFireParticle);
    EXPECT_FALSE(hidden->enableFireParticle);
    EXPECT_EQ(clips("megaphonePU"), 1);
    EXPECT_EQ(clips("unicornPU"), 1);
    EXPECT_EQ(effects("particleUnicornStart"), 1);
}

// The TNT throws its first piece at 0.7 s and the four others together at 1.03 s; the
// effect is gone at 1.45 s, the explosions shown at 0.75 s and 1.1 s.
TEST_F(ParticlesTest, TheTntThrowsItsPiecesAndGoes) {
    const double t0 = engine::Time::time();
    tower().startRoutine(tower().shootTNTParticles(4, 22));
    engine::GameObject* object = engine::GameObject::find("tnt");
    ASSERT_NE(object, nullptr);
    const engine::Handle<engine::GameObject> blast(object);
    const auto* t = object->getComponent<obstacles::tnt>();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->blocks.size(), 5u);
    auto thrown = [&](std::size_t i) { return t->blocks[i].get()->activeSelf(); };
    runTo(t0, 0.68);
    EXPECT_FALSE(thrown(0));
    runTo(t0, 0.72);
    EXPECT_TRUE(thrown(0));
    EXPECT_FALSE(thrown(1));
    EXPECT_EQ(effects("particleBigBomb"), 0);
    runTo(t0, 0.77);
    EXPECT_EQ(effects("particleBigBomb"), 1);
    EXPECT_EQ(effects("particleOpenBbomb"), 1);
    runTo(t0, 1.01);
    EXPECT_FALSE(thrown(4));
    runTo(t0, 1.05);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_TRUE(thrown(i)) << i;
    runTo(t0, 1.14);
    EXPECT_EQ(effects("particleOpenBbomb"), 2);
    EXPECT_LT(t->blocks[1].get()->transform().localScale().x, 1.0f) << "the four shrink as they fly";
    EXPECT_FLOAT_EQ(t->blocks[0].get()->transform().localScale().x, 1.0f) << "the first keeps its size";
    runTo(t0, 1.43);
    EXPECT_NE(blast.get(), nullptr);
    runTo(t0, 1.49);
    EXPECT_EQ(blast.get(), nullptr);
}

// The plane of the row booster leaves through the two exit points in 0.5 s, no longer
// turned towards the tower, and goes 0.33 s after it arrives.
TEST_F(ParticlesTest, ThePlaneLeavesAlongItsExitPoints) {
    ASSERT_NE(tower().estraPowPoint1.get(), nullptr);
    ASSERT_NE(tower().estraPowPoint2.get(), nullptr);
    engine::GameObject& plane = engine::GameObject::create("plane");
    plane.transform().setPosition(engine::Vec3(0.0f, 1.0f, -1.5f));
    auto& look = plane.addComponent<game::lookAtTower>();
    const engine::Handle<engine::GameObject> handle(&plane);
    tower().destroyPlane(&plane);
    runFor(0.1);
    EXPECT_FALSE(look.enable);
    runFor(0.45);
    ASSERT_NE(handle.get(), nullptr);
    const engine::Vec3 exit = tower().estraPowPoint2.get()->transform().position();
    EXPECT_LT(glm::length(plane.transform().position() - exit), 0.01f);
    runFor(0.35);
    EXPECT_EQ(handle.get(), nullptr);
}

}  // namespace
}  // namespace power_up_tests
