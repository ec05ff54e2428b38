/*
 * Hands out small blocks from per-size free lists and cuts new ones from 64 KiB chunks when a list
 * is empty. poolAllocate() and poolRelease() choose at compile time between this pool and the
 * general allocator, and must agree for a block's whole life.
 */
#include "engine/core/object_pool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLUMWICK_POOL_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMWICK_POOL_OBJECTS 0
#endif
#endif
#ifndef PLUMWICK_POOL_OBJECTS
#define PLUMWICK_POOL_OBJECTS 1
#endif

namespace engine {

void* poolAllocate(std::size_t bytes) {
    if constexpr (PLUMWICK_POOL_OBJECTS) return ObjectPool::forObjects().allocate(bytes);
    return ::operator new(bytes);
}

void poolRelease(void* block, std::size_t bytes) noexcept {
    if constexpr (PLUMWICK_POOL_OBJECTS) {
        ObjectPool::forObjects().release(block, bytes);
    } else {
        ::operator delete(block);  // unsized: clang offers the sized form only with -fsized-deallocation
    }
}

bool poolInUse() { return PLUMWICK_POOL_OBJECTS != 0; }

void* ObjectPool::allocate(std::size_t bytes) {
    // release() repeats this size test to pick the allocator, so it must be given the same byte
    // count.
    if (bytes > MaxPooledBytes) return ::operator new(bytes);
    const std::size_t k = classOf(bytes);
    if (FreeBlock* block = free_[k]) {
        free_[k] = block->next;
        return block;
    }
    // Cut to the full class size, so the block fits later requests of that class: 20 bytes gives k
    // = 1 and a 32-byte block.
    return carve((k + 1) * Granule);
}

void ObjectPool::release(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    if (bytes > MaxPooledBytes) {
        ::operator delete(block);
        return;
    }
    const std::size_t k = classOf(bytes);
    // The list link is written into the freed block itself; even the smallest block, 16 bytes, has
    // room for it. The old contents are overwritten.
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_[k];
    free_[k] = freed;
}

// Walks the list, so the cost grows with the number of free blocks.
std::size_t ObjectPool::freeBlocks(std::size_t bytes) const {
    if (bytes > MaxPooledBytes) return 0;
    std::size_t n = 0;
    for (const FreeBlock* b = free_[classOf(bytes)]; b != nullptr; b = b->next) ++n;
    return n;
}

void* ObjectPool::carve(std::size_t blockBytes) {
    // Block sizes are multiples of 16, which keeps the cursor aligned; at most 1008 bytes of a
    // chunk are left over here.
    if (cursor_ == nullptr || static_cast<std::size_t>(end_ - cursor_) < blockBytes) {
        // The tail of the old chunk is too small for this class; it stays unused.
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(ChunkBytes));
        cursor_ = chunks_.back().get();
        end_ = cursor_ + ChunkBytes;
    }
    void* block = cursor_;
    cursor_ += blockBytes;
    return block;
}

ObjectPool& ObjectPool::forObjects() {
    static ObjectPool* pool = new ObjectPool;
    return *pool;
}

}  // namespace engine
