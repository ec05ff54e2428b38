/*
 * Reads and edits the window queue through SaveFile::run on the WindowStack file. The row helpers
 * return one flat list of texts, which allRows and tagMap cut up again. The window_stack functions
 * take the connection text as an argument, and the StackSQL methods pass their own. Only
 * getNextWin uses the preferences, where it keeps its position between calls.
 */
#include "save/stack_sql.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "save/connection_record.h"
#include "save/save_file.h"
#include "save/sql_connection.h"
#include "save/sql_error.h"
#include "save/sql_reads.h"
#include "save/sql_statement.h"
#include "save/window_stack_ops.h"

namespace save {

std::string& StackSQL::conn_db() { return connectionRecordOf<StackSQL>(); }
namespace {

// The order matters: getNextWin finds Available as the last column and the row guard tests Tag as
// the first. kColumnCount must match this list.
constexpr const char* kAllColumns = "Tag, Prioridad, Subprioridad, ONCE, MovePortrait, Lvl, Time, Available";
constexpr int kColumnCount = 8;
constexpr const char* kTemplate = "stackwin.sqlite";
// Each walk step passes over one row or one group; far more than any queue holds.
constexpr int kMaxWalkSteps = 10'000;

template <class F>
void run(std::string& connText, F&& body) {
    SaveFile::run(SaveFileId::WindowStack, connText, body);
}

// from_chars leaves value untouched when no number starts the text, so "" and "abc" give 0, while
// "12x" gives 12.
int intTextOrZero(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<std::string> rowsOf(const std::string& sql, int columns, const std::function<void(SqlStatement&)>& bind) {
    std::vector<std::string> values;
    run(StackSQL::conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, sql);
        if (bind) bind(s);
        values = SqlReads::guardedRows(s, columns);
    });
    return values;
}

std::map<std::string, std::string> tagMap(const char* sql) {
    std::map<std::string, std::string> values;
    run(StackSQL::conn_db(), [&](SqlConnection& c) {
        values.clear();
        SqlStatement s(c, sql);
        const std::vector<std::string> flat = SqlReads::guardedRows(s, 2);
        // Pairs lie side by side: "a", "1", "b", "2" maps a to 1 and b to 2.
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
            if (!values.emplace(flat[i], flat[i + 1]).second) {
                throw SqlError(c.fileName(), s.sql(), 0, "window tag \"" + flat[i] + "\" has two rows");
            }
        }
    });
    return values;
}

std::string textOf(const char* sql, const std::string& tag) {
    std::string value;
    run(StackSQL::conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, sql);
        s.bind(1, tag);
        value = SqlReads::guardedText(s);
    });
    return value;
}

// Only the tag is bound; the new value is part of the statement text. A tag without a row changes
// nothing.
void setText(const char* sql, const std::string& tag) {
    run(StackSQL::conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, sql);
        s.bind(1, tag);
        s.run();
    });
}

}  // namespace

namespace window_stack {

void setAvailable(std::string& r_connText, const std::string& tag, int available) {
    run(r_connText, [&](SqlConnection& c) {
        SqlStatement s(c, "UPDATE WindowStack SET Available = ?1 WHERE Tag = ?2");
        s.bind(1, available).bind(2, tag);
        s.run();
    });
}

int prioridadOf(std::string& r_connText, const std::string& tag) {
    int value = 0;
    run(r_connText, [&](SqlConnection& c) {
        SqlStatement s(c, "SELECT Prioridad FROM WindowStack WHERE Tag = ?1");
        s.bind(1, tag);
        value = SqlReads::guardedInt(s, true);
    });
    return value;
}

int onceOf(std::string& r_connText, const std::string& tag) {
    int value = 0;
    run(r_connText, [&](SqlConnection& c) {
        SqlStatement s(c, "SELECT ONCE FROM WindowStack WHERE Tag = ?1");
        s.bind(1, tag);
        value = SqlReads::guardedInt(s, true);
    });
    return value;
}

// Tag is the guarded column, so a first match with a NULL tag counts as no row.
bool rowExists(std::string& r_connText, int prio, int subprio) {
    bool found = false;
    run(r_connText, [&](SqlConnection& c) {
        SqlStatement s(c, "SELECT Tag FROM WindowStack WHERE Prioridad = ?1 AND Subprioridad = ?2");
        s.bind(1, prio).bind(2, subprio);
        found = !SqlReads::guardedRows(s, 1).empty();
    });
    return found;
}

}  // namespace window_stack

void StackSQL::openConnection() { SaveFile::ensure(SaveFileId::WindowStack); }

void StackSQL::rewriteBD() { SaveFile::replaceIfPresent(SaveFileId::WindowStack, kTemplate); }

void StackSQL::YesAvailable(const std::string& windowTag) { window_stack::setAvailable(conn_db(), windowTag, 1); }
void StackSQL::NoAvailable(const std::string& windowTag) { window_stack::setAvailable(conn_db(), windowTag, 0); }
// '0' marks a window without a gate, so the tag leaves newCheckLvls. A Time gate stays, and with
// it the entry in getTagsWithLvlAndDates.
void StackSQL::QuitLvlReq(const std::string& windowTag) {
    setText("UPDATE WindowStack SET Lvl = '0' WHERE Tag = ?1", windowTag);
}

std::vector<std::string> StackSQL::getValues(const std::string& windowTag) {
    return rowsOf(std::string("SELECT ") + kAllColumns + " FROM WindowStack WHERE Tag = ?1", kColumnCount,
                  [&](SqlStatement& s) { s.bind(1, windowTag); });
}

