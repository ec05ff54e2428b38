/*
 * Keeps preferences in a map in memory and mirrors them to one SQLite table. The constructor
 * opens, checks and loads the file, retrying while it is busy and moving it aside when it is
 * damaged; if that fails, db_ stays null and the map alone serves the run. Setters and deletes
 * change the map at once and note the key in dirty_, or set clearAll_, so reads do not touch the
 * file. commit() turns those notes into one transaction and drops them once it has succeeded.
 */
#include "engine/prefs/prefs.h"

#include <sqlite3.h>

#include <system_error>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/no_engine.h"
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

// These numbers are stored in the kind column, so changing one makes load() misread existing
// stores.
enum Kind { KindInt = 0, KindFloat = 1, KindText = 2 };

// Finalizes a statement on every path out.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() {
        if (stmt != nullptr) sqlite3_finalize(stmt);
    }
};

// How long a statement waits on a file another program holds: opening the store, a
// frame's commit (kept short so play goes on), and the last commit before closing.
constexpr int OpenBusyMs = 1000;
constexpr int FrameBusyMs = 100;
constexpr int ClosingBusyMs = 5000;
// Further tries, a quarter of a second apart, while the file stays busy at start-up.
constexpr int BusyRetries = 8;

// Gives eight date digits, a dash and six time digits: 15 characters without colons, which suits
// file names.
std::string timestampForFileName() {
    const DateTime now = WallClock::now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return buffer;
}

}  // namespace

// Only what SQLite calls damage may move the player's file aside; a busy or locked file is
// someone else's moment, and anything else is not mended by a fresh store.
Prefs::Opened Prefs::classify(int code) {
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_BUSY_SNAPSHOT, 517, becomes 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Opened::Busy;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return Opened::Damaged;
        default: return Opened::Failed;
    }
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    std::string reason;
    Opened outcome = openAndLoad(reason);
    // The first try is above, so a file that stays busy is tried nine times, with two seconds of
    // sleep in total besides the waits inside SQLite.
    for (int attempt = 1; outcome == Opened::Busy && attempt <= BusyRetries; ++attempt) {
        if (attempt == 1) {
            Log::warning("preferences: " + file_.string() + " is in use by another program (" + reason +
                         "); waiting for it");
        }
        close();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        outcome = openAndLoad(reason);
    }
    // Damage is mended once. If the file could not be moved, the second open finds the same damage
    // and the run falls through to memory only.
    if (outcome == Opened::Damaged) {
        moveAside(reason);
        outcome = openAndLoad(reason);
    }
    if (outcome != Opened::Ready) {
        openFault_ = reason;
        Log::error("preferences: cannot use " + file_.string() + " (" + reason +
                   "); the file is left as it is and this run keeps its preferences in memory only");
        // load() may have stopped partway, so the rows it did read are dropped too. The null db_
        // is what backedByFile() and commit() go by afterwards.
        close();
        values_.clear();
    }
}

Prefs::~Prefs() {
    if (db_ != nullptr) {
        // The last commit may wait longer than a frame's.
        sqlite3_busy_timeout(db_, ClosingBusyMs);
        commit();
    }
    close();
}

// Runs SQL whose result rows are not needed. With r_error the message goes to the caller and
// nothing is logged here; without it the failure is logged.
bool Prefs::exec(const char* sql, std::string* r_error) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free() releases the text.
        const std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        if (r_error != nullptr) {
            *r_error = message;
        } else {
            Log::error("preferences: " + message + " in " + sql);
        }
        return false;
    }
    return true;
}

Prefs::Opened Prefs::openAndLoad(std::string& r_reason) {
    close();
    std::error_code ec;
    // A failure here is not checked, because the open below then fails and gives the reason.
    std::filesystem::create_directories(file_.parent_path(), ec);
    const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it holds the message.
        // The handle stays in db_ until close() releases it.
        r_reason = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        return classify(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, OpenBusyMs);
    // Nothing is written (not even the switch to WAL, which changes the header) until the
    // file is known to be a sound store of ours, so a file moved aside is the file as found.
    if (const Opened checked = checkBeforeWriting(r_reason); checked != Opened::Ready) return checked;
    // The order matters: the journal mode is set before the table is created. In WAL mode,
    // synchronous=NORMAL skips the disk sync on most commits; a power cut may lose the latest ones
    // but leaves the database consistent.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"}) {
        if (!exec(sql, &r_reason)) return classify(sqlite3_extended_errcode(db_));
    }
    const Opened loaded = load(r_reason);
    // The long wait covers the checks and the load; from here on a commit may hold up a frame only
    // briefly.
    if (loaded == Opened::Ready) sqlite3_busy_timeout(db_, FrameBusyMs);
    return loaded;
}

