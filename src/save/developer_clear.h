#pragma once

#include <functional>

namespace save {

// The developer operations that clear the whole preferences store (besides the reset
// tool's resetAll). After any of them every key reads its default, so the next start runs
// the first-run step again.
class DeveloperClear final {
public:
    // The delete tool's plain delete.
    static void deleteAll();
    // The cheat button: clear, "totalcoins" = 3000, the prepared older save in place.
    static void cheatSave();
    // The delete tool's clean-up: clear, restart the store's purchase counters (given by
    // the store), "totalcoins" = 3000, the older save back from its template.
    static void cleanDB(const std::function<void()>& restartStoreCounters = {});
};

}  // namespace save
