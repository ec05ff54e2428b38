/*
 * Keeps components sorted by serial in one array that can be walked by index while components come
 * and go. Removal leaves a hole and out-of-order additions are held back during a pass, so no
 * index shifts under a walk. Whatever moves an entry must also rewrite its component's slot.
 */
#include "engine/core/step_list.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {
namespace {

// Holes are swept once they are many and half the list.
bool worthCompacting(std::size_t holes, std::size_t size) { return holes > 32 && holes * 2 > size; }

}  // namespace

void StepList::add(Component& component, std::uint64_t serial, bool live) {
    // New objects come last, so this is almost always an append.
    if (entries_.empty() || entries_.back().serial <= serial) {
        // An equal serial also appends, which keeps components of one object in attach order.
        component.*slot_ = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({&component, serial, live});
        return;
    }
    if (passes_ > 0) {
        component.*slot_ = HeldBack;
        heldBack_.push_back({&component, serial});
        return;
    }
    insert(component, serial);
    setLive(component, live);
}

void StepList::insert(Component& component, std::uint64_t serial) {
    // The upper bound places a newcomer after its equals: serial 5 goes to index 3 in 3, 5, 5, 8.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), serial,
                               [](std::uint64_t s, const Entry& e) { return s < e.serial; });
    const auto index = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, {&component, serial, false});
    for (std::size_t i = index; i < entries_.size(); ++i) {
        if (Component* c = entries_[i].component) c->*slot_ = static_cast<std::uint32_t>(i);
    }
}

void StepList::setLive(Component& component, bool live) {
    const std::uint32_t at = component.*slot_;
    // The two markers are the highest values, so one comparison rules out both.
    if (at < HeldBack) entries_[at].live = live;
}

void StepList::drop(Component& component) {
    const std::uint32_t at = component.*slot_;
    if (at == HeldBack) {
        heldBack_.erase(std::remove_if(heldBack_.begin(), heldBack_.end(),
                                       [&component](const Held& h) { return h.component == &component; }),
                        heldBack_.end());
    } else if (at < entries_.size()) {
        // A hole keeps its serial, so the list stays sorted for the next insert.
        entries_[at].component = nullptr;
        entries_[at].live = false;
        ++holes_;
    }
    component.*slot_ = NotListed;
    // With 33 holes, 65 entries are compacted but 66 are not.
    if (passes_ == 0 && worthCompacting(holes_, entries_.size())) compact();
}

void StepList::endPass() {
    // Passes may nest; only the outermost end merges the held entries.
    if (--passes_ > 0) return;
    auto held = std::move(heldBack_);
    heldBack_.clear();
    for (const Held& h : held) {
        insert(*h.component, h.serial);
        // insert() adds the entry as not live, so its state is synced once the slot is valid.
        h.component->syncUpdate();
    }
    if (worthCompacting(holes_, entries_.size())) compact();
}

void StepList::compact() {
    std::size_t kept = 0;
    for (const Entry& entry : entries_) {
        // Writing in place works because kept never runs ahead of the entry being read.
        if (entry.component == nullptr) continue;
        entry.component->*slot_ = static_cast<std::uint32_t>(kept);
        entries_[kept++] = entry;
    }
    entries_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
