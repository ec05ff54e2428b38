/*
 * Goes through the save files one by one and settles whether each can be used. For each file, run
 * calls ensure and then examine, which compares the save with the schema of its template and
 * returns a verdict. Sound moves on to the next file, Busy waits and looks again, Damaged moves
 * the file aside once so that the next ensure copies the template, and anything else ends the
 * check. The connection of examine is closed when it returns, before run renames the file.
 */
#include "save/save_folder_check.h"

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "save/save_file.h"

namespace save {
namespace {

// Damaged is the one verdict that leads to a replacement, so it must be given only where a fresh
// template copy is the remedy.
enum class Verdict { Sound, Busy, Damaged, Failed };

// A new SaveFileId has to be added here too, or the start-up check passes it by.
constexpr SaveFileId kFiles[] = {SaveFileId::Main, SaveFileId::SpecialEvent, SaveFileId::Bonus,
                                 SaveFileId::WindowStack, SaveFileId::Legacy};
constexpr int BusyTimeoutMs = 1000;
// Eight retries make nine looks at a file. The pauses add up to 2 s, and if each look gives up
// after one full busy timeout, another 9 s, so a held file delays the start by about 11 s.
constexpr int BusyRetries = 8;  // a quarter of a second apart, on top of each busy timeout

using Schema = std::map<std::string, std::set<std::string>>;  // table -> columns

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
Verdict classify(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Verdict::Busy;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return Verdict::Damaged;
        default: return Verdict::Failed;
    }
}

struct Db {
    sqlite3* handle = nullptr;
    ~Db() {
        // SQLite usually hands out a handle even when opening fails, so it has to be closed in
        // that case as well.
        if (handle != nullptr) sqlite3_close_v2(handle);
    }
};

struct Stmt {
    sqlite3_stmt* handle = nullptr;
    ~Stmt() {
        if (handle != nullptr) sqlite3_finalize(handle);
    }
};

// Runs a query of one text column; false with the code and message when it fails.
bool textColumn(sqlite3* db, const std::string& sql, std::vector<std::string>& r_values, int& r_code,
                std::string& r_message) {
    Stmt s;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s.handle, nullptr);
    // One code runs through both prepare and step: a failed prepare skips the loop, a row
    // continues it, and SQLITE_DONE is the one ending that counts as success. Rows read before a
    // failure stay in r_values.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(s.handle)) != SQLITE_ROW) break;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.handle, 0));
        r_values.emplace_back(text != nullptr ? text : "");
    }
    if (rc == SQLITE_DONE) return true;
    // Code and message are taken right after the failing call, since later calls on the connection
    // can change them.
    r_code = sqlite3_extended_errcode(db);
    r_message = sqlite3_errmsg(db);
    return false;
}

bool readSchema(sqlite3* db, Schema& r_schema, int& r_code, std::string& r_message) {
    std::vector<std::string> tables;
    if (!textColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", tables,
                    r_code, r_message)) {
        return false;
    }
    for (const std::string& table : tables) {
        std::vector<std::string> columns;
        std::string quoted;
        // Quotes are doubled because the name goes into an SQL string literal: a table called a'b
        // is written as 'a''b'. The name comes from the file itself, which may not be the game's.
        for (char c : table) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        if (!textColumn(db, "SELECT name FROM pragma_table_info('" + quoted + "')", columns, r_code, r_message)) {
            return false;
        }
        r_schema[table] = std::set<std::string>(columns.begin(), columns.end());
    }
    return true;
}

