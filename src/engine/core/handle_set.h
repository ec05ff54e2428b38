#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// An insertion-ordered set of handles with constant-time add and remove, for registries
// of thousands of components (colliders, renderers) that come and go every move.
// Removed entries leave a hole that iteration skips; holes and handles to destroyed
// targets are swept out once they make up half of the list.
template <class T>
class HandleSet {
public:
    using const_iterator = typename std::vector<Handle<T>>::const_iterator;

    bool add(T& item) {
        const std::uint64_t k = key(item.objectId());
        if (index_.find(k) != index_.end()) return false;
        index_.emplace(k, items_.size());
        items_.emplace_back(&item);
        return true;
    }

    bool remove(T& item) {
        auto it = index_.find(key(item.objectId()));
        if (it == index_.end()) return false;
        items_[it->second].reset();
        index_.erase(it);
        ++holes_;
        if (holes_ > 32 && holes_ * 2 > items_.size()) compact();
        return true;
    }

    bool contains(const T& item) const { return index_.find(key(item.objectId())) != index_.end(); }
    // Entries added and not removed (some may point at destroyed targets until the next sweep).
    std::size_t size() const { return index_.size(); }
    // Iterates every slot; a slot's handle may read as absent.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    static std::uint64_t key(ObjectId id) { return (static_cast<std::uint64_t>(id.index) << 32) | id.generation; }

    void compact() {
        std::vector<Handle<T>> kept;
        kept.reserve(index_.size());
        index_.clear();
        for (const Handle<T>& h : items_) {
            if (T* item = h.get()) {
                index_.emplace(key(item->objectId()), kept.size());
                kept.push_back(h);
            }
        }
        items_ = std::move(kept);
        holes_ = 0;
    }

    std::vector<Handle<T>> items_;
    std::unordered_map<std::uint64_t, std::size_t> index_;
    std::size_t holes_ = 0;
};

}  // namespace engine
