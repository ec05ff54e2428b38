/*
 * Ties an object's lifetime to a registry slot: the constructor takes a slot and stamps the id,
 * the destructor empties it and queues it for reuse. Memory comes from the object pool.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/object_pool.h"

namespace engine {

void* Object::operator new(std::size_t bytes) { return poolAllocate(bytes); }

void Object::operator delete(void* block, std::size_t bytes) noexcept { poolRelease(block, bytes); }

Object::Object() {
    if (slots_.empty()) slots_.emplace_back();  // slot 0 stays empty so a zero id never resolves
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    // The count survives in the freed slot and rises on reuse: if slot 5 was taken at generation
    // 1, its next object gets {5, 2} and the old {5, 1} no longer matches.
    ++slot.generation;
    if (slot.generation == 0) ++slot.generation;  // wrapped: skip the "no object" value
    slot.object = this;
    id_ = {index, slot.generation};
    ++live_;
}

Object::~Object() {
    if (id_.index < slots_.size() && slots_[id_.index].object == this) {
        slots_[id_.index].object = nullptr;
        freeSlots_.push_back(id_.index);
        --live_;
    }
}

}  // namespace engine
