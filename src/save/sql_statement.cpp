/*
 * Wraps one SQLite statement from prepare to finalize. A caller binds first, then steps, and reads
 * columns only while step has returned true. Error codes from prepare, bind and step go through
 * fail, which throws. The connection is held by reference and must outlive the statement.
 */
#include "save/sql_statement.h"

#include <sqlite3.h>

#include <limits>

#include "save/sql_connection.h"
#include "save/sql_error.h"

namespace save {

SqlStatement::SqlStatement(SqlConnection& connection, std::string_view sql)
    : connection_(connection), sql_(sql) {
    const int rc = sqlite3_prepare_v2(connection_.handle(), sql_.c_str(), static_cast<int>(sql_.size()), &stmt_,
                                      nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

SqlStatement::~SqlStatement() {
    if (stmt_ != nullptr) sqlite3_finalize(stmt_);
}

// The message is the connection's latest one, so call this before any other SQLite call on that
// connection.
void SqlStatement::fail(int code) const {
    throw SqlError(connection_.fileName(), sql_, code, sqlite3_errmsg(connection_.handle()));
}

SqlStatement& SqlStatement::bind(int index, int value) {
    const int rc = sqlite3_bind_int(stmt_, index, value);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the viewed text may be gone before the first
// step.
SqlStatement& SqlStatement::bind(int index, std::string_view value) {
    const int rc =
        sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

// After false, stop: another step would start the statement over, and a write would run twice.
bool SqlStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(rc);
}

void SqlStatement::run() {
    while (step()) {
    }
}

bool SqlStatement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

int SqlStatement::intAt(int column) const {
    const int type = sqlite3_column_type(stmt_, column);
    // SQLite would convert quietly, turning NULL into 0 and 2.7 into 2, so the stored type is
    // checked first.
    if (type != SQLITE_INTEGER) {
        const char* kind = type == SQLITE_NULL ? "NULL" : type == SQLITE_FLOAT ? "a real" : type == SQLITE_TEXT ? "text" : "a blob";
        throw SqlError(connection_.fileName(), sql_, 0,
                       "column " + std::to_string(column) + " holds " + kind + ", not an integer");
    }
    const sqlite3_int64 value = sqlite3_column_int64(stmt_, column);
    // 2147483648 throws here instead of wrapping to a negative int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw SqlError(connection_.fileName(), sql_, 0,
                       "column " + std::to_string(column) + " holds " + std::to_string(value) +
                           ", outside 32-bit integers");
    }
    return static_cast<int>(value);
}

std::string SqlStatement::textAt(int column) const {
    // The text is fetched before its byte count, because the fetch may convert the value and
    // change the length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

}  // namespace save
