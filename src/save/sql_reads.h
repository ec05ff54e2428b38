#pragma once

#include <string>
#include <vector>

namespace save {

class SqlStatement;

// How rows become results. Guarded reads test the first column of the first row before
// reading anything: no row, or NULL there, gives the default. Plain reads step through
// every row with no such test. Single values keep the last row's value.
class SqlReads final {
public:
    // `passOverNull`: a later row holding NULL keeps the value before it (the largest-value
    // and flag reads); otherwise a later NULL reads as 0 like any missing value.
    static int guardedInt(SqlStatement& statement, bool passOverNull = false);
    static std::string guardedText(SqlStatement& statement);
    // Every column of every row as text, one after another; empty when the guard fails.
    static std::vector<std::string> guardedRows(SqlStatement& statement, int columns);

    // A NULL value reads as 0 ("" for texts), so an aggregate over no rows is 0, not an error.
    static int plainInt(SqlStatement& statement);
    static std::string plainText(SqlStatement& statement);
    static std::vector<int> plainIntColumn(SqlStatement& statement);
};

}  // namespace save
