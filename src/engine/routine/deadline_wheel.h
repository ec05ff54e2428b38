#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/deadline_queue.h"

namespace engine {

// Routines parked until a moment on one clock, kept in a timer wheel: a ring of buckets
// each a fraction of a frame wide covering the next few seconds, and a deadline queue
// beyond that. Taking what is due touches only the buckets the clock has passed, so a
// frame costs what comes due in it, whatever waits longer. Each routine has at most one
// item, which leaves at once when the routine ends.
class DeadlineWheel final {
public:
    using Item = DeadlineQueue::Item;

    void push(const Item& item);
    // Drops the item of the routine in `slot`, if it has one here.
    void remove(std::uint32_t slot);
    // Moves every item whose deadline is at or before `limit` to `out`, in no set order.
    void takeDue(double limit, std::vector<Item>& out);
    std::size_t size() const { return size_; }

private:
    static constexpr std::uint32_t BucketCount = 512;   // a power of two
    static constexpr double BucketSeconds = 1.0 / 128;  // the wheel spans 4 s
    static constexpr std::uint32_t Beyond = BucketCount;  // where_: in the deadline queue
    struct Where {
        std::uint32_t bucket = 0;  // ring index, or Beyond
        std::uint32_t index = 0;   // within the bucket; 0 = not here, else index + 1
    };

    static std::int64_t bucketOf(double deadline);
    std::vector<Item>& ring(std::int64_t bucket) { return ring_[static_cast<std::uint32_t>(bucket) & (BucketCount - 1)]; }
    void place(const Item& item);
    void take(std::vector<Item>& bucket, std::size_t index, std::vector<Item>& out);

    std::vector<std::vector<Item>> ring_ = std::vector<std::vector<Item>>(BucketCount);
    DeadlineQueue beyond_;
    std::vector<Where> where_;  // by routine slot
    std::int64_t cursor_ = 0;   // buckets before it are empty; the ring holds [cursor_, cursor_ + BucketCount)
    std::size_t size_ = 0;
};

}  // namespace engine
