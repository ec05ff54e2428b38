#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one frame pass of a scene steps (its updates, or its late updates), in
// the order the frame steps them: by object serial, then by attach order. `live` says
// whether an entry steps now (started, enabled, active, not on its way out), as the
// lifecycle keeps it, so a pass is one walk over contiguous entries. Each component
// keeps its place in the list in one of its own fields (`slot`).
class StepList final {
public:
    struct Entry {
        Component* component = nullptr;  // nullptr: a hole left by one that went
        std::uint64_t serial = 0;
        bool live = false;
    };
    static constexpr std::uint32_t NotListed = 0xffffffffu;
    static constexpr std::uint32_t HeldBack = 0xfffffffeu;

    explicit StepList(std::uint32_t Component::*slot) : slot_(slot) {}

    void add(Component& component, std::uint64_t serial, bool live);
    void drop(Component& component);
    void setLive(Component& component, bool live);
    // A pass only appends meanwhile; an entry that belongs between others waits until the
    // pass ends (it cannot step in this frame anyway).
    void beginPass() { ++passes_; }
    void endPass();

    // Entries, holes included: a pass walks [0, size()) as it was when the pass began.
    std::size_t size() const { return entries_.size(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    std::size_t count() const { return entries_.size() - holes_ + heldBack_.size(); }

private:
    struct Held {
        Component* component;
        std::uint64_t serial;
    };
    void insert(Component& component, std::uint64_t serial);
    void compact();

    std::uint32_t Component::*slot_;
    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    std::vector<Held> heldBack_;
    int passes_ = 0;
};

}  // namespace engine
