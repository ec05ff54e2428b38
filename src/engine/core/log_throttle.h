#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

// Keeps a failing operation that is retried every frame from flooding the log: the first
// failure is logged, then at most one line per interval with the number of repeats since
// the last line, and one line when it works again.
class LogThrottle final {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `what` names the operation in the log lines ("preferences: commit").
    explicit LogThrottle(std::string what, std::chrono::seconds interval = std::chrono::seconds(60),
                         Clock clock = {});

    void failed(const std::string& reason);
    void succeeded();
    bool failing() const { return failing_; }
    // Failures since the operation last worked.
    long long failures() const { return failures_; }

private:
    std::chrono::steady_clock::time_point now() const;

    std::string what_;
    std::chrono::seconds interval_;
    Clock clock_;
    bool failing_ = false;
    long long failures_ = 0;
    long long unreported_ = 0;
    std::chrono::steady_clock::time_point lastLine_{};
};

}  // namespace engine
