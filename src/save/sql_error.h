#pragma once

#include <stdexcept>
#include <string>

namespace save {

// A failed save-file statement: names the file and the statement so the log line that
// the engine writes where it catches it says what went wrong and where.
class SqlError : public std::runtime_error {
public:
    SqlError(std::string file, std::string statement, int code, const std::string& message);

    const std::string& file() const { return file_; }
    const std::string& statement() const { return statement_; }
    // SQLite's result code (primary and extended bits); 0 for our own checks.
    int code() const { return code_; }
    // The file is no database or is corrupt: the only errors a fresh copy can mend.
    bool isDamage() const;

private:
    std::string file_;
    std::string statement_;
    int code_;
};

}  // namespace save
