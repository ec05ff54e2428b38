// The timer wheel hands out what is due in start order, whatever order the waits were
// armed in, and drops stopped routines' items.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/routine/deadline_wheel.h"

namespace {

using engine::DeadlineWheel;

struct Arm {
    double deadline;
    std::uint64_t id;  // start order; the slot is id % 1000
};

std::vector<std::uint64_t> idsOf(const std::vector<DeadlineWheel::Item>& items) {
    std::vector<std::uint64_t> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

TEST(DeadlineWheelTest, DueItemsLeaveInStartOrderAndStoppedOnesNever) {
    struct Case {
        const char* name;
        std::vector<Arm> arms;
        std::vector<std::uint64_t> stopped;
        double limit;
        std::vector<std::uint64_t> due;
        std::size_t left;
    };
    const Case cases[] = {
        {"one bucket, armed against start order", {{0.5, 3}, {0.5, 1}, {0.5, 2}}, {}, 0.5, {1, 2, 3}, 0},
        {"several buckets", {{0.9, 1}, {0.1, 4}, {0.5, 2}, {0.3, 3}}, {}, 1.0, {1, 2, 3, 4}, 0},
        {"only what is due", {{0.9, 1}, {0.1, 4}, {0.5, 2}, {0.3, 3}}, {}, 0.4, {3, 4}, 2},
        {"part of the current bucket", {{0.501, 2}, {0.5, 3}, {0.502, 1}}, {}, 0.5015, {2, 3}, 1},
        {"beyond the wheel", {{9.0, 1}, {6.0, 2}, {0.2, 3}, {30.0, 4}}, {}, 9.5, {1, 2, 3}, 1},
        {"stopped in the middle and at the end", {{0.5, 1}, {0.5, 2}, {0.5, 3}, {0.5, 4}}, {2, 4}, 0.5, {1, 3}, 0},
        {"re-armed later", {{0.2, 1}, {0.2, 2}, {0.8, 1}}, {}, 0.5, {2}, 1},
        {"never", {{std::numeric_limits<double>::infinity(), 1}, {0.1, 2}}, {}, 1e9, {2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeadlineWheel wheel;
        for (const Arm& a : c.arms) wheel.push({a.deadline, a.id, static_cast<std::uint32_t>(a.id % 1000)});
        for (std::uint64_t id : c.stopped) wheel.remove(static_cast<std::uint32_t>(id % 1000));
        std::vector<DeadlineWheel::Item> out;
        wheel.takeDue(c.limit, out);
        EXPECT_EQ(idsOf(out), c.due);
        EXPECT_EQ(wheel.size(), c.left);
    }
}

// Many items in one bucket, most of them stopped (the bucket is compacted on the way),
// then more armed and stopped: the rest still leave exactly once, in start order.
TEST(DeadlineWheelTest, ABucketThinnedOutByManyStopsKeepsTrackOfTheRest) {
    DeadlineWheel wheel;
    constexpr std::uint64_t Count = 300;
    for (std::uint64_t id = Count; id >= 1; --id) wheel.push({1.0, id, static_cast<std::uint32_t>(id)});
    std::vector<std::uint64_t> expected;
    for (std::uint64_t id = 1; id <= Count; ++id) {
        if (id % 3 != 0) {
            wheel.remove(static_cast<std::uint32_t>(id));
        } else if (id % 2 == 0) {
            wheel.push({1.0, id, static_cast<std::uint32_t>(id)});  // armed anew, the same instant
        }
    }
    for (std::uint64_t id = 3; id <= Count; id += 3) {
        if (id % 9 == 0) {
            wheel.remove(static_cast<std::uint32_t>(id));
        } else {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(wheel.size(), expected.size());
    std::vector<DeadlineWheel::Item> out;
    wheel.takeDue(0.99, out);
    EXPECT_TRUE(out.empty());
    wheel.takeDue(1.0, out);
    EXPECT_EQ(idsOf(out), expected);
    EXPECT_EQ(wheel.size(), 0u);
    out.clear();
    wheel.takeDue(100.0, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
