#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log_throttle.h"
#include "support/engine_fixture.h"

namespace {

using std::chrono::seconds;

TEST(LogThrottle, AFailureEveryFrameIsLoggedOnceThenOnceAMinuteThenOnRecovery) {
    testing_support::LogCapture log;
    auto now = std::chrono::steady_clock::time_point{} + seconds(1000);
    engine::LogThrottle throttle("preferences: commit", seconds(60), [&] { return now; });
    for (int frame = 0; frame < 3600; ++frame) {  // a minute at 60 frames a second
        throttle.failed("database is locked");
        now += std::chrono::milliseconds(16);
    }
    EXPECT_EQ(log.count("preferences: commit failed"), 1);
    EXPECT_TRUE(log.contains("preferences: commit failed: database is locked"));
    now += seconds(5);  // past the minute since the first line
    throttle.failed("database is locked");
    EXPECT_EQ(log.count("preferences: commit failed"), 2);
    EXPECT_TRUE(log.contains("failed 3600 more times since the last report"));
    throttle.succeeded();
    throttle.succeeded();
    EXPECT_EQ(log.count("works again after 3601 failures"), 1);
    EXPECT_FALSE(throttle.failing());
    throttle.failed("disk I/O error");  // a new run of failures starts with its own line
    EXPECT_TRUE(log.contains("preferences: commit failed: disk I/O error"));
}

}  // namespace
