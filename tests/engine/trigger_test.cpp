#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Notes what the trigger callbacks report: "enter:<tag>:<object>".
class ContactLog final : public engine::Component {
public:
    std::vector<std::string> lines;
    void onTriggerEnter(engine::Collider& other) override {
        lines.push_back("enter:" + other.gameObject().tag() + ":" + other.gameObject().name());
    }
    void onTriggerExit(engine::Collider& other) override {
        lines.push_back("exit:" + other.gameObject().tag() + ":" + other.gameObject().name());
    }
};

class TriggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        GameObject& npc = GameObject::create("Npc");
        npc.setTag("NPC");
        npc.transform().setPosition({0, 5, 0});
        npc.addComponent<engine::BoxCollider>().setTrigger(true);
        npcLog_ = &npc.addComponent<ContactLog>();
        GameObject& pillow = GameObject::create("Pillow");
        pillow.setTag("Block");
        pillow.addComponent<engine::SphereCollider>(0.5f);
        pillowLog_ = &pillow.addComponent<ContactLog>();
        pillow_ = &pillow;
        step(1);
    }
    ContactLog* npcLog_ = nullptr;
    ContactLog* pillowLog_ = nullptr;
    GameObject* pillow_ = nullptr;
};

TEST_F(TriggerTest, EnterAndExitFireOnceEachOnBothSides) {
    EXPECT_TRUE(npcLog_->lines.empty());
    pillow_->transform().setPosition({0, 4.6f, 0});  // overlapping now
    step(3);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Block:Pillow"}));
    EXPECT_EQ(pillowLog_->lines, (std::vector<std::string>{"enter:NPC:Npc"}));
    pillow_->transform().setPosition({0, 4.0f, 0});  // apart again
    step(3);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Block:Pillow", "exit:Block:Pillow"}));
    EXPECT_EQ(pillowLog_->lines, (std::vector<std::string>{"enter:NPC:Npc", "exit:NPC:Npc"}));
}

TEST_F(TriggerTest, TwoSolidCollidersReportNothingAndDisablingEndsTheContact) {
    npcLog_->gameObject().getComponent<engine::BoxCollider>()->setTrigger(false);
    pillow_->transform().setPosition({0, 4.6f, 0});
    step(2);
    EXPECT_TRUE(npcLog_->lines.empty());

    npcLog_->gameObject().getComponent<engine::BoxCollider>()->setTrigger(true);
    step(1);
    ASSERT_EQ(npcLog_->lines.size(), 1u);
    pillow_->getComponent<engine::SphereCollider>()->setEnabled(false);
    step(1);
    EXPECT_EQ(npcLog_->lines.back(), "exit:Block:Pillow");
    EXPECT_EQ(npcLog_->lines.size(), 2u);
}

TEST_F(TriggerTest, ADestroyedSideEndsTheContactQuietly) {
    pillow_->transform().setPosition({0, 4.6f, 0});
    step(1);
    ASSERT_EQ(npcLog_->lines.size(), 1u);
    GameObject::destroy(pillow_);
    step(2);
    EXPECT_EQ(npcLog_->lines.size(), 1u);
    EXPECT_FALSE(log_.contains("exception"));
}

// The sweep skips the colliders that end left of a trigger; a long one that starts far
// to the left but reaches it, and one met only after many that end short of it, still count.
TEST_F(TriggerTest, ATriggerFindsTheCollidersThatReachItPastManyThatEndShortOfIt) {
    for (int i = 0; i < 40; ++i) {
        GameObject& crate = GameObject::create("Crate" + std::to_string(i));
        crate.transform().setPosition({-30.0f + 0.5f * static_cast<float>(i), 5, 0});
        crate.addComponent<engine::BoxCollider>(Vec3(0.2f));
    }
    GameObject& beam = GameObject::create("Beam");
    beam.setTag("Beam");
    beam.transform().setPosition({-20.0f, 5, 0});
    beam.addComponent<engine::BoxCollider>(Vec3(40.2f, 0.2f, 0.2f));  // from x = -40.1 to 0.1
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Beam:Beam"}));
    beam.transform().setPosition({-20.2f, 5, 0});  // now ends at -0.1: the trigger spans -0.5 to 0.5
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Beam:Beam"}));
    beam.transform().setPosition({-20.7f, 5, 0});  // ends at -0.6, short of the trigger
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Beam:Beam", "exit:Beam:Beam"}));
    pillow_->transform().setPosition({0.7f, 5, 0});  // reaches it from the right
    step(1);
    EXPECT_EQ(npcLog_->lines.back(), "enter:Block:Pillow");
}

