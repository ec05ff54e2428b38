#include "save/version_db.h"

#include "engine/core/log.h"
#include "save/pref_keys.h"
#include "save/sqlite_queries_class.h"

namespace save {

void VersionDB::start() {
    const int marker = keys::firsttimeingame.get();
    if (marker == 0 || marker == 1) {
        // Only a replaced save counts as done; otherwise the next start tries again.
        if (SQLiteQueriesClass::DeleteBD()) {
            keys::firsttimeingame.set(2);
        } else {
            engine::Log::error("VersionDB: the older save could not be reset; trying again at the next start");
        }
    }
    if (SQLiteQueriesClass::getVersion().empty()) SQLiteQueriesClass::insertaVersion(version);
}

}  // namespace save
