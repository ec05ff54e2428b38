/*
 * Works as a two-state switch on failing_: failed() enters the failing state and counts,
 * succeeded() reports the total and resets the counts. A success while nothing is failing costs
 * one test and logs nothing.
 */
#include "engine/core/log_throttle.h"

#include "engine/core/log.h"

namespace engine {

LogThrottle::LogThrottle(std::string what, std::chrono::seconds interval, Clock clock)
    : what_(std::move(what)), interval_(interval), clock_(std::move(clock)) {}

std::chrono::steady_clock::time_point LogThrottle::now() const {
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

void LogThrottle::failed(const std::string& reason) {
    ++failures_;
    const auto at = now();
    if (!failing_) {
        failing_ = true;
        unreported_ = 0;
        lastLine_ = at;
        Log::error(what_ + " failed: " + reason);
        return;
    }
    ++unreported_;
    // With a 60 s interval, failures at 0, 20, 40 and 65 s give a line at 0 and one at 65 saying
    // "3 more times"; a later success reports 4 failures.
    if (at - lastLine_ < interval_) return;
    Log::error(what_ + " failed " + std::to_string(unreported_) + " more time" + (unreported_ == 1 ? "" : "s") +
               " since the last report: " + reason);
    unreported_ = 0;
    lastLine_ = at;
}

void LogThrottle::succeeded() {
    if (!failing_) return;
    Log::info(what_ + " works again after " + std::to_string(failures_) + " failure" + (failures_ == 1 ? "" : "s"));
    failing_ = false;
    failures_ = 0;
    unreported_ = 0;
}

}  // namespace engine
