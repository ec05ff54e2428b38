#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace services {

// A real connectivity check: an HTTP GET of one address on a worker thread, with a time-out.
// A read answers at once from the last answer and, when no probe is in flight, starts the
// next one, so the frame loop never waits for the network. Until the first answer the
// connection counts as absent.
class InternetProbe final {
public:
    static constexpr long kTimeoutSeconds = 5;

    explicit InternetProbe(std::string url, long timeoutSeconds = kTimeoutSeconds);
    ~InternetProbe();
    InternetProbe(const InternetProbe&) = delete;
    InternetProbe& operator=(const InternetProbe&) = delete;

    // The cached answer; starts a probe when none is in flight.
    bool read();
    bool cached() const { return connected_.load(); }
    bool inFlight() const { return inFlight_.load(); }
    int probesStarted() const { return started_.load(); }
    const std::string& url() const { return url_; }

private:
    void run();

    std::string url_;
    long timeoutSeconds_;
    std::atomic<bool> connected_{false};
    std::atomic<bool> inFlight_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<int> started_{0};
    std::mutex threadMutex_;
    std::mutex answerMutex_;
    std::string answer_;        // the last probe's outcome, for the log
    std::string loggedAnswer_;  // main thread only
    std::thread worker_;
};

}  // namespace services
