/*
 * Gives the save tests two direct SQLite helpers, one returning a query's rows as text and one
 * running a statement that changes a file. Each call opens and closes its own connection, and
 * SQLite errors become test failures.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace save_test {

// Reads a saved file straight through SQLite, bypassing the save classes, so tests see
// the stored rows themselves.
inline std::vector<std::vector<std::string>> rows(const std::filesystem::path& file, const std::string& sql) {
    std::vector<std::vector<std::string>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so it has to be closed on
        // this path too.
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return out;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // SQLite returns a null pointer for an SQL NULL, which a std::string cannot be
                // built from.
                row.push_back(text != nullptr ? text : "NULL");
            }
            out.push_back(row);
        }
    }
    // After a failed prepare stmt is still null, and finalizing null does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

inline void exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "") << " in " << sql;
    // The message is allocated by SQLite and must be released with its own function; null is
    // accepted.
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace save_test
