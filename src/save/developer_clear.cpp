/*
 * Wipes all preferences, then in two of the operations sets the coins and calls
 * SQLiteQueriesClass; the wipe must come first, or it would take the new coins with it.
 */
#include "save/developer_clear.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "save/pref_keys.h"
#include "save/sqlite_queries_class.h"

namespace save {

void DeveloperClear::deleteAll() { engine::prefs().deleteAll(); }

void DeveloperClear::cheatSave() {
    engine::prefs().deleteAll();
    keys::totalcoins.set(3000);
    SQLiteQueriesClass::DeleteBD2();
}

void DeveloperClear::cleanDB(const std::function<void()>& restartStoreCounters) {
    engine::prefs().deleteAll();
    if (restartStoreCounters) restartStoreCounters();
    keys::totalcoins.set(3000);
    SQLiteQueriesClass::DeleteBD();
}

}  // namespace save
