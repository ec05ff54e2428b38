#include "engine/routine/deadline_wheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::int64_t DeadlineWheel::bucketOf(double deadline) {
    // Far enough out (or never) to stay beyond the ring whatever the cursor.
    if (!(deadline < 1e15)) return std::numeric_limits<std::int64_t>::max();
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
    auto& list = ring(bucket);
    list.push_back(item);
    where_[item.slot] = {static_cast<std::uint32_t>(bucket) & (BucketCount - 1), static_cast<std::uint32_t>(list.size())};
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
    auto& list = ring_[where.bucket];
    const std::size_t index = where.index - 1;
    list[index] = list.back();
    list.pop_back();
    if (index < list.size()) where_[list[index].slot].index = static_cast<std::uint32_t>(index + 1);
}

void DeadlineWheel::take(std::vector<Item>& list, std::size_t index, std::vector<Item>& out) {
    out.push_back(list[index]);
    where_[list[index].slot] = {};
    --size_;
    list[index] = list.back();
    list.pop_back();
    if (index < list.size()) where_[list[index].slot].index = static_cast<std::uint32_t>(index + 1);
}

void DeadlineWheel::takeDue(double limit, std::vector<Item>& out) {
    const std::int64_t last = std::max(bucketOf(limit), cursor_);
    // Buckets the clock has passed hold only deadlines before the limit.
    const std::int64_t passed = std::min(last - cursor_, static_cast<std::int64_t>(BucketCount));
    for (std::int64_t b = 0; b < passed; ++b) {
        auto& list = ring(cursor_ + b);
        for (const Item& item : list) {
            out.push_back(item);
            where_[item.slot] = {};
        }
        size_ -= list.size();
        list.clear();
    }
    cursor_ = last;
    auto& current = ring(cursor_);
    for (std::size_t i = 0; i < current.size();) {
        if (current[i].deadline <= limit) {
            take(current, i, out);
        } else {
            ++i;
        }
    }
    // Deadlines the ring now spans come in from beyond it.
    while (!beyond_.empty() && bucketOf(beyond_.top().deadline) - cursor_ < static_cast<std::int64_t>(BucketCount)) {
        const Item item = beyond_.pop();
        if (item.deadline <= limit) {
            out.push_back(item);
            where_[item.slot] = {};
            --size_;
        } else {
            place(item);
        }
    }
}

}  // namespace engine
