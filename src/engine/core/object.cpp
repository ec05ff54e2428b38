#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero id never resolves
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    std::uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    Slot& slot = r.slots[index];
    ++slot.generation;
    if (slot.generation == 0) ++slot.generation;  // wrapped: skip the "no object" value
    slot.object = this;
    id_ = {index, slot.generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    if (id_.index < r.slots.size() && r.slots[id_.index].object == this) {
        r.slots[id_.index].object = nullptr;
        r.freeSlots.push_back(id_.index);
        --r.live;
    }
}

Object* Object::lookup(ObjectId id) {
    if (!id.valid()) return nullptr;
    const Registry& r = registry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::liveCount() { return registry().live; }

}  // namespace engine
