/*
 * Puts file, statement and reason into one message and tells damage from other failures.
 */
#include "save/sql_error.h"

#include <sqlite3.h>

namespace save {

// The base class is initialized first, so the message is built before the strings are moved into
// the members.
SqlError::SqlError(std::string file, std::string statement, int code, const std::string& message)
    : std::runtime_error("save file " + file + ": " + message + " (statement: " + statement + ")"),
      file_(std::move(file)),
      statement_(std::move(statement)),
      code_(code) {}

// Extended codes count too: 267 & 0xff is 11, SQLITE_CORRUPT.
bool SqlError::isDamage() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace save
