/*
 * Checks how transforms report changes: a shared counter that rises on writes but not on reads, a
 * world stamp that also covers the ancestors, and world poses that stay correct when something
 * above them changes. Tests remember the counter, make a change and compare, so a stamp above the
 * remembered value means the world pose may have changed since.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

class TransformChangeCountTest : public testing_support::EngineTest {};

TEST_F(TransformChangeCountTest, EveryChangeOfPoseOrParentIsCountedAndReadsAreNot) {
    GameObject& parent = GameObject::create("Parent");
    GameObject& child = GameObject::create("Child");
    Transform& t = child.transform();
    struct Case {
        std::string what;
        std::function<void()> change;
    };
    // The changes run in order on one transform; parenting comes before unparenting so that both
    // really alter the parent.
    const Case changes[] = {
        {"local position", [&] { t.setLocalPosition({1, 2, 3}); }},
        {"local rotation", [&] { t.setLocalRotation(engine::quatFromEuler({0, 30, 0})); }},
        {"local scale", [&] { t.setLocalScale({2, 2, 2}); }},
        {"local euler", [&] { t.setLocalEulerAngles({10, 0, 0}); }},
        {"world position", [&] { t.setPosition({0, 1, 0}); }},
        {"world rotation", [&] { t.setEulerAngles({0, 90, 0}); }},
        {"rotate", [&] { t.rotate({0, 5, 0}); }},
        {"look at", [&] { t.lookAt({5, 0, 5}); }},
        {"parent", [&] { t.setParent(&parent.transform()); }},
        {"unparent", [&] { t.setParent(nullptr); }},
    };
    for (const Case& c : changes) {
        const auto before = Transform::changeCount();
        c.change();
        // Only a rise is required, not a rise by one, so a setter may count more than once.
        EXPECT_GT(Transform::changeCount(), before) << c.what;
    }
    const auto before = Transform::changeCount();
    (void)t.position();
    (void)t.eulerAngles();
    (void)t.localToWorldMatrix();
    EXPECT_EQ(Transform::changeCount(), before);
}

TEST_F(TransformChangeCountTest, AWorldStampRisesWithAnyChangeAboveItAndOnlyThen) {
    GameObject& root = GameObject::create("Root");
    GameObject& arm = GameObject::create("Arm", &root);
    GameObject& hand = GameObject::create("Hand", &arm);
    GameObject& sibling = GameObject::create("Sibling", &root);
    // Taken once the tree is complete, so that creating and parenting the objects lies at or
    // before this value.
    const auto seen = Transform::changeCount();
    EXPECT_LE(hand.transform().worldChangeStamp(), seen);
    sibling.transform().setLocalPosition({1, 0, 0});
    EXPECT_LE(hand.transform().worldChangeStamp(), seen) << "a sibling's move leaves the hand where it was";
    // The hand's local pose is untouched; the change reaches it from two levels up, through the
    // arm.
    root.transform().setLocalEulerAngles({0, 45, 0});
    EXPECT_GT(hand.transform().worldChangeStamp(), seen);
    EXPECT_LE(root.transform().worldChangeStamp(), Transform::changeCount());
    const auto afterTurn = Transform::changeCount();
    // Detaching the arm changes what lies above the hand, but the root, its former parent, keeps
    // its stamp.
    arm.transform().setParent(nullptr);
    EXPECT_GT(hand.transform().worldChangeStamp(), afterTurn);
    EXPECT_LE(root.transform().worldChangeStamp(), afterTurn);
}

TEST_F(TransformChangeCountTest, AWorldPoseReadBeforeAChangeAboveItIsNeverServedAfterIt) {
    GameObject& root = GameObject::create("Root");
    GameObject& arm = GameObject::create("Arm", &root);
    GameObject& hand = GameObject::create("Hand", &arm);
    hand.transform().setLocalPosition({0, 0, 1});
    GameObject& other = GameObject::create("Other");
    struct Case {
        std::string what;
        std::function<void()> change;
        Vec3 handAt;
    };
    // Each case builds on the poses left by the earlier ones, so their order matters. With the
    // root at x = 5 and the arm's scale at 2, the hand's local z of 1 gives {5, 0, 2}; turning the
    // root by 90 swings that offset of 2 onto x, giving {7, 0, 0}. Under the other object at {1,
    // 1, 1} the arm keeps its local pose and scale, giving {1, 1, 3}.
    const Case changes[] = {
        {"root moved", [&] { root.transform().setPosition({5, 0, 0}); }, {5, 0, 1}},
        {"arm scaled", [&] { arm.transform().setLocalScale({2, 2, 2}); }, {5, 0, 2}},
        {"root turned", [&] { root.transform().setLocalEulerAngles({0, 90, 0}); }, {7, 0, 0}},
        {"an unrelated object moved", [&] { other.transform().setPosition({1, 1, 1}); }, {7, 0, 0}},
        {"arm re-parented under the other", [&] { arm.transform().setParent(&other.transform(), false); }, {1, 1, 3}},
        {"hand moved itself", [&] { hand.transform().setLocalPosition({0, 0, 0}); }, {1, 1, 1}},
    };
    for (const Case& c : changes) {
        (void)hand.transform().localToWorldMatrix();  // read, so a stale copy could be served
        c.change();
        // Column 3 of a glm matrix holds the translation. The matrix and position() are both
        // checked, as either could return an old value.
        const Vec3 at(hand.transform().localToWorldMatrix()[3]);
        EXPECT_NEAR(glm::length(at - c.handAt), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(glm::length(hand.transform().position() - c.handAt), 0.0f, 1e-4f) << c.what;
    }
}

}  // namespace
