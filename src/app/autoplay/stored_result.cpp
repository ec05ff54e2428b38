/*
 * Holds back a level's result until storage confirms it, in a fixed order: queued save writes,
 * then the preferences commit, then a read-back of the score. The first step that fails ends the
 * check with its reason. Retries block the calling thread with pauses between them.
 */
#include "app/autoplay/stored_result.h"

#include <chrono>
#include <exception>
#include <thread>

#include "app/autoplay/level_outcome.h"
#include "app/script/script_host.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "save/pending_writes.h"
#include "save/sql_query.h"

namespace app {
namespace {

constexpr int MaxTries = 5;
constexpr auto TryPause = std::chrono::seconds(1);

int storedScore(board::MapMode map, int level) {
    switch (map) {
        case board::MapMode::SpecialEvent: return save::SqlQuery::getScoreSE(level);
        case board::MapMode::Bonus: return save::SqlQuery::getScoreDLC(level);
        case board::MapMode::Main: break;
    }
    return save::SqlQuery::getScore(level);
}

}  // namespace

bool confirmStoredResult(const LevelOutcome& outcome, board::MapMode map, ScriptHost& host, std::string& r_why) {
    // Allows five flushes, each after a frame and followed by a one-second pause on failure; the
    // sixth round gives up with the last error. An empty queue skips the loop.
    for (int tryNumber = 1; !save::PendingWrites::empty(); ++tryNumber) {
        if (tryNumber > MaxTries) {
            r_why = save::PendingWrites::lastError();
            return false;
        }
        host.runFrame();
        if (save::PendingWrites::flush()) break;
        std::this_thread::sleep_for(TryPause);
    }
    // The fifth refused commit returns before pausing, so this loop sleeps four seconds at most.
    for (int tryNumber = 1; !engine::prefs().commit(); ++tryNumber) {
        if (tryNumber >= MaxTries) {
            r_why = "the preferences file refused the level's changes (see the log)";
            return false;
        }
        std::this_thread::sleep_for(TryPause);
    }
    if (!engine::prefs().backedByFile()) {
        r_why = "the preferences are kept in memory only: " + engine::prefs().openFault();
        return false;
    }
    if (!outcome.won()) return true;
    try {
        const int stored = storedScore(map, outcome.level());
        // A higher stored score passes: 5000 satisfies a result of 4210, while 4000 fails.
        if (stored < outcome.score()) {
            r_why = "its row reads back with score " + std::to_string(stored) + ", not " + std::to_string(outcome.score());
            return false;
        }
    } catch (const std::exception& e) {
        r_why = std::string("its row cannot be read back: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace app