// The tables and columns of a template, read once.
const Schema* templateSchema(SaveFileId id, std::string& r_reason) {
    // The returned pointers stay valid as more templates are added, because a std::map does not
    // move its elements. A failed read is not stored, so the next call tries again.
    static std::map<SaveFileId, Schema> cache;
    if (auto it = cache.find(id); it != cache.end()) return &it->second;
    Db db;
    const std::string path = SaveFile::templatePath(SaveFile::fileName(id)).string();
    if (sqlite3_open_v2(path.c_str(), &db.handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        r_reason = "its template " + path + " cannot be read";
        return nullptr;
    }
    Schema schema;
    int code = 0;
    std::string message;
    if (!readSchema(db.handle, schema, code, message)) {
        r_reason = "its template " + path + " cannot be read (" + message + ")";
        return nullptr;
    }
    return &cache.emplace(id, std::move(schema)).first->second;
}

Verdict examine(SaveFileId id, std::string& r_reason) {
    const std::string path = SaveFile::savedPath(id).string();
    // Read first, so that an unreadable template gives Failed and not Damaged; the player's file
    // is then left where it is.
    const Schema* expected = templateSchema(id, r_reason);
    if (expected == nullptr) return Verdict::Failed;
    Db db;
    int rc = sqlite3_open_v2(path.c_str(), &db.handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        r_reason = db.handle != nullptr ? sqlite3_errmsg(db.handle) : "out of memory";
        return classify(rc);
    }
    sqlite3_extended_result_codes(db.handle, 1);
    sqlite3_busy_timeout(db.handle, BusyTimeoutMs);
    std::vector<std::string> check;
    int code = 0;
    std::string message;
    // Opening does not yet read the file header, so a file that is no database usually passes the
    // open above and fails here. A sound database answers with the single row "ok"; otherwise the
    // first row describes a problem.
    if (!textColumn(db.handle, "PRAGMA quick_check", check, code, message)) {
        r_reason = message;
        return classify(code);
    }
    if (check.empty() || check.front() != "ok") {
        r_reason = "it fails its integrity check: " + (check.empty() ? std::string("no answer") : check.front());
        return Verdict::Damaged;
    }
    Schema found;
    if (!readSchema(db.handle, found, code, message)) {
        r_reason = message;
        return classify(code);
    }
    // Only what the template has is required; extra tables or columns in the save are accepted.
    for (const auto& [table, columns] : *expected) {
        auto it = found.find(table);
        if (it == found.end()) {
            r_reason = "its tables are not the game's (no " + table + " table)";
            return Verdict::Damaged;
        }
        for (const std::string& column : columns) {
            if (it->second.count(column) == 0) {
                r_reason = "its tables are not the game's (" + table + " has no " + column + " column)";
                return Verdict::Damaged;
            }
        }
    }
    // A level's result is one row that later wins improve: that needs the unique number.
    if (expected->count("Level") != 0) {
        // The statement is prepared but not stepped, so no row is written. SQLite rejects an ON
        // CONFLICT target without a matching unique constraint already at this point, and the
        // upsert in SqlQuery depends on that constraint.
        Stmt upsert;
        rc = sqlite3_prepare_v2(db.handle,
                                "INSERT INTO Level (Number, Stars, Status, World, Score) VALUES (0, 0, 0, 0, 0) "
                                "ON CONFLICT (Number) DO NOTHING",
                                -1, &upsert.handle, nullptr);
        if (rc != SQLITE_OK) {
            // A lock can also make the prepare fail. It is sorted out first, or a good file in use
            // elsewhere would be reported as Damaged and moved aside.
            if (classify(sqlite3_extended_errcode(db.handle)) == Verdict::Busy) {
                r_reason = sqlite3_errmsg(db.handle);
                return Verdict::Busy;
            }
            r_reason = "its tables are not the game's (Level has no unique Number)";
            return Verdict::Damaged;
        }
    }
    return Verdict::Sound;
}

}  // namespace

bool SaveFolderCheck::run(std::string& r_reason) {
    for (const SaveFileId id : kFiles) {
        const std::string name = SaveFile::fileName(id);
        bool replaced = false;
        // The attempts count every look, while `replaced` allows one replacement per file. Busy,
        // then Damaged, then Sound takes three looks and one fresh copy; a second Damaged ends the
        // check with "cannot be used".
        for (int attempt = 0;; ++attempt) {
            if (!SaveFile::ensure(id)) {
                r_reason = name + " cannot be made from its template (see the log)";
                return false;
            }
            std::string why;
            const Verdict verdict = examine(id, why);
            if (verdict == Verdict::Sound) break;
            if (verdict == Verdict::Busy && attempt < BusyRetries) {
                // Logged on the first look only, so that a long wait does not fill the log.
                if (attempt == 0) engine::Log::warning("save: " + name + " is in use by another program (" + why + "); waiting for it");
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                continue;
            }
            if (verdict == Verdict::Damaged && !replaced) {
                replaced = true;
                if (SaveFile::moveAside(id, why).empty()) {
                    r_reason = name + " is damaged (" + why + ") and cannot be moved aside";
                    return false;
                }
                continue;
            }
            r_reason = name + (verdict == Verdict::Busy ? " stays in use by another program (" + why + ")"
                                                         : " cannot be used (" + why + ")");
            return false;
        }
    }
    return true;
}

}  // namespace save
