#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Memory for engine objects (game objects and their components), in size classes of
// 16 bytes kept on free lists. A refill makes hundreds of these and a clean-up frees as
// many: a block handed back is handed out again for the next object of its class,
// without a trip through the general allocator. Blocks stay with the pool until it goes;
// what it holds is bounded by the most objects alive at once.
// Not thread-safe, like the registry of live objects: engine objects are made on one thread.
class ObjectPool final {
public:
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t MaxPooledBytes = 1024;  // larger objects go to the general allocator
    static constexpr std::size_t ChunkBytes = 64 * 1024;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A block of at least `bytes`, aligned for any fundamental type.
    void* allocate(std::size_t bytes);
    // `bytes` as given to allocate() for this block.
    void release(void* block, std::size_t bytes) noexcept;

    // Blocks of the size class of `bytes` waiting on its free list.
    std::size_t freeBlocks(std::size_t bytes) const;
    std::size_t chunkCount() const { return chunks_.size(); }

    // The pool engine objects are made in. Never destroyed: objects may still be freed
    // while the program's statics go.
    static ObjectPool& forObjects();

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t ClassCount = MaxPooledBytes / Granule;
    static std::size_t classOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / Granule; }
    void* carve(std::size_t blockBytes);

    std::array<FreeBlock*, ClassCount> free_{};
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* cursor_ = nullptr;
    std::byte* end_ = nullptr;
};

// Blocks for engine objects and their small lists: from the pool above, except under the
// address sanitizer, whose own allocator must see every block to catch a stale pointer.
void* poolAllocate(std::size_t bytes);
void poolRelease(void* block, std::size_t bytes) noexcept;
// Whether poolAllocate() takes from the pool in this build.
bool poolInUse();

// A standard allocator over poolAllocate(): the component and child lists of objects and
// the nodes of a scene's name index come and go with the objects.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t), "pool blocks are aligned for fundamental types only");
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(poolAllocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { poolRelease(block, n * sizeof(T)); }
    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }
};

}  // namespace engine