Prefs::Opened Prefs::checkBeforeWriting(std::string& r_reason) {
    {
        // SQLite reads the file when it is first queried, not when it is opened, so a file that is
        // no database, or is locked, tends to show up here. The inner scope finalizes this
        // statement before the next query.
        Statement check;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) {
            r_reason = sqlite3_errmsg(db_);
            return classify(rc == SQLITE_OK ? SQLITE_ERROR : sqlite3_extended_errcode(db_));
        }
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (result == nullptr || std::string(result) != "ok") {
            r_reason = std::string("it fails its integrity check: ") + (result != nullptr ? result : "no answer");
            return Opened::Damaged;
        }
    }
    // A store of ours holds the prefs table with its three columns, or nothing yet.
    Statement tables;
    int rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables.stmt, nullptr);
    bool other = false;
    bool ours = false;
    // A failed prepare skips the loop and a failed step leaves it, so both reach the SQLITE_DONE
    // test below. Just a full read of the list passes it.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(tables.stmt)) != SQLITE_ROW) break;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.stmt, 0));
        (name != nullptr && std::string(name) == "prefs" ? ours : other) = true;
    }
    if (rc != SQLITE_DONE) {
        r_reason = sqlite3_errmsg(db_);
        return classify(sqlite3_extended_errcode(db_));
    }
    // A prefs table is enough to go on to the column check, even with other tables beside it. A
    // new, empty file has neither and passes as Ready, to get its table in openAndLoad().
    if (ours) {
        Statement columns;
        std::set<std::string> names;
        rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs')", -1, &columns.stmt, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(columns.stmt)) != SQLITE_ROW) break;
            if (const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.stmt, 0))) names.insert(name);
        }
        if (rc != SQLITE_DONE) {
            r_reason = sqlite3_errmsg(db_);
            return classify(sqlite3_extended_errcode(db_));
        }
        if (!names.count("key") || !names.count("kind") || !names.count("value")) {
            r_reason = "its prefs table is not the game's (it lacks the key, kind or value column)";
            return Opened::Damaged;
        }
    } else if (other) {
        r_reason = "it holds tables of another program and no prefs table";
        return Opened::Damaged;
    }
    return Opened::Ready;
}

Prefs::Opened Prefs::load(std::string& r_reason) {
    Statement select;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select.stmt, nullptr) != SQLITE_OK) {
        r_reason = sqlite3_errmsg(db_);
        return classify(sqlite3_extended_errcode(db_));
    }
    // Cleared so that a repeated load starts from nothing.
    values_.clear();
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        if (key == nullptr) continue;
        // The kind column picks the C++ type, since the value column is declared without one. A
        // row of unknown kind is left out of the map but stays in the file until its key is
        // written or deleted, or the store is cleared.
        switch (sqlite3_column_int(select.stmt, 1)) {
            case KindInt: values_[key] = sqlite3_column_int(select.stmt, 2); break;
            case KindFloat: values_[key] = static_cast<float>(sqlite3_column_double(select.stmt, 2)); break;
            case KindText: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
                values_[key] = std::string(text != nullptr ? text : "");
                break;
            }
            default: Log::warning(std::string("preferences: key \"") + key + "\" has an unknown kind; ignored");
        }
    }
    // The loop also ends on an error, so a partial read must not pass for a complete one.
    if (rc != SQLITE_DONE) {
        r_reason = sqlite3_errmsg(db_);
        return classify(sqlite3_extended_errcode(db_));
    }
    return Opened::Ready;
}