std::vector<std::vector<std::string>> StackSQL::allRows() {
    const std::vector<std::string> flat =
        rowsOf(std::string("SELECT ") + kAllColumns + " FROM WindowStack ORDER BY rowid", kColumnCount, {});
    std::vector<std::vector<std::string>> rows;
    // Only whole rows are cut: 24 texts give rows starting at 0, 8 and 16.
    for (std::size_t i = 0; i + kColumnCount <= flat.size(); i += kColumnCount) {
        rows.emplace_back(flat.begin() + static_cast<std::ptrdiff_t>(i),
                          flat.begin() + static_cast<std::ptrdiff_t>(i + kColumnCount));
    }
    return rows;
}

// Priority decides before sub-priority and low numbers come first: (1, 3) is chosen over (2, 1).
std::vector<std::string> StackSQL::getWindowInfo() {
    return rowsOf(std::string("SELECT ") + kAllColumns +
                      " FROM WindowStack WHERE Available = 1 ORDER BY Prioridad, Subprioridad LIMIT 1",
                  kColumnCount, {});
}

// The stored pair is the last row visited. From (1, 2) the walk looks at (1, 3): a due row is
// returned, one not due is passed over, and a missing one ends the group, so (2, 1) is next.
// Sub-priorities must therefore run from 1 without gaps, or the rows behind a gap are not reached.
std::vector<std::string> StackSQL::getNextWin() {
    engine::Prefs& store = engine::prefs();
    for (int step = 0; step < kMaxWalkSteps; ++step) {
        int p = store.getInt("PrioridadWin", 0);
        const int s = store.getInt("SubPrioridadWin", 0);
        if (p == 0) p = 1;
        std::vector<std::string> row =
            rowsOf(std::string("SELECT ") + kAllColumns + " FROM WindowStack WHERE Prioridad = ?1 AND Subprioridad = ?2",
                   kColumnCount, [&](SqlStatement& st) { st.bind(1, p).bind(2, s + 1); });
        if (!row.empty()) {
            // Saved before the Available test: otherwise a row that is not due would be read again
            // on each turn until the step limit.
            store.setInt("PrioridadWin", p);
            store.setInt("SubPrioridadWin", s + 1);
            if (intTextOrZero(row[kColumnCount - 1]) == 1) {
                // Rows sharing one position come back together; the first is kept, the one whose
                // Available was tested.
                row.resize(kColumnCount);
                return row;
            }
            continue;
        }
        // An empty group below the highest costs one turn: with groups 1 and 3, (2, 1) is missing
        // and the walk goes on to group 3.
        if (getMaxPrioridad() >= p + 1) {
            store.setInt("PrioridadWin", p + 1);
            store.setInt("SubPrioridadWin", 0);
            continue;
        }
        // Past the last group the position is cleared, so the empty result ends this walk and the
        // next call starts at (1, 1).
        store.setInt("PrioridadWin", 0);
        store.setInt("SubPrioridadWin", 0);
        store.setInt("OldPrioridadWin", 0);
        return {};
    }
    engine::Log::error("StackSQL: the window walk passed " + std::to_string(kMaxWalkSteps) +
                       " rows without an end; starting again from group 1");
    store.setInt("PrioridadWin", 0);
    store.setInt("SubPrioridadWin", 0);
    store.setInt("OldPrioridadWin", 0);
    return {};
}

// MAX over an empty table is NULL and reads as 0, which lets getNextWin end.
int StackSQL::getMaxPrioridad() {
    int value = 0;
    run(conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, "SELECT MAX(Prioridad) FROM WindowStack");
        value = SqlReads::guardedInt(s, true);
    });
    return value;
}

int StackSQL::getPrioridad(const std::string& nameTag) { return window_stack::prioridadOf(conn_db(), nameTag); }
int StackSQL::getOnce(const std::string& nameTag) { return window_stack::onceOf(conn_db(), nameTag); }
// Pass the position of the current row: confirmNext(1, 2) looks for (1, 3). Available is not
// checked, so true does not mean that the window is due.
bool StackSQL::confirmNext(int prio, int subprio) { return window_stack::rowExists(conn_db(), prio, subprio + 1); }

std::vector<std::string> StackSQL::checkDate(int prio, int subprio) {
    return rowsOf("SELECT Tag, Time FROM WindowStack WHERE Prioridad = ?1 AND Subprioridad = ?2", 2,
                  [&](SqlStatement& s) { s.bind(1, prio).bind(2, subprio); });
}

std::vector<std::string> StackSQL::checkLvls(int prio, int subprio) {
    return rowsOf("SELECT Tag, Lvl FROM WindowStack WHERE Prioridad = ?1 AND Subprioridad = ?2", 2,
                  [&](SqlStatement& s) { s.bind(1, prio).bind(2, subprio); });
}

// A NULL Lvl fails the <> test and is left out, just like '0'.
std::map<std::string, std::string> StackSQL::newCheckLvls() {
    return tagMap("SELECT Tag, Lvl FROM WindowStack WHERE Lvl <> '0'");
}

std::map<std::string, std::string> StackSQL::newCheckDates() {
    return tagMap("SELECT Tag, Time FROM WindowStack WHERE Time <> '0'");
}

// A window with both gates is listed once.
std::vector<std::string> StackSQL::getTagsWithLvlAndDates() {
    return rowsOf("SELECT Tag FROM WindowStack WHERE Lvl <> '0' OR Time <> '0' ORDER BY rowid", 1, {});
}

// A tag without a row gives "", a window without a level gate "0".
std::string StackSQL::getLevels(const std::string& tagName) {
    return textOf("SELECT Lvl FROM WindowStack WHERE Tag = ?1", tagName);
}

std::string StackSQL::getDates(const std::string& tagName) {
    return textOf("SELECT Time FROM WindowStack WHERE Tag = ?1", tagName);
}

}  // namespace save
