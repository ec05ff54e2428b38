#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {

// Identity of a live engine object: a slot in the process-wide registry plus the
// generation that slot had when the object took it. Reused slots get a new generation,
// so an old id never reaches a newer object.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no object
    bool valid() const { return generation != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Common base of game objects and components: registers itself for handles.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId objectId() const { return id_; }

    // Engine objects are made in the object pool (poolAllocate in object_pool.h): a refill
    // or a clean-up makes and frees hundreds at a time.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;
    static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

    // The object with that id while it lives, else nullptr. Inline: every handle reads it.
    static Object* lookup(ObjectId id) {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        // Slot 0 stays empty and free slots hold no object, so an invalid id finds nothing.
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t liveCount() { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    // The process-wide registry. Constant-initialised, so objects made during static
    // initialisation find it ready.
    inline static std::vector<Slot> slots_;
    inline static std::vector<std::uint32_t> freeSlots_;
    inline static std::size_t live_ = 0;

    ObjectId id_;
};

}  // namespace engine
