#pragma once

#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace save {

class SqlConnection;

// One prepared statement with bound parameters, finalized when it goes out of scope.
// Every failure throws SqlError naming the file and the statement text.
class SqlStatement final {
public:
    SqlStatement(SqlConnection& connection, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Parameters are numbered from 1, as SQLite numbers them.
    SqlStatement& bind(int index, int value);
    SqlStatement& bind(int index, std::string_view value);

    // Steps to the next row: true when there is one, false when the statement is done.
    bool step();
    // Steps until done (writes).
    void run();

    bool isNull(int column) const;
    // Reads a 32-bit integer column; a value of another storage class is an error.
    int intAt(int column) const;
    // Reads a column as text (integers in decimal); NULL reads as "".
    std::string textAt(int column) const;

    const std::string& sql() const { return sql_; }

private:
    [[noreturn]] void fail(int code) const;

    SqlConnection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

}  // namespace save