// sqlite3_close() refuses while statements are still open. The methods here keep theirs in local
// Statement objects, which are finalized before close() runs.
void Prefs::close() {
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

void Prefs::moveAside(const std::string& reason) {
    // The handle is released first, so the file is not renamed while this store has it open.
    close();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::filesystem::path target = file_;
    target += ".damaged-" + timestampForFileName();
    // The stamp counts whole seconds, so a second damaged file within the same second gets -1,
    // then -2, up to -99.
    for (int n = 1; std::filesystem::exists(target, ec) && n < 100; ++n) {
        target = file_;
        target += ".damaged-" + timestampForFileName() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    // SQLite finds these side files by the database's name. They move along so that the old log
    // stays with its database and is not picked up by the new store.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        // Kept apart from ec, which must still hold the result of the main rename for the report
        // below.
        std::error_code ignored;
        if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideTarget, ignored);
    }
    if (ec) {
        Log::error("preferences file " + file_.string() + " is damaged (" + reason + ") and could not be moved aside: " +
                   ec.message());
        return;
    }
    Log::error("preferences file " + file_.string() + " is damaged (" + reason + "); moved aside to " +
               target.string() + ", starting with an empty store");
}

int Prefs::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null for another kind, so nothing is converted: after setInt("a", 3),
    // getFloat("a", 1.5f) returns 1.5.
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string Prefs::getString(std::string_view key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

void Prefs::setInt(const std::string& key, int value) {
    values_[key] = value;
    // Only the key is noted; commit() looks up the value then. Ten sets of one key in a frame
    // become one write of the last value.
    dirty_.insert(key);
}

void Prefs::setFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_.insert(key);
}

void Prefs::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_.insert(key);
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::deleteKey(const std::string& key) {
    // A key missing from the map is still noted, as its row may be in the file, for instance one
    // of unknown kind. With clearAll_ pending that is needless, because the whole table is emptied
    // first.
    if (values_.erase(key) > 0 || !clearAll_) dirty_.insert(key);
}

void Prefs::deleteAll() {
    values_.clear();
    // Earlier changes are overtaken by the clearing. After set a, deleteAll, set b, the commit
    // empties the table and writes b alone.
    dirty_.clear();
    clearAll_ = true;
}

bool Prefs::commitIfDue() {
    if (!hasPendingChanges()) return true;
    // The pause applies here and not in commit(), so a direct commit() tries at once. False means
    // changes are still pending.
    if (commitLog_.failing() && std::chrono::steady_clock::now() < nextTry_) return false;
    return commit();
}

bool Prefs::commit() {
    if (!hasPendingChanges()) return true;
    if (db_ == nullptr) {
        // Without a file there is nothing to write later, so the notes are dropped while the
        // values stay readable. The result is true for a store meant to be in memory and false for
        // one that fell back to it.
        dirty_.clear();
        clearAll_ = false;
        return file_.empty();
    }
    auto failed = [this](const std::string& reason) {
        commitLog_.failed(reason);
        nextTry_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        return false;
    };
    std::string error;
    // IMMEDIATE takes the write lock now, so a busy file is noticed before any row is touched. On
    // failure no transaction is open, so no rollback is needed.
    if (!exec("BEGIN IMMEDIATE", &error)) return failed(error);
    bool ok = true;
    // This must come before the key writes, which hold what was set after deleteAll().
    if (clearAll_) ok = exec("DELETE FROM prefs", &error);
    Statement upsert;
    Statement remove;
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                            &upsert.stmt, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove.stmt, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        auto value = values_.find(key);
        // A noted key that is no longer in the map was deleted.
        sqlite3_stmt* stmt = value == values_.end() ? remove.stmt : upsert.stmt;
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value != values_.end()) {
            std::visit(
                [stmt](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>) {
                        sqlite3_bind_int(stmt, 2, KindInt);
                        sqlite3_bind_int(stmt, 3, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        sqlite3_bind_int(stmt, 2, KindFloat);
                        // A finite float fits a double exactly, so the cast back in load()
                        // restores the same value.
                        sqlite3_bind_double(stmt, 3, static_cast<double>(v));
                    } else {
                        sqlite3_bind_int(stmt, 2, KindText);
                        sqlite3_bind_text(stmt, 3, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                    }
                },
                value->second);
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok || !exec("COMMIT", &error)) {
        // Read before the rollback, which would replace SQLite's last message.
        if (!ok) error = sqlite3_errmsg(db_);
        std::string ignored;
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then be
        // refused. Passing a string keeps exec() from logging a second line.
        exec("ROLLBACK", &ignored);
        return failed(error);
    }
    commitLog_.succeeded();
    dirty_.clear();
    clearAll_ = false;
    return true;
}

Prefs& prefs() {
    if (Engine* e = Engine::instance()) return e->prefs();
    return noEngineSpare<Prefs>();  // memory only
}

}  // namespace engine
