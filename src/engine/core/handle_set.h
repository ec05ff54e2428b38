#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// An insertion-ordered set of handles with constant-time add and remove, for registries
// of thousands of components (colliders, renderers) that come and go every move.
// Removed entries leave a hole that iteration skips; holes and handles to destroyed
// targets are swept out once they make up half of the list.
// Object ids are dense slot numbers, so the index is a plain array by slot: no hashing
// and no allocation per entry on the add / remove path.
template <class T>
class HandleSet {
public:
    using const_iterator = typename std::vector<Handle<T>>::const_iterator;

    bool add(T& item) {
        const ObjectId id = item.objectId();
        if (id.index >= index_.size()) index_.resize(static_cast<std::size_t>(id.index) + 1);
        Entry& e = index_[id.index];
        if (e.generation == id.generation) return false;
        // An entry of an earlier object in this slot was destroyed without removal: its
        // list slot already reads absent and is swept with the holes.
        if (e.generation == 0) ++size_;
        e = {static_cast<std::uint32_t>(items_.size()), id.generation};
        items_.emplace_back(&item);
        return true;
    }

    bool remove(T& item) {
        Entry* e = find(item.objectId());
        if (e == nullptr) return false;
        items_[e->slot].reset();
        *e = {};
        --size_;
        ++holes_;
        if (holes_ > 32 && holes_ * 2 > items_.size()) compact();
        return true;
    }

    bool contains(const T& item) const {
        const ObjectId id = item.objectId();
        return id.index < index_.size() && index_[id.index].generation == id.generation && id.valid();
    }
    // Entries added and not removed (some may point at destroyed targets until the next sweep).
    std::size_t size() const { return size_; }
    // Iterates every slot; a slot's handle may read as absent.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    struct Entry {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  // 0: no entry
    };

    Entry* find(ObjectId id) {
        if (!id.valid() || id.index >= index_.size()) return nullptr;
        Entry& e = index_[id.index];
        return e.generation == id.generation ? &e : nullptr;
    }

    // Costs the list's length, not the index's: only the entries the list names are touched.
    // In place, so the list keeps its room: a registry that fills and sweeps every move
    // would otherwise grow its list anew after each sweep.
    void compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Handle<T> h = items_[i];
            const ObjectId id = h.id();
            if (!id.valid()) continue;  // a removal's hole: its entry is already cleared
            Entry& e = index_[id.index];
            if (h.get() != nullptr) {
                e.slot = static_cast<std::uint32_t>(kept);
                items_[kept++] = h;
            } else if (e.generation == id.generation) {
                e = {};  // destroyed without removal
                --size_;
            }
        }
        items_.resize(kept);
        holes_ = 0;
    }

    std::vector<Handle<T>> items_;
    std::vector<Entry> index_;  // by object slot
    std::size_t size_ = 0;
    std::size_t holes_ = 0;
};

}  // namespace engine
