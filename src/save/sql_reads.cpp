/*
 * Drains a SqlStatement into a number, a text or a flat list. The statement must arrive bound and
 * not yet stepped, since the first step taken here fetches the first row. Unless a guard fails on
 * that row, the methods run the statement to its end.
 */
#include "save/sql_reads.h"

#include "save/sql_statement.h"

namespace save {

// Rows 3, NULL, 5 give 5; rows 3, NULL give 3 with passOverNull and 0 without it. A NULL in the
// first row gives 0 whatever follows.
int SqlReads::guardedInt(SqlStatement& statement, bool passOverNull) {
    if (!statement.step() || statement.isNull(0)) return 0;
    int value = statement.intAt(0);
    while (statement.step()) {
        if (statement.isNull(0)) {
            if (!passOverNull) value = 0;
            continue;
        }
        value = statement.intAt(0);
    }
    return value;
}

std::string SqlReads::guardedText(SqlStatement& statement) {
    if (!statement.step() || statement.isNull(0)) return {};
    std::string value = statement.textAt(0);
    while (statement.step()) value = statement.textAt(0);
    return value;
}

// The guard looks at the first row alone; a later NULL becomes "", so the list length stays a
// multiple of `columns`.
std::vector<std::string> SqlReads::guardedRows(SqlStatement& statement, int columns) {
    std::vector<std::string> values;
    if (!statement.step() || statement.isNull(0)) return values;
    do {
        for (int c = 0; c < columns; ++c) values.push_back(statement.textAt(c));
    } while (statement.step());
    return values;
}

int SqlReads::plainInt(SqlStatement& statement) {
    int value = 0;
    while (statement.step()) value = statement.isNull(0) ? 0 : statement.intAt(0);
    return value;
}

std::string SqlReads::plainText(SqlStatement& statement) {
    std::string value;
    while (statement.step()) value = statement.textAt(0);
    return value;
}

std::vector<int> SqlReads::plainIntColumn(SqlStatement& statement) {
    std::vector<int> values;
    while (statement.step()) values.push_back(statement.isNull(0) ? 0 : statement.intAt(0));
    return values;
}

}  // namespace save
