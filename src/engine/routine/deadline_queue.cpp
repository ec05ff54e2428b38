/*
 * Keeps a binary min-heap ordered by deadline, then id, beside a table from slot to heap index
 * plus one. The sifts move items through place, which writes both, so a slot's item is removed
 * without a search. top and pop need a non-empty queue.
 */
#include "engine/routine/deadline_queue.h"

namespace engine {

void DeadlineQueue::push(const Item& item) {
    if (item.slot >= position_.size()) position_.resize(static_cast<std::size_t>(item.slot) + 1, 0);
    if (position_[item.slot] != 0) removeAt(position_[item.slot] - 1);  // one item per routine
    heap_.push_back(item);
    position_[item.slot] = static_cast<std::uint32_t>(heap_.size());
    siftUp(heap_.size() - 1);
}

DeadlineQueue::Item DeadlineQueue::pop() {
    const Item item = heap_.front();
    removeAt(0);
    return item;
}

void DeadlineQueue::remove(std::uint32_t slot) {
    if (slot < position_.size() && position_[slot] != 0) removeAt(position_[slot] - 1);
}

void DeadlineQueue::place(std::size_t at, const Item& item) {
    heap_[at] = item;
    position_[item.slot] = static_cast<std::uint32_t>(at + 1);
}

void DeadlineQueue::siftUp(std::size_t at) {
    const Item item = heap_[at];
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!before(item, heap_[parent])) break;
        place(at, heap_[parent]);
        at = parent;
    }
    place(at, item);
}

void DeadlineQueue::siftDown(std::size_t at) {
    const Item item = heap_[at];
    const std::size_t count = heap_.size();
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= count) break;
        if (child + 1 < count && before(heap_[child + 1], heap_[child])) ++child;
        if (!before(heap_[child], item)) break;
        place(at, heap_[child]);
        at = child;
    }
    place(at, item);
}

// The last item fills the hole and may belong to another branch, so it can have to move either
// way. With deadlines 1, 10, 2, 11, 12, 3, removing the 11 at index 3 puts 3 under 10, and it
// rises.
void DeadlineQueue::removeAt(std::size_t at) {
    position_[heap_[at].slot] = 0;
    const Item last = heap_.back();
    heap_.pop_back();
    if (at == heap_.size()) return;  // it was the last item
    place(at, last);
    if (at > 0 && before(last, heap_[(at - 1) / 2])) {
        siftUp(at);
    } else {
        siftDown(at);
    }
}

}  // namespace engine
