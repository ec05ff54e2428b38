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
//
// Each bucket is kept in start order (routines re-arm in the order they resume, so an
// item almost always goes at the end), which lets what comes due leave in start order
// by merging a bucket or two instead of sorting.
class DeadlineWheel final {
public:
    using Item = DeadlineQueue::Item;

    void push(const Item& item);
    // Drops the item of the routine in `slot`, if it has one here.
    void remove(std::uint32_t slot);
    // Appends every item whose deadline is at or before `limit` to `out`, the appended
    // items in start order (by id).
    void takeDue(double limit, std::vector<Item>& out);
    std::size_t size() const { return size_; }

private:
    static constexpr std::uint32_t BucketCount = 512;   // a power of two
    static constexpr double BucketSeconds = 1.0 / 128;  // the wheel spans 4 s
    static constexpr std::uint32_t Beyond = BucketCount;  // where_: in the deadline queue
    // Marks an item dropped from a bucket; it keeps its id so that the bucket stays in order.
    static constexpr std::uint32_t Dropped = UINT32_MAX;
    // A bucket is compacted once this many of its items are dropped and they are half of it.
    static constexpr std::uint32_t CompactAfter = 32;
    struct Where {
        std::uint32_t bucket = 0;  // ring index, or Beyond
        std::uint32_t index = 0;   // within the bucket; 0 = not here, else index + 1
    };
    struct Bucket {
        std::vector<Item> items;  // by id; dropped items have slot == Dropped
        std::uint32_t dropped = 0;
    };

    static std::int64_t bucketOf(double deadline);
    Bucket& ring(std::int64_t bucket) { return ring_[static_cast<std::uint32_t>(bucket) & (BucketCount - 1)]; }
    void place(const Item& item);
    void reindexFrom(std::uint32_t bucket, std::size_t from);
    void compact(std::uint32_t bucket);
    // Appends the bucket's items (or those due by `limit`) to `out` and leaves the rest.
    void takeAll(Bucket& bucket, std::vector<Item>& out);
    void takeUpTo(std::uint32_t bucket, double limit, std::vector<Item>& out);

    std::vector<Bucket> ring_ = std::vector<Bucket>(BucketCount);
    DeadlineQueue beyond_;
    std::vector<Where> where_;  // by routine slot
    std::int64_t cursor_ = 0;   // buckets before it are empty; the ring holds [cursor_, cursor_ + BucketCount)
    std::size_t size_ = 0;
};

}  // namespace engine
