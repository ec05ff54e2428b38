/*
 * Exercises a set of handles that keeps insertion order, refuses duplicates and tells a destroyed
 * item from a later one in the same slot. The fixture puts each item on an object of its own and
 * reads a set back through alive, so live contents are compared apart from size(). Tests that
 * destroy items step a frame before looking, since destruction waits for the frame's end.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/handle_set.h"
#include "support/engine_fixture.h"

namespace {

class Item : public engine::Component {};

class HandleSetTest : public testing_support::EngineTest {
protected:
    std::vector<Item*> alive(const engine::HandleSet<Item>& set) {
        std::vector<Item*> out;
        for (const auto& h : set) {
            // A handle whose target is gone yields null, so dead entries that are not yet swept
            // stay out of the result.
            if (Item* item = h.get()) out.push_back(item);
        }
        return out;
    }
    Item& make() { return engine::GameObject::create("item").addComponent<Item>(); }
};

TEST_F(HandleSetTest, KeepsInsertionOrderThroughRemovalsAndSweeps) {
    engine::HandleSet<Item> set;
    std::vector<Item*> items;
    for (int i = 0; i < 200; ++i) {
        items.push_back(&make());
        EXPECT_TRUE(set.add(*items.back()));
    }
    EXPECT_FALSE(set.add(*items[0])) << "adding twice keeps one entry";
    // Remove every even item: enough holes for a sweep.
    for (int i = 0; i < 200; i += 2) EXPECT_TRUE(set.remove(*items[i]));
    EXPECT_FALSE(set.remove(*items[0]));
    // The odd indices 1, 3 up to 199 remain: 100 items, still in the order they were added.
    std::vector<Item*> expected;
    for (int i = 1; i < 200; i += 2) expected.push_back(items[i]);
    EXPECT_EQ(alive(set), expected);
    EXPECT_EQ(set.size(), 100u);
    EXPECT_TRUE(set.add(*items[0]));
    EXPECT_EQ(alive(set).back(), items[0]) << "a re-added item goes to the end";
    EXPECT_TRUE(set.contains(*items[1]));
    EXPECT_FALSE(set.contains(*items[2]));
}

TEST_F(HandleSetTest, DestroyedTargetsReadAbsentAndAreSwept) {
    engine::HandleSet<Item> set;
    Item& kept = make();
    set.add(kept);
    std::vector<Item*> doomed;
    for (int i = 0; i < 80; ++i) {
        doomed.push_back(&make());
        set.add(*doomed.back());
    }
    for (Item* item : doomed) engine::GameObject::destroy(&item->gameObject());
    step();
    EXPECT_EQ(alive(set), std::vector<Item*>{&kept});
    // Once removals leave more holes than entries, the sweep drops the dead ones too.
    std::vector<Item*> extra;
    for (int i = 0; i < 90; ++i) {
        extra.push_back(&make());
        set.add(*extra.back());
    }
    // 1 + 80 + 90 = 171 items were added; taking out 90 leaves 81, so by the end of this loop the
    // holes outnumber what remains.
    for (Item* item : extra) set.remove(*item);
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ(alive(set), std::vector<Item*>{&kept});
}

TEST_F(HandleSetTest, AnItemInTheSlotOfADestroyedOneIsItsOwnEntry) {
    engine::HandleSet<Item> set;
    Item& first = make();
    set.add(first);
    // Copied while the item still exists, as the reference dangles after the step.
    const engine::ObjectId firstId = first.objectId();
    engine::GameObject::destroy(&first.gameObject());
    step();
    // Object slots are reused: make items until one takes the destroyed item's slot.
    std::vector<Item*> made;
    Item* reuser = nullptr;
    // The bound of 64 makes a slot that never comes back fail the assertion below instead of
    // looping forever.
    for (int i = 0; i < 64 && reuser == nullptr; ++i) {
        made.push_back(&make());
        if (made.back()->objectId().index == firstId.index) reuser = made.back();
    }
    ASSERT_NE(reuser, nullptr);
    // Index equal, generation different: the dead item's entry must not answer for its successor.
    EXPECT_FALSE(set.contains(*reuser));
    EXPECT_TRUE(set.add(*reuser));
    EXPECT_FALSE(set.add(*reuser));
    EXPECT_TRUE(set.contains(*reuser));
    EXPECT_EQ(alive(set), std::vector<Item*>{reuser});
    EXPECT_EQ(set.size(), 1u) << "the destroyed item's entry gave way to the new one";
    EXPECT_TRUE(set.remove(*reuser));
    EXPECT_FALSE(set.contains(*reuser));
    EXPECT_EQ(set.size(), 0u);
    EXPECT_TRUE(alive(set).empty());
}

}  // namespace
