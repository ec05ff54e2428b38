/*
 * Runs the statements of the older save, mostly through helpers that differ in what they bring
 * back: intOf and intOfName a number, write nothing. Each hands a body to SaveFile::run for the
 * Legacy file, and results leave that body through captured variables. Methods called one after
 * another are separate runs, not one unit of work.
 */
#include "save/sqlite_queries_class.h"

#include "save/connection_record.h"
#include "save/save_file.h"
#include "save/sql_connection.h"
#include "save/sql_error.h"
#include "save/sql_reads.h"
#include "save/sql_statement.h"

namespace save {

std::string& SQLiteQueriesClass::conn_db() { return connectionRecordOf<SQLiteQueriesClass>(); }
namespace {

constexpr SaveFileId kFile = SaveFileId::Legacy;
// The user text of the rows this class writes on its own.
constexpr const char* kFixedUser = "user";

template <class F>
void run(F&& body) {
    SaveFile::run(kFile, SQLiteQueriesClass::conn_db(), body);
}

// An empty `bind` tests false, so a statement without parameters can omit it. When several rows
// match, the last one stepped counts. A missing row and a stored 0 look the same to the caller.
int intOf(const char* sql, const std::function<void(SqlStatement&)>& bind = {}) {
    int value = 0;
    run([&](SqlConnection& c) {
        SqlStatement s(c, sql);
        if (bind) bind(s);
        value = SqlReads::plainInt(s);
    });
    return value;
}

int intOfName(const char* sql, const std::string& name) {
    return intOf(sql, [&](SqlStatement& s) { s.bind(1, name); });
}

// The number of changed rows is not reported: an UPDATE that matches nothing ends like one that
// changed a row.
void write(const char* sql, const std::function<void(SqlStatement&)>& bind = {}) {
    run([&](SqlConnection& c) {
        SqlStatement s(c, sql);
        if (bind) bind(s);
        s.run();
    });
}

}  // namespace

void SQLiteQueriesClass::openConnection() { SaveFile::ensure(kFile); }
void SQLiteQueriesClass::cleanDB() { SaveFile::ensure(kFile); }
bool SQLiteQueriesClass::DeleteBD() { return SaveFile::replaceFrom(kFile, "quobble_db.sqlite"); }
bool SQLiteQueriesClass::DeleteBD2() { return SaveFile::replaceFrom(kFile, "quobble_db_hack.sqlite"); }

std::string SQLiteQueriesClass::getVersion() {
    std::string value;
    run([&](SqlConnection& c) {
        SqlStatement s(c, "SELECT version FROM InfoGame ORDER BY version DESC LIMIT 1");
        value = SqlReads::plainText(s);
    });
    return value;
}

void SQLiteQueriesClass::insertaVersion(const std::string& version) {
    write("INSERT INTO InfoGame (version, mapPosition) VALUES (?1, 0)", [&](SqlStatement& s) { s.bind(1, version); });
}

// Without a WHERE every version row takes the position, so GetmapPosition then reads the same
// number whichever row it steps last. On an empty table nothing is stored and the read stays 0.
void SQLiteQueriesClass::mapPosition(int mapPos) {
    write("UPDATE InfoGame SET mapPosition = ?1", [&](SqlStatement& s) { s.bind(1, mapPos); });
}

int SQLiteQueriesClass::GetmapPosition() { return intOf("SELECT mapPosition FROM InfoGame"); }

// END is an SQL keyword, hence the quoted column. The user is bound last, as ?5, though it is the
// third argument.
void SQLiteQueriesClass::insertConquerLevel(int level, int stars, const std::string& user, int end, int estado) {
    write("INSERT INTO level (level, stars, \"end\", estado, user) VALUES (?1, ?2, ?3, ?4, ?5)", [&](SqlStatement& s) {
        s.bind(1, level).bind(2, stars).bind(3, end).bind(4, estado).bind(5, user);
    });
}

// Overwrites without comparing, so fewer stars replace more. The binds follow the statement, not
// the signature: updateLevel(2, 1, 0, 7) sets "end" 0, stars 2 and estado 1 on level 7.
void SQLiteQueriesClass::updateLevel(int stars, int estado, int ended, int level) {
    write("UPDATE level SET \"end\" = ?1, stars = ?2, estado = ?3 WHERE level = ?4",
          [&](SqlStatement& s) { s.bind(1, ended).bind(2, stars).bind(3, estado).bind(4, level); });
}

void SQLiteQueriesClass::setStatusLevel(int estado, int level) {
    write("UPDATE level SET estado = ?1 WHERE level = ?2", [&](SqlStatement& s) { s.bind(1, estado).bind(2, level); });
}

int SQLiteQueriesClass::getStatusLevel(int level) {
    return intOf("SELECT estado FROM level WHERE level = ?1", [&](SqlStatement& s) { s.bind(1, level); });
}

// For a level that has no row yet, where setStatusLevel would change nothing. The new row starts
// with 0 stars and "end" 0.
void SQLiteQueriesClass::insertStatusLevel(int estado, int level) {
    insertConquerLevel(level, 0, kFixedUser, 0, estado);
}

int SQLiteQueriesClass::getFinishedLevel(int level) {
    return intOf("SELECT \"end\" FROM level WHERE level = ?1", [&](SqlStatement& s) { s.bind(1, level); });
}

// MAX takes the best of a level's rows: 1, 3, 2 give 3. With no row it still yields one NULL, read
// as 0.
int SQLiteQueriesClass::getStars(int level) {
    return intOf("SELECT MAX(stars) FROM level WHERE level = ?1", [&](SqlStatement& s) { s.bind(1, level); });
}

std::vector<int> SQLiteQueriesClass::getAllLevels() {
    std::vector<int> levels;
    run([&](SqlConnection& c) {
        SqlStatement s(c, "SELECT level FROM level ORDER BY rowid");
        levels = SqlReads::plainIntColumn(s);
    });
    return levels;
}

std::map<std::string, int> SQLiteQueriesClass::getRequeriments(int level) {
    std::map<std::string, int> needs;
    run([&](SqlConnection& c) {
        // Starting from an empty map keeps a repeated run of this body from taking its own earlier
        // names for duplicates.
        needs.clear();
        SqlStatement s(c, "SELECT character, cant FROM Requeriments WHERE level = ?1");
        s.bind(1, level);
        while (s.step()) {
            const std::string name = s.textAt(0);
            // A repeated character is an error, because the map would otherwise keep its first
            // count and drop the other unseen.
            if (!needs.emplace(name, s.isNull(1) ? 0 : s.intAt(1)).second) {
                throw SqlError(c.fileName(), s.sql(), 0, "character \"" + name + "\" is required twice");
            }
        }
    });
    return needs;
}

std::map<std::string, CharClass> SQLiteQueriesClass::getChars() {
    std::map<std::string, CharClass> chars;
    run([&](SqlConnection& c) {
        chars.clear();
        SqlStatement s(c, "SELECT name, cant, maxStorage FROM Characters WHERE unlocked = 1");
        while (s.step()) {
            CharClass record(s.textAt(0), s.isNull(1) ? 0 : s.intAt(1), s.isNull(2) ? 0 : s.intAt(2));
            // The key is copied first: record is moved from in the next line, and the error text
            // still needs the name.
            const std::string name = record.name;
            if (!chars.emplace(name, std::move(record)).second) {
                throw SqlError(c.fileName(), s.sql(), 0, "character \"" + name + "\" has two rows");
            }
        }
    });
    return chars;
}

// Stores an absolute count: 3 owned and cant 5 leave 5, not 8. maxStorage is not consulted.
void SQLiteQueriesClass::setChar(const std::string& charName, int cant) {
    write("UPDATE Characters SET cant = ?1 WHERE name = ?2",
          [&](SqlStatement& s) { s.bind(1, cant).bind(2, charName); });
}

void SQLiteQueriesClass::unlockCharacter(const std::string& nameChar) {
    write("UPDATE Characters SET unlocked = 1 WHERE name = ?1", [&](SqlStatement& s) { s.bind(1, nameChar); });
}

int SQLiteQueriesClass::getCantChars(const std::string& charName) {
    return intOfName("SELECT cant FROM Characters WHERE name = ?1", charName);
}
int SQLiteQueriesClass::getMaxStorage(const std::string& charName) {
    return intOfName("SELECT maxStorage FROM Characters WHERE name = ?1", charName);
}
int SQLiteQueriesClass::getCostoChar(const std::string& charname) {
    return intOfName("SELECT costo FROM Characters WHERE name = ?1", charname);
}
// An unknown name gives 0, the same as a locked character. getChars lists a row only when the
// stored value is exactly 1.
int SQLiteQueriesClass::isUnlocked(const std::string& character) {
    return intOfName("SELECT unlocked FROM Characters WHERE name = ?1", character);
}

int SQLiteQueriesClass::getRequerimentLevelChar(int level, const std::string& charName) {
    return intOf("SELECT cant FROM Requeriments WHERE level = ?1 AND character = ?2",
                 [&](SqlStatement& s) { s.bind(1, level).bind(2, charName); });
}

int SQLiteQueriesClass::getPower(const std::string& power) {
    return intOfName("SELECT cant FROM PowerUps WHERE name = ?1", power);
}

void SQLiteQueriesClass::insertPower(int cant, const std::string& power) {
    write("UPDATE PowerUps SET cant = ?1 WHERE name = ?2", [&](SqlStatement& s) { s.bind(1, cant).bind(2, power); });
}

// Adds a row and leaves existing ones alone. It is needed after deleteData, which empties
// PowerUps, since insertPower can only change rows that exist.
void SQLiteQueriesClass::resetPower(int cant, const std::string& power) {
    write("INSERT INTO PowerUps (cant, name) VALUES (?1, ?2)", [&](SqlStatement& s) { s.bind(1, cant).bind(2, power); });
}

void SQLiteQueriesClass::insertCoins(int coins) {
    write("INSERT INTO Wallet (user, cant_coins) VALUES (?1, ?2)",
          [&](SqlStatement& s) { s.bind(1, kFixedUser).bind(2, coins); });
}

// Amounts are not summed: Wallet rows of 100 and 150, stepped in that order, give 150.
int SQLiteQueriesClass::getCoins() { return intOf("SELECT cant_coins FROM Wallet"); }

void SQLiteQueriesClass::deleteData() {
    run([&](SqlConnection& c) {
        // Each statement is finalized before the next is prepared; a failure throws and skips the
        // remaining tables. InfoGame, Characters and Requeriments are not touched.
        for (const char* sql : {"DELETE FROM level", "DELETE FROM PowerUps", "DELETE FROM Wallet"}) {
            SqlStatement s(c, sql);
            s.run();
        }
    });
}

}  // namespace save
