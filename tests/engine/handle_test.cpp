/*
 * Checks what a handle reports once its target is destroyed: the target stays reachable until the
 * frame ends and then reads absent, even when a new object takes its slot. Each test keeps a
 * handle, destroys the target and steps, because the step carries out the deferred destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

class Marker : public engine::Component {};

class HandleTest : public testing_support::EngineTest {};

TEST_F(HandleTest, DestroyedTargetReadsAbsent) {
    auto& go = engine::GameObject::create("target");
    auto& marker = go.addComponent<Marker>();
    engine::Handle<engine::GameObject> goHandle(go);
    engine::Handle<Marker> markerHandle(marker);
    // A handle to a component converts to one of its base class and follows the same target, so
    // both go empty together.
    engine::Handle<engine::Component> baseHandle = markerHandle;
    EXPECT_EQ(goHandle.get(), &go);
    EXPECT_EQ(baseHandle.get(), &marker);
    engine::GameObject::destroy(&go);
    EXPECT_TRUE(goHandle.alive()) << "destruction waits for the frame's end";
    step();
    EXPECT_FALSE(goHandle.alive());
    EXPECT_FALSE(markerHandle.alive());
    EXPECT_FALSE(baseHandle);
}

TEST_F(HandleTest, ReusedSlotDoesNotAliasAnOldObject) {
    auto& first = engine::GameObject::create("first");
    engine::Handle<engine::GameObject> stale(first);
    // The index recognises the slot when it is handed out again; the generation tells its
    // successive occupants apart.
    const engine::ObjectId oldId = stale.id();
    engine::GameObject::destroy(&first);
    step();
    // Take slots until the old index comes back.
    engine::GameObject* reused = nullptr;
    for (int i = 0; i < 64 && reused == nullptr; ++i) {
        auto& candidate = engine::GameObject::create("again");
        if (candidate.objectId().index == oldId.index) reused = &candidate;
    }
    ASSERT_NE(reused, nullptr) << "the freed slot was not reused";
    EXPECT_NE(reused->objectId().generation, oldId.generation);
    EXPECT_EQ(stale.get(), nullptr);
}

TEST_F(HandleTest, DestroyedComponentLeavesItsObject) {
    auto& go = engine::GameObject::create("holder");
    auto& marker = go.addComponent<Marker>();
    engine::Handle<Marker> h(marker);
    // Only the component goes: lookups miss it at once, its handle empties after the step, and the
    // object stays.
    engine::GameObject::destroy(&marker);
    EXPECT_EQ(go.getComponent<Marker>(), nullptr) << "a component on its way out is not found";
    step();
    EXPECT_FALSE(h.alive());
    EXPECT_NE(engine::GameObject::find("holder"), nullptr);
}

}  // namespace
