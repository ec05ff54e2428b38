#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Routines parked until a moment on one clock, soonest first, equal moments in start
// order. A binary heap that knows where each routine's item sits, so a routine that
// ends while parked leaves at once and the queue never holds more than what waits.
class DeadlineQueue final {
public:
    struct Item {
        double deadline = 0.0;
        std::uint64_t id = 0;  // the routine's id, which rises with start order
        std::uint32_t slot = 0;
    };

    void push(const Item& item);
    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }
    const Item& top() const { return heap_.front(); }
    Item pop();
    // Drops the item of the routine in `slot`, if it has one here.
    void remove(std::uint32_t slot);

private:
    static bool before(const Item& a, const Item& b) {
        return a.deadline < b.deadline || (a.deadline == b.deadline && a.id < b.id);
    }
    void place(std::size_t at, const Item& item);
    void siftUp(std::size_t at);
    void siftDown(std::size_t at);
    void removeAt(std::size_t at);

    std::vector<Item> heap_;
    std::vector<std::uint32_t> position_;  // by slot: index in heap_ + 1; 0 = not queued
};

}  // namespace engine