// Contacts are kept between checks for pairs whose shapes stayed; a collider's new centre
// changes its shape without any transform moving, and must still end the contact.
TEST_F(TriggerTest, AContactStandsWhileOthersMoveAndEndsWhenEitherShapeChanges) {
    GameObject& crate = GameObject::create("Crate");
    crate.addComponent<engine::BoxCollider>(Vec3(0.2f));
    pillow_->transform().setPosition({0, 4.6f, 0});
    step(1);
    ASSERT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Block:Pillow"}));
    for (int i = 0; i < 5; ++i) {
        crate.transform().setPosition({0.1f * static_cast<float>(i), 0, 0});
        step(1);
    }
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Block:Pillow"}));

    // The trigger spans y 4.5 to 5.5 and the pillow 4.1 to 5.1; each shape now moves off
    // and back without a transform moving.
    auto* trigger = npcLog_->gameObject().getComponent<engine::BoxCollider>();
    auto* sphere = pillow_->getComponent<engine::SphereCollider>();
    const std::string enter = "enter:Block:Pillow", exit = "exit:Block:Pillow";
    trigger->setCenter({0, 0.7f, 0});  // 5.2 to 6.2
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{enter, exit}));
    trigger->setCenter({0, 0, 0});
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{enter, exit, enter}));
    crate.transform().setPosition({0, 0, 0});
    sphere->setCenter({0, -1.0f, 0});  // 3.1 to 4.1
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{enter, exit, enter, exit}));
}

// A ray cast between two checks brings the moved colliders' shapes up to date; the next
// check must still see that they moved.
TEST_F(TriggerTest, AColliderMovedAndHitByARayBeforeTheCheckStillEntersTheTrigger) {
    pillow_->transform().setPosition({0, 4.6f, 0});
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::raycast(engine::Ray{{0, 4.6f, -10}, {0, 0, 1}}, hit));
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{"enter:Block:Pillow"}));
}

TEST(ColliderOverlapTest, TurnedBoxesOverlapOnlyWhereTheyReallyMeet) {
    testing_support::TempDir dir;
    engine::EngineOptions options;
    options.dataDir = dir.path();
    engine::Engine e(options);
    GameObject& a = GameObject::create("A");
    auto& boxA = a.addComponent<engine::BoxCollider>();
    GameObject& b = GameObject::create("B");
    auto& boxB = b.addComponent<engine::BoxCollider>();
    struct Case {
        Vec3 position;
        float yawB;
        bool overlap;
    };
    const Case cases[] = {
        {{0.9f, 0, 0}, 0, true},
        {{1.0f, 0, 0}, 0, false},     // touching faces
        {{1.15f, 0, 0}, 45, true},    // the turned corner reaches in
        {{1.25f, 0, 0}, 45, false},   // corner at 1.25 - 0.707 = 0.543 > 0.5
        {{0.9f, 0.9f, 0}, 45, false},  // the world boxes meet, the boxes do not
        {{0.6f, 0.6f, 0}, 0, true},
    };
    for (const Case& c : cases) {
        b.transform().setPosition(c.position);
        b.transform().setEulerAngles({0, 0, c.yawB});
        EXPECT_EQ(boxA.overlaps(boxB), c.overlap) << c.position.x << "," << c.position.y << " turned " << c.yawB;
        EXPECT_EQ(boxB.overlaps(boxA), c.overlap);
    }
}

}  // namespace

// A pair whose boxes meet but whose shapes do not (a ball off the trigger's corner) is
// apart; it stays apart while other colliders move, and meets as soon as either shape
// reaches the other, by its transform or by a new centre.
TEST_F(TriggerTest, APairWithinReachButApartStaysApartUntilEitherShapeReachesTheOther) {
    GameObject& crate = GameObject::create("Crate");
    crate.addComponent<engine::BoxCollider>(Vec3(0.2f));
    pillow_->transform().setPosition({0.9f, 5.9f, 0});  // 0.57 from the corner, radius 0.5
    step(1);
    for (int i = 0; i < 4; ++i) {
        crate.transform().setPosition({0.1f * static_cast<float>(i), 0, 0});
        step(1);
    }
    EXPECT_TRUE(npcLog_->lines.empty());

    const std::string enter = "enter:Block:Pillow", exit = "exit:Block:Pillow";
    auto* trigger = npcLog_->gameObject().getComponent<engine::BoxCollider>();
    trigger->setCenter({0.2f, 0.2f, 0});  // the corner comes within 0.28
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{enter}));
    trigger->setCenter({0, 0, 0});
    step(1);
    crate.transform().setPosition({-1.0f, 0, 0});
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{enter, exit}));
    pillow_->transform().setPosition({0.8f, 5.8f, 0});  // 0.42 from the corner
    step(1);
    EXPECT_EQ(npcLog_->lines, (std::vector<std::string>{enter, exit, enter}));
}
