/*
 * Hands out timed items by sorting them into a ring of time buckets that starts at cursor_, with
 * later ones in a heap. where_ holds a slot's bucket and position and must be rewritten whenever
 * items shift, because remove finds its item only through it. takeDue empties the buckets the
 * limit has passed, filters the one it falls in, then refills the ring from the heap. These steps
 * append runs sorted by id, which mergeRun joins to the earlier ones.
 */
#include "engine/routine/deadline_wheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool byId(const DeadlineWheel::Item& a, const DeadlineWheel::Item& b) { return a.id < b.id; }

// Merges the sorted run out[from, end) into the sorted run before it, out[begin, from).
void mergeRun(std::vector<DeadlineWheel::Item>& out, std::size_t begin, std::size_t from) {
    // There is nothing to merge when a run is empty or the first ends below the start of the
    // second, as with ids 2, 5 and then 7, 9.
    if (from == begin || from == out.size() || out[from - 1].id < out[from].id) return;
    std::inplace_merge(out.begin() + static_cast<std::ptrdiff_t>(begin), out.begin() + static_cast<std::ptrdiff_t>(from),
                       out.end(), byId);
}

}  // namespace

std::int64_t DeadlineWheel::bucketOf(double deadline) {
    // Far enough out (or never) to stay beyond the ring whatever the cursor.
    if (!(deadline < 1e15)) return std::numeric_limits<std::int64_t>::max();
    // At 128 buckets a second, 0.02 s gives 2.56 and lands in bucket 2.
    return static_cast<std::int64_t>(std::floor(deadline / BucketSeconds));
}

void DeadlineWheel::push(const Item& item) {
    if (item.slot >= where_.size()) where_.resize(static_cast<std::size_t>(item.slot) + 1);
    remove(item.slot);  // one item per routine
    ++size_;
    place(item);
}

void DeadlineWheel::place(const Item& item) {
    const std::int64_t bucket = std::max(bucketOf(item.deadline), cursor_);  // past deadlines: the current bucket
    if (bucket - cursor_ >= static_cast<std::int64_t>(BucketCount)) {
        beyond_.push(item);
        where_[item.slot] = {Beyond, 1};
        return;
    }
    // Ring places repeat every 512 buckets, so bucket 515 sits at index 3. The range check above
    // keeps two buckets from sharing a place.
    const auto index = static_cast<std::uint32_t>(bucket) & (BucketCount - 1);
    auto& items = ring_[index].items;
    if (items.empty() || items.back().id < item.id) {
        items.push_back(item);
        where_[item.slot] = {index, static_cast<std::uint32_t>(items.size())};
        return;
    }
    // Started before a routine already here: its place in start order.
    const auto at = std::lower_bound(items.begin(), items.end(), item, byId);
    const auto from = static_cast<std::size_t>(at - items.begin());
    items.insert(at, item);
    // The insert moved the later items up by one, so their positions are written again along with
    // the new item's.
    reindexFrom(index, from);
}

void DeadlineWheel::reindexFrom(std::uint32_t bucket, std::size_t from) {
    const auto& items = ring_[bucket].items;
    for (std::size_t i = from; i < items.size(); ++i) {
        if (items[i].slot != Dropped) where_[items[i].slot] = {bucket, static_cast<std::uint32_t>(i + 1)};
    }
}

void DeadlineWheel::compact(std::uint32_t bucket) {
    Bucket& b = ring_[bucket];
    b.items.erase(std::remove_if(b.items.begin(), b.items.end(), [](const Item& i) { return i.slot == Dropped; }),
                  b.items.end());
    b.dropped = 0;
    reindexFrom(bucket, 0);
}

void DeadlineWheel::remove(std::uint32_t slot) {
    if (slot >= where_.size() || where_[slot].index == 0) return;
    const Where where = where_[slot];
    where_[slot] = {};
    --size_;
    if (where.bucket == Beyond) {
        beyond_.remove(slot);
        return;
    }
    Bucket& b = ring_[where.bucket];
    b.items[where.index - 1].slot = Dropped;
    ++b.dropped;
    if (where.index == b.items.size()) {
        // The last one: drop it and any dropped before it outright.
        while (!b.items.empty() && b.items.back().slot == Dropped) {
            b.items.pop_back();
            --b.dropped;
        }
    } else if (b.dropped >= CompactAfter && 2 * b.dropped >= b.items.size()) {
        // At least 32 items were dropped since the last clearing, which pays for a pass over, say,
        // 64 entries.
        compact(where.bucket);
    }
}

void DeadlineWheel::takeAll(Bucket& bucket, std::vector<Item>& out) {
    for (const Item& item : bucket.items) {
        if (item.slot == Dropped) continue;
        out.push_back(item);
        where_[item.slot] = {};
        --size_;
    }
    bucket.items.clear();
    bucket.dropped = 0;
}

void DeadlineWheel::takeUpTo(std::uint32_t bucket, double limit, std::vector<Item>& out) {
    Bucket& b = ring_[bucket];
    std::size_t kept = 0;
    for (const Item& item : b.items) {
        if (item.slot == Dropped) continue;
        if (item.deadline <= limit) {
            out.push_back(item);
            where_[item.slot] = {};
            --size_;
        } else {
            where_[item.slot] = {bucket, static_cast<std::uint32_t>(kept + 1)};
            // kept never passes the read position, so items slide down in place without
            // overwriting one not yet read.
            b.items[kept++] = item;
        }
    }
    b.items.resize(kept);
    b.dropped = 0;
}

void DeadlineWheel::takeDue(double limit, std::vector<Item>& out) {
    const std::size_t begin = out.size();
    const std::int64_t last = std::max(bucketOf(limit), cursor_);
    // Buckets the clock has passed hold only deadlines before the limit.
    const std::int64_t passed = std::min(last - cursor_, static_cast<std::int64_t>(BucketCount));
    // After a jump of 600 buckets, passed is 512, so each ring bucket is emptied once.
    for (std::int64_t b = 0; b < passed; ++b) {
        const std::size_t from = out.size();
        takeAll(ring(cursor_ + b), out);
        mergeRun(out, begin, from);
    }
    // The cursor moves before the refill, since place measures the ring's span from it.
    cursor_ = last;
    {
        const std::size_t from = out.size();
        takeUpTo(static_cast<std::uint32_t>(cursor_) & (BucketCount - 1), limit, out);
        mergeRun(out, begin, from);
    }
    // Deadlines the ring now spans come in from beyond it.
    const std::size_t from = out.size();
    while (!beyond_.empty() && bucketOf(beyond_.top().deadline) - cursor_ < static_cast<std::int64_t>(BucketCount)) {
        const Item item = beyond_.pop();
        // After a long jump an item may be due straight from the heap. size_ changes only for
        // those, as place just moves an item already counted.
        if (item.deadline <= limit) {
            out.push_back(item);
            where_[item.slot] = {};
            --size_;
        } else {
            place(item);
        }
    }
    // The heap gave these up by deadline, and the merge needs them by id.
    if (out.size() - from > 1) std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), byId);
    mergeRun(out, begin, from);
}

}  // namespace engine
