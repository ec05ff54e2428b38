/*
 * Pins down the transform conventions: how Euler angles read back, which way yaw turns, how a
 * parent's pose and scale reach its children, and how child order and the active flag behave. Many
 * tests write through a local setter and read the world value, or the reverse, so an error in
 * either conversion shows.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

class TransformTest : public testing_support::EngineTest {};

// Compares each axis separately, so a failure tells which one is off.
void expectNear(const engine::Vec3& a, const engine::Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, EulerAnglesReadBackNormalised) {
    struct Case {
        engine::Vec3 in;
        engine::Vec3 out;
    };
    // Results wrap into one turn: -90 becomes 270 and 450 becomes 90. The comparison itself does
    // not wrap, so 360 has to read back near 0 and not just under 360.
    const Case cases[] = {
        {{0, 90, 0}, {0, 90, 0}},   {{0, -90, 0}, {0, 270, 0}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},  {{30, 45, 60}, {30, 45, 60}}, {{0, 0, 90}, {0, 0, 90}},
        {{-10, 200, 5}, {350, 200, 5}},
    };
    auto& go = engine::GameObject::create("t");
    for (const Case& c : cases) {
        go.transform().setLocalEulerAngles(c.in);
        expectNear(go.transform().localEulerAngles(), c.out, 1e-2f);
    }
}

TEST_F(TransformTest, PositiveYawTurnsClockwiseSeenFromAbove) {
    auto& go = engine::GameObject::create("t");
    go.transform().setEulerAngles({0, 90, 0});
    expectNear(go.transform().forward(), {1, 0, 0});  // +Z turns to +X
}

TEST_F(TransformTest, ChildFollowsParentPose) {
    auto& parent = engine::GameObject::create("pivot");
    auto& child = engine::GameObject::create("pillow", &parent);
    child.transform().setLocalPosition({0, 0.21f, 2});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setPosition({1, 0, 0});
    // The yaw of 90 turns the local offset {0, 0.21, 2} into {2, 0.21, 0}, and the parent's
    // position adds 1 to x.
    expectNear(child.transform().position(), {3, 0.21f, 0});
    child.transform().setPosition({1, 1, 0});
    // Taking away the parent's {1, 0, 0} leaves {0, 1, 0}, which lies on the yaw axis and so is
    // not altered by the turn.
    expectNear(child.transform().localPosition(), {0, 1, 0});
}

TEST_F(TransformTest, PlacingChildrenInWorldSpaceFollowsEveryMoveOfTheParent) {
    auto& parent = engine::GameObject::create("pivot");
    auto& a = engine::GameObject::create("a", &parent);
    auto& b = engine::GameObject::create("b", &parent);
    const engine::Vec3 spot{2, 1, -1};
    for (const engine::Vec3 turn : {engine::Vec3(0, 30, 0), engine::Vec3(10, 200, 0), engine::Vec3(0, 0, 45)}) {
        parent.transform().setEulerAngles(turn);
        // The turn doubles as a source of positions: {10, 200, 0} puts the parent at {0.1, 2, 0}.
        parent.transform().setPosition(turn * 0.01f);
        a.transform().setPosition(spot);  // the parent's pose as it is now, twice in a row
        b.transform().setPosition(spot);
        expectNear(a.transform().position(), spot);
        expectNear(b.transform().position(), spot);
        // Scaling after both children were placed means b has to be placed by the new scale, 1.45
        // for the last turn and 1 for the others. Only b is placed again, so only b is checked.
        parent.transform().setLocalScale(engine::Vec3(1.0f + turn.z * 0.01f));
        b.transform().setPosition(spot);
        expectNear(b.transform().position(), spot);
    }
}

TEST_F(TransformTest, ReparentKeepsWorldPoseWhenAsked) {
    auto& a = engine::GameObject::create("a");
    auto& b = engine::GameObject::create("b");
    auto& item = engine::GameObject::create("item");
    a.transform().setPosition({5, 0, 0});
    a.transform().setLocalScale({2, 2, 2});
    item.transform().setPosition({6, 1, 0});
    item.transform().setParent(&a.transform(), true);
    expectNear(item.transform().position(), {6, 1, 0});
    // The world offset from the parent is {1, 1, 0}, halved by its scale of 2. The item's local
    // scale must likewise drop to 0.5 for its world scale to stay 1.
    expectNear(item.transform().localPosition(), {0.5f, 0.5f, 0});
    expectNear(item.transform().lossyScale(), {1, 1, 1});
    // With false the local values are kept instead, so the item's world position is allowed to
    // change.
    item.transform().setParent(&b.transform(), false);
    expectNear(item.transform().localPosition(), {0.5f, 0.5f, 0});
    EXPECT_EQ(b.transform().child(0), &item.transform());
    EXPECT_EQ(a.transform().childCount(), 0u);
    EXPECT_FALSE(a.transform().setParent(&a.transform())) << "an object cannot be its own parent";
}

TEST_F(TransformTest, ChildOrderIsCreationOrderAndSettable) {
    auto& root = engine::GameObject::create("root");
    auto& first = engine::GameObject::create("1", &root);
    auto& second = engine::GameObject::create("2", &root);
    EXPECT_EQ(root.transform().child(0), &first.transform());
    // Moving the second child to the front pushes the first to index 1; lookup by name does not
    // depend on the order.
    second.transform().setSiblingIndex(0);
    EXPECT_EQ(root.transform().child(0), &second.transform());
    EXPECT_EQ(first.transform().siblingIndex(), 1);
    EXPECT_EQ(root.transform().find("2"), &second.transform());
}

TEST_F(TransformTest, InactiveParentHidesChildren) {
    auto& root = engine::GameObject::create("root");
    auto& child = engine::GameObject::create("child", &root);
    root.setActive(false);
    // activeSelf is the child's own flag, which the parent's deactivation leaves alone;
    // activeInHierarchy also takes the parent into account.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

}  // namespace
