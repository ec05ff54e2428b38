#pragma once

#include <functional>
#include <string>

namespace save {

// The writes of a level's result, each stored before anything reports it as saved. A
// write first waits out a busy file (each connection's busy timeout, then a bounded retry
// over several seconds, logged); one that still fails is kept in memory, in order, and
// tried again on later frames (`retryIfDue`, about once a second) and at shutdown
// (`flush`). The writes are independent of each other: one kept does not hold back the
// next. Failures of the kept writes are logged once, then summed up once a minute.
class PendingWrites final {
public:
    // Runs `write` now; true when it is stored, false when it was kept for later.
    static bool run(const std::string& what, const std::function<void()>& write);
    // The frame's retry: at most one pass a second, with short waits on a busy file.
    static void retryIfDue();
    // A last pass with the full waits; true when nothing is left unsaved.
    static bool flush();

    static bool empty();
    static std::size_t count();
    // Passes over the kept writes that left something unsaved since the last success.
    static int failedPasses();
    // Why the oldest kept write failed last.
    static std::string lastError();
    // Forgets every kept write (a fresh engine in tests).
    static void clear();
};

}  // namespace save
