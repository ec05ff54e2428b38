/*
 * Runs a write at once with a few tries and, if it still fails, queues it for later passes. All
 * calls share one State: run adds to the queue, while retryIfDue and flush both go through pass,
 * which drops what succeeds and keeps the rest in order. A write reports failure only by throwing;
 * a normal return counts as stored. No lock guards the state, so the calls belong on one thread.
 */
#include "save/pending_writes.h"

#include <chrono>
#include <deque>
#include <exception>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/log_throttle.h"
#include "save/sql_connection.h"

namespace save {
namespace {

using Clock = std::chrono::steady_clock;

// Tries of a new write, a half second apart, each with the connection's busy timeout.
constexpr int FirstTries = 4;
constexpr auto RetryPause = std::chrono::milliseconds(500);
// A frame's pass waits on a busy file only this long, so play goes on meanwhile.
constexpr int FrameBusyMs = 100;
constexpr auto PassInterval = std::chrono::seconds(1);

struct Kept {
    std::string what;
    // May be called long after run has returned, so it must own whatever it captures.
    std::function<void()> write;
};

struct State {
    std::deque<Kept> kept;
    std::string lastError;
    int failedPasses = 0;
    Clock::time_point nextPass{};
    engine::LogThrottle log{"save: a kept result write"};
};

State& state() {
    static State s;
    return s;
}

bool attempt(const std::function<void()>& write, std::string& r_error) {
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        r_error = e.what();
    } catch (...) {
        r_error = "unknown failure";
    }
    return false;
}

// One pass over the kept writes, oldest first. The writes are independent (a level row
// keeps its best score whatever order results arrive in), so each gets its try.
bool pass() {
    State& s = state();
    std::deque<Kept> still;
    for (Kept& kept : s.kept) {
        std::string error;
        if (attempt(kept.write, error)) {
            engine::Log::info("save: " + kept.what + " stored on a later try");
            continue;
        }
        // Only the first failure of a pass is noted, which makes lastError speak for the oldest
        // write still kept.
        if (still.empty()) s.lastError = kept.what + ": " + error;
        still.push_back(std::move(kept));
    }
    s.kept = std::move(still);
    if (!s.kept.empty()) {
        ++s.failedPasses;
        s.log.failed(s.lastError + " (" + std::to_string(s.kept.size()) + " kept)");
        return false;
    }
    s.failedPasses = 0;
    s.lastError.clear();
    s.log.succeeded();
    return true;
}

}  // namespace

// Blocks the caller through up to three pauses, 1.5 seconds in all, plus the time the tries take.
// A new write is tried even while older ones are queued, so it can be stored before them.
bool PendingWrites::run(const std::string& what, const std::function<void()>& write) {
    State& s = state();
    std::string error;
    for (int tryNumber = 1; tryNumber <= FirstTries; ++tryNumber) {
        if (attempt(write, error)) {
            if (tryNumber > 1) engine::Log::info("save: " + what + " stored on try " + std::to_string(tryNumber));
            return true;
        }
        engine::Log::warning("save: " + what + " failed (try " + std::to_string(tryNumber) + " of " +
                             std::to_string(FirstTries) + "): " + error);
        if (tryNumber < FirstTries) std::this_thread::sleep_for(RetryPause);
    }
    // With older writes queued, lastError already belongs to the oldest and stays.
    if (s.kept.empty()) s.lastError = what + ": " + error;
    engine::Log::error("save: " + what + " is kept in memory and will be tried again: " + error);
    s.kept.push_back({what, write});
    s.nextPass = Clock::now() + PassInterval;
    return false;
}

void PendingWrites::retryIfDue() {
    State& s = state();
    if (s.kept.empty() || Clock::now() < s.nextPass) return;
    const SqlConnection::BusyTimeoutScope shortWaits(FrameBusyMs);
    pass();
    // Counted from the end of the pass, so a slow one is still followed by a full second's pause.
    s.nextPass = Clock::now() + PassInterval;
}

// Ignores nextPass and sets no short timeout, unlike retryIfDue.
bool PendingWrites::flush() {
    if (state().kept.empty()) return true;
    return pass();
}

bool PendingWrites::empty() { return state().kept.empty(); }
std::size_t PendingWrites::count() { return state().kept.size(); }
int PendingWrites::failedPasses() { return state().failedPasses; }
std::string PendingWrites::lastError() { return state().lastError; }

void PendingWrites::clear() {
    State& s = state();
    s.kept.clear();
    s.lastError.clear();
    s.failedPasses = 0;
}

}  // namespace save
