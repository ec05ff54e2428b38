/*
 * Checks how FrameStats ranks its samples, words its summary and drops values that cannot be
 * durations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame_stats.h"

namespace {

TEST(FrameStats, MedianAndNinetyNinthPercentileByNearestRank) {
    app::FrameStats stats;
    EXPECT_DOUBLE_EQ(stats.median(), 0.0);
    for (int i = 100; i >= 1; --i) stats.add(static_cast<double>(i));  // 1..100 ms, out of order
    // Nearest rank picks a real sample: half of 100 is rank 50, so 50, not the averaged 50.5.
    EXPECT_DOUBLE_EQ(stats.median(), 50.0);
    EXPECT_DOUBLE_EQ(stats.percentile(99.0), 99.0);
    EXPECT_DOUBLE_EQ(stats.percentile(100.0), 100.0);
    EXPECT_DOUBLE_EQ(stats.percentile(0.0), 1.0);
    EXPECT_EQ(stats.summary(1280, 720),
              "frame work: median 50.00 ms, 99th percentile 99.00 ms over 100 frames (1280x720)");
}

TEST(FrameStats, IgnoresSamplesThatAreNoTimes) {
    app::FrameStats stats;
    stats.add(std::nan(""));
    stats.add(-1.0);
    stats.add(INFINITY);
    stats.add(4.0);
    EXPECT_EQ(stats.count(), 1u);
    // A NaN percentile gives 0 although a sample is stored.
    EXPECT_DOUBLE_EQ(stats.percentile(std::nan("")), 0.0);
    EXPECT_DOUBLE_EQ(stats.median(), 4.0);
}

}  // namespace
