/*
 * Checks a pool that hands out memory by size class, and that engine objects reuse its blocks. The
 * plain tests allocate and release directly, passing release the size that was requested, and
 * watch the free lists through freeBlocks. The fixture test goes through whole objects, whose
 * memory returns only when a step carries out the destruction.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "support/engine_fixture.h"

namespace {

using engine::ObjectPool;

TEST(ObjectPoolTest, AReleasedBlockServesTheNextRequestOfItsSizeClassOnly) {
    ObjectPool pool;
    void* a = pool.allocate(40);
    void* b = pool.allocate(40);
    EXPECT_NE(a, b);
    pool.release(a, 40);
    // Sizes from 33 to 48 round up to the same class, so 33, 40 and 48 all name one free list
    // here.
    EXPECT_EQ(pool.freeBlocks(48), 1u) << "40 and 48 bytes share a class of 16-byte steps";
    void* other = pool.allocate(200);
    EXPECT_NE(other, a);
    EXPECT_EQ(pool.freeBlocks(40), 1u) << "a request of another class leaves the block alone";
    EXPECT_EQ(pool.allocate(33), a) << "the freed block comes back for a size of its class";
    EXPECT_EQ(pool.freeBlocks(40), 0u);
    pool.release(b, 40);
    pool.release(other, 200);
    pool.release(a, 33);
    EXPECT_EQ(pool.freeBlocks(40), 2u);
}

// Blocks of every class, enough to need several chunks: each aligned, none overlapping
// another (each keeps the pattern written into it), and large ones kept out of the lists.
TEST(ObjectPoolTest, BlocksAreAlignedAndApartAcrossChunks) {
    ObjectPool pool;
    struct Block {
        unsigned char* at;
        std::size_t bytes;
    };
    std::vector<Block> blocks;
    std::size_t total = 0;
    for (int round = 0; total < 3 * ObjectPool::ChunkBytes; ++round) {
        // Gives 1, 38, 75 and so on, wrapping at the limit; the added 1 rules out zero and lets
        // the largest pooled size occur.
        const std::size_t bytes = 1 + static_cast<std::size_t>(round * 37) % ObjectPool::MaxPooledBytes;
        auto* at = static_cast<unsigned char*>(pool.allocate(bytes));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u) << bytes << " bytes";
        // The round number equals the block's index, so the check below can work the pattern out
        // again. It repeats every 256 blocks.
        std::memset(at, round & 0xff, bytes);
        blocks.push_back({at, bytes});
        total += bytes;
    }
    EXPECT_GE(pool.chunkCount(), 3u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        for (std::size_t k = 0; k < b.bytes; ++k) ASSERT_EQ(b.at[k], static_cast<unsigned char>(i & 0xff)) << "block " << i;
    }
    for (const Block& b : blocks) pool.release(b.at, b.bytes);
    EXPECT_GT(pool.freeBlocks(ObjectPool::MaxPooledBytes), 0u);

    // One byte over the limit is enough to leave the size classes.
    void* large = pool.allocate(ObjectPool::MaxPooledBytes + 1);
    pool.release(large, ObjectPool::MaxPooledBytes + 1);
    EXPECT_EQ(pool.freeBlocks(ObjectPool::MaxPooledBytes + 1), 0u) << "large blocks go back to the general allocator";
}

class PooledObjectsTest : public testing_support::EngineTest {};

// A pillow that goes and the one made after it share the memory, and the old one's handle
// still reads as gone.
TEST_F(PooledObjectsTest, AnObjectMadeAfterOneWasFreedReusesItsBlockWithoutReachingOldHandles) {
    // The address comparison below depends on the pool; a general allocator promises no such
    // reuse.
    if (!engine::poolInUse()) GTEST_SKIP() << "this build takes engine objects from the general allocator";
    auto& first = engine::GameObject::create("first");
    const engine::Handle<engine::GameObject> old(first);
    // Kept only as an address to compare, since the object behind it is freed by the step.
    const void* block = &first;
    engine::GameObject::destroy(&first);
    step();
    ASSERT_FALSE(old.alive());
    auto& second = engine::GameObject::create("second");
    EXPECT_EQ(static_cast<const void*>(&second), block);
    EXPECT_FALSE(old.alive()) << "the new object has a new generation";
    EXPECT_EQ(engine::GameObject::find("first"), nullptr);
    EXPECT_EQ(engine::GameObject::find("second"), &second);
}

}  // namespace
