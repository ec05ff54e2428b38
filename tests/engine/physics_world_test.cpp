#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Ray;
using engine::Vec3;

// A wall of boxes in the plane z = 5 under one holder, as a tower holds its pillows;
// rays go along +z from z = 0.
class PhysicsWorldTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        holder_ = &GameObject::create("Holder");
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kCols; ++x) {
                GameObject& cell = GameObject::create(name(x, y), holder_);
                cell.transform().setLocalPosition({static_cast<float>(x), static_cast<float>(y), 5.0f});
                cell.addComponent<engine::BoxCollider>(Vec3(0.8f));
            }
        }
    }
    static std::string name(int x, int y) { return "cell " + std::to_string(x) + "," + std::to_string(y); }
    // The name of what a ray along +z from (x, y) hits first, or "" when nothing.
    static std::string hitAt(float x, float y) {
        RaycastHit hit;
        if (!Physics::raycast(Ray({x, y, 0}, {0, 0, 1}), hit)) return "";
        return hit.gameObject()->name();
    }
    static constexpr int kRows = 10;
    static constexpr int kCols = 20;
    GameObject* holder_ = nullptr;
};

TEST_F(PhysicsWorldTest, AMovedColliderIsHitAtItsNewPlaceInTheSameFrame) {
    ASSERT_EQ(hitAt(3, 4), name(3, 4));
    GameObject* moved = GameObject::find(name(3, 4));
    moved->transform().setLocalPosition({30, 4, 5});  // out past the wall's end
    EXPECT_EQ(hitAt(3, 4), "");
    EXPECT_EQ(hitAt(30, 4), name(3, 4));
    EXPECT_EQ(hitAt(4, 4), name(4, 4)) << "the others are where they were";
    moved->transform().setLocalPosition({3, 4, 2});  // back, in front of its old place
    EXPECT_EQ(hitAt(3, 4), name(3, 4));
    step(1);
    EXPECT_EQ(hitAt(30, 4), "");
}

TEST_F(PhysicsWorldTest, MovingTheHolderMovesEveryColliderUnderIt) {
    ASSERT_EQ(hitAt(0, 0), name(0, 0));
    holder_->transform().setPosition({100, 0, 0});
    EXPECT_EQ(hitAt(0, 0), "");
    EXPECT_EQ(hitAt(100, 0), name(0, 0));
    EXPECT_EQ(hitAt(119, 9), name(19, 9));
    holder_->transform().setEulerAngles({0, 0, 180});  // turned about z: (x, y) goes to (-x, -y)
    EXPECT_EQ(hitAt(95, -3), name(5, 3));
}

TEST_F(PhysicsWorldTest, InactiveDisabledAndDestroyedCollidersAreNoLongerHit) {
    ASSERT_EQ(hitAt(7, 2), name(7, 2));
    GameObject* cell = GameObject::find(name(7, 2));
    cell->setActive(false);
    EXPECT_EQ(hitAt(7, 2), "");
    cell->setActive(true);
    EXPECT_EQ(hitAt(7, 2), name(7, 2));
    cell->getComponent<engine::BoxCollider>()->setEnabled(false);
    EXPECT_EQ(hitAt(7, 2), "");
    cell->getComponent<engine::BoxCollider>()->setEnabled(true);
    ASSERT_EQ(hitAt(7, 2), name(7, 2));
    GameObject::destroy(cell);
    EXPECT_EQ(hitAt(7, 2), "") << "a collider on its way out is not hit, even before the frame ends";
    step(1);
    EXPECT_EQ(hitAt(7, 2), "");
    EXPECT_EQ(hitAt(8, 2), name(8, 2));
}

TEST_F(PhysicsWorldTest, ANewSizeOrCentreTakesEffectAtOnce) {
    ASSERT_EQ(hitAt(2.45f, 6), "");  // between two boxes
    auto* box = GameObject::find(name(2, 6))->getComponent<engine::BoxCollider>();
    box->setSize(Vec3(1.0f));
    EXPECT_EQ(hitAt(2.45f, 6), name(2, 6));
    box->setCenter({0, 0, -3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray({2, 6, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

// Notes the trigger callbacks on the moving trigger.
class ContactNotes final : public engine::Component {
public:
    std::vector<std::string> lines;
    void onTriggerEnter(engine::Collider& other) override { lines.push_back("enter " + other.gameObject().name()); }
    void onTriggerExit(engine::Collider& other) override { lines.push_back("exit " + other.gameObject().name()); }
};

TEST_F(PhysicsWorldTest, ATriggerCarriedByItsParentMeetsEachColliderOnItsWay) {
    // A small trigger under its own carrier slides along the bottom row, one unit a frame.
    GameObject& carrier = GameObject::create("Carrier");
    GameObject& probe = GameObject::create("Probe", &carrier);
    probe.transform().setLocalPosition({0, 0, 5});
    probe.addComponent<engine::BoxCollider>(Vec3(0.3f)).setTrigger(true);
    auto& notes = probe.addComponent<ContactNotes>();
    carrier.transform().setPosition({-2, 0, 0});
    step(1);
    EXPECT_TRUE(notes.lines.empty());
    for (int x = -1; x <= 2; ++x) {
        carrier.transform().setPosition({static_cast<float>(x), 0, 0});
        step(1);
    }
    ASSERT_EQ(notes.lines, (std::vector<std::string>{"enter " + name(0, 0), "exit " + name(0, 0), "enter " + name(1, 0),
                                                     "exit " + name(1, 0), "enter " + name(2, 0)}));
    step(5);  // nothing moves: nothing more to tell
    EXPECT_EQ(notes.lines.size(), 5u);
    carrier.transform().setPosition({2, -2, 0});  // below the wall
    step(1);
    EXPECT_EQ(notes.lines.back(), "exit " + name(2, 0));
}

// The trigger check brings moved shapes up to date at a frame's end; a ray cast after it
// must still see where they went.
TEST_F(PhysicsWorldTest, AColliderMovedBeforeATriggerCheckIsHitAtItsNewPlaceLater) {
    GameObject& sensor = GameObject::create("Sensor");
    sensor.transform().setPosition({-50, -50, 5});
    sensor.addComponent<engine::BoxCollider>(Vec3(1.0f)).setTrigger(true);
    step(1);
    ASSERT_EQ(hitAt(3, 4), name(3, 4));  // the ray tree is fitted now
    GameObject::find(name(3, 4))->transform().setLocalPosition({30, 4, 5});
    step(1);  // the frame's trigger check refreshes the moved shape
    EXPECT_EQ(hitAt(30, 4), name(3, 4));
    EXPECT_EQ(hitAt(3, 4), "");
    holder_->transform().setPosition({100, 0, 0});
    step(1);
    EXPECT_EQ(hitAt(100, 0), name(0, 0)) << "and so for a moved parent";
    EXPECT_EQ(hitAt(0, 0), "");
}

}  // namespace
