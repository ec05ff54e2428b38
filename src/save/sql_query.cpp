/*
 * Reads and writes level results in the main, special-event and bonus saves. Most public methods
 * pick a file and pass it to a shared helper; the rest build their own query. Each table operation
 * goes through SaveFile::run on a connection of its own, so none stays open between calls, and a
 * body that meets a damaged file is run again on a fresh copy. Level results are written with one
 * upsert statement, which decides what an existing row keeps.
 */
#include "save/sql_query.h"

#include "save/connection_record.h"
#include "save/save_file.h"
#include "save/sql_connection.h"
#include "save/sql_error.h"
#include "save/sql_reads.h"
#include "save/sql_statement.h"

namespace save {

// One text shared by the operations on all three files; SaveFile::run overwrites it on each
// attempt, so it tells which file was used last.
std::string& SqlQuery::conn_db() { return connectionRecordOf<SqlQuery>(); }
namespace {

// One result per level: a new level gets its row; an existing one keeps its best score
// (stars follow the score) and becomes a kept row once a real result (status 1) arrives.
constexpr const char* kUpsertLevel =
    "INSERT INTO Level (Number, Stars, Status, World, Score) VALUES (?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT (Number) DO UPDATE SET "
    "Stars = CASE WHEN Level.Score IS NULL OR excluded.Score > Level.Score THEN excluded.Stars ELSE Level.Stars END, "
    "Score = CASE WHEN Level.Score IS NULL OR excluded.Score > Level.Score THEN excluded.Score ELSE Level.Score END, "
    "Status = CASE WHEN excluded.Status = 1 THEN 1 ELSE Level.Status END";

// With 500 points and 2 stars stored, a result of 400 points and 3 stars changes neither, while
// 600 points and 1 star replaces both. An equal score changes nothing, and a stored NULL score
// counts as beaten. SQLite evaluates the assignments on the old row, so Stars and Score make the
// same comparison. World is not updated, and a stored status 1 stays 1.
void upsert(SaveFileId file, int number, int stars, int status, int world, int score) {
    SaveFile::run(file, SqlQuery::conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, kUpsertLevel);
        s.bind(1, number).bind(2, stars).bind(3, status).bind(4, world).bind(5, score);
        s.run();
    });
}

int guardedInt(SaveFileId file, const char* sql, bool passOverNull = false) {
    int value = 0;
    // The statement lives inside the body, so it is finalized before SaveFile::run closes the
    // connection. The value is assigned, not added to, which lets the body run twice.
    SaveFile::run(file, SqlQuery::conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, sql);
        value = SqlReads::guardedInt(s, passOverNull);
    });
    return value;
}

int guardedIntOf(SaveFileId file, const char* sql, int level) {
    int value = 0;
    SaveFile::run(file, SqlQuery::conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, sql);
        s.bind(1, level);
        value = SqlReads::guardedInt(s);
    });
    return value;
}

void write(SaveFileId file, const char* sql) {
    SaveFile::run(file, SqlQuery::conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, sql);
        s.run();
    });
}

// MAX over an empty table still yields one row, holding NULL; this is the one read here that asks
// for NULL to be passed over.
int maxLevel(SaveFileId file) { return guardedInt(file, "SELECT MAX(Number) FROM Level", true); }
int allStars(SaveFileId file) { return guardedInt(file, "SELECT SUM(Stars) FROM Level"); }
int stars(SaveFileId file, int level) { return guardedIntOf(file, "SELECT Stars FROM Level WHERE Number = ?1", level); }
int score(SaveFileId file, int level) { return guardedIntOf(file, "SELECT Score FROM Level WHERE Number = ?1", level); }

}  // namespace

// This makes sure the file exists and holds nothing open; the operations below do not depend on
// it, since SaveFile::run calls ensure itself.
void SqlQuery::openConnection() { SaveFile::ensure(SaveFileId::Main); }
void SqlQuery::openConnectionSE() { SaveFile::ensure(SaveFileId::SpecialEvent); }
void SqlQuery::openConnectionDLC() { SaveFile::ensure(SaveFileId::Bonus); }

void SqlQuery::insertLevel(int numLvl, int numStars, int lvlStatus, int World, int Score) {
    upsert(SaveFileId::Main, numLvl, numStars, lvlStatus, World, Score);
}
void SqlQuery::insertLevelSE(int numLvl, int numStars, int lvlStatus, int World, int Score) {
    upsert(SaveFileId::SpecialEvent, numLvl, numStars, lvlStatus, World, Score);
}
void SqlQuery::insertLevelDLC(int numLvl, int numStars, int lvlStatus, int World, int Score) {
    upsert(SaveFileId::Bonus, numLvl, numStars, lvlStatus, World, Score);
}

int SqlQuery::insertLevelsWithoutStars(int map, const std::vector<LevelRow>& rows) {
    // Map 1 is the special-event file and 2 the bonus file; any other number means the main file.
    const SaveFileId file = map == 1 ? SaveFileId::SpecialEvent : map == 2 ? SaveFileId::Bonus : SaveFileId::Main;
    int written = 0;
    SaveFile::run(file, SqlQuery::conn_db(), [&](SqlConnection& c) {
        // An error unwinds through the connection, whose close rolls the open transaction back.
        SqlStatement(c, "BEGIN").run();
        // The rows share one transaction, so an error on a later row also undoes the earlier ones.
        for (const LevelRow& row : rows) {
            SqlStatement held(c, "SELECT Stars FROM Level WHERE Number = ?1");
            held.bind(1, row.number);
            // A level that already has stars is left untouched. The read sees rows written earlier
            // in the same transaction, so once one entry has given level 7 a star, a second entry
            // for level 7 is skipped.
            if (SqlReads::guardedInt(held) > 0) continue;
            SqlStatement s(c, kUpsertLevel);
            s.bind(1, row.number).bind(2, row.stars).bind(3, row.status).bind(4, row.world).bind(5, row.score);
            s.run();
            // Counts the upserts run, including those whose score did not beat the stored one.
            ++written;
        }
        SqlStatement(c, "COMMIT").run();
    });
    return written;
}

// The arguments are all int, so a mix-up in their order would still compile: upsert takes the
// level first and the score last. World 1 applies only to a level without a row, as an existing
// row keeps its own.
void SqlQuery::updateLevel(int stars, int score, int level) { upsert(SaveFileId::Main, level, stars, 1, 1, score); }
void SqlQuery::updateLevelSE(int stars, int score, int level) {
    upsert(SaveFileId::SpecialEvent, level, stars, 1, 1, score);
}
void SqlQuery::updateLevelDLC(int stars, int score, int level) { upsert(SaveFileId::Bonus, level, stars, 1, 1, score); }

int SqlQuery::getMaxLevel() { return maxLevel(SaveFileId::Main); }
int SqlQuery::getMaxLevelSE() { return maxLevel(SaveFileId::SpecialEvent); }
int SqlQuery::getMaxLevelDLC() { return maxLevel(SaveFileId::Bonus); }

int SqlQuery::getAllStars() { return allStars(SaveFileId::Main); }
int SqlQuery::getAllStarsSE() { return allStars(SaveFileId::SpecialEvent); }
int SqlQuery::getAllStarsDLC() { return allStars(SaveFileId::Bonus); }

int SqlQuery::getStars(int level) { return stars(SaveFileId::Main, level); }
// Level n is stored at index n - 1, and levels without a row stay 0. With last = 3, 2 stars on
// level 1 and 1 star on level 3, the result is 2, 0, 1. A last below 1 gives an empty list without
// opening the file.
std::vector<int> SqlQuery::getStarsUpTo(int last) {
    std::vector<int> stars;
    if (last < 1) return stars;
    SaveFile::run(SaveFileId::Main, conn_db(), [&](SqlConnection& c) {
        // Filled inside the body so that a second run starts from zeros again.
        stars.assign(static_cast<std::size_t>(last), 0);
        SqlStatement s(c, "SELECT Number, Stars FROM Level WHERE Number BETWEEN 1 AND ?1");
        s.bind(1, last);
        while (s.step()) {
            if (s.isNull(0) || s.isNull(1)) continue;
            const int number = s.intAt(0);
            // Repeats the range of the query because the number becomes an index into the vector.
            if (number >= 1 && number <= last) stars[static_cast<std::size_t>(number - 1)] = s.intAt(1);
        }
    });
    return stars;
}
int SqlQuery::getStarsSE(int level) { return stars(SaveFileId::SpecialEvent, level); }
int SqlQuery::getStarsDLC(int level) { return stars(SaveFileId::Bonus, level); }

int SqlQuery::getScore(int level) { return score(SaveFileId::Main, level); }
int SqlQuery::getScoreSE(int level) { return score(SaveFileId::SpecialEvent, level); }
int SqlQuery::getScoreDLC(int level) { return score(SaveFileId::Bonus, level); }

// Removes the rows but keeps the file and its table, so later upserts work without a new template
// copy.
void SqlQuery::clearDBSE() { write(SaveFileId::SpecialEvent, "DELETE FROM Level"); }
void SqlQuery::clearDBDLC() { write(SaveFileId::Bonus, "DELETE FROM Level"); }

int SqlQuery::getStarsWorld(int value1, int value2) {
    int value = 0;
    SaveFile::run(SaveFileId::Main, conn_db(), [&](SqlConnection& c) {
        // Both ends count: 1 and 3 add up levels 1, 2 and 3. SUM passes over rows whose Stars is
        // NULL.
        SqlStatement s(c, "SELECT SUM(Stars) FROM Level WHERE Number BETWEEN ?1 AND ?2");
        s.bind(1, value1).bind(2, value2);
        value = SqlReads::guardedInt(s);
    });
    return value;
}

int SqlQuery::getLastLevelPlayed() {
    // This is the highest level with status 1, not the latest in time: with levels 1, 2 and 5 at
    // status 1 and level 6 at status 5, it finds 5.
    return guardedInt(SaveFileId::Main, "SELECT Number FROM Level WHERE Status = 1 ORDER BY Number DESC LIMIT 1");
}

std::map<int, int> SqlQuery::getAvailableLevels() {
    std::map<int, int> levels;
    SaveFile::run(SaveFileId::Main, conn_db(), [&](SqlConnection& c) {
        // Without this, a second run of the body would take the levels of the first for
        // duplicates.
        levels.clear();
        SqlStatement s(c, "SELECT Number, World FROM Level");
        while (s.step()) {
            const int number = s.isNull(0) ? 0 : s.intAt(0);
            const int world = s.isNull(1) ? 0 : s.intAt(1);
            // A NULL number is read as 0, so two such rows also count as a duplicate. The error
            // carries code 0, which isDamage does not accept, so SaveFile::run passes it on and
            // leaves the save in place.
            if (!levels.emplace(number, world).second) {
                throw SqlError(c.fileName(), s.sql(), 0, "level " + std::to_string(number) + " has two rows");
            }
        }
    });
    return levels;
}

std::vector<int> SqlQuery::getAllLevels() {
    std::vector<int> levels;
    SaveFile::run(SaveFileId::Main, conn_db(), [&](SqlConnection& c) {
        SqlStatement s(c, "SELECT Number FROM Level ORDER BY rowid");
        levels = SqlReads::plainIntColumn(s);
    });
    return levels;
}

// A row that began with status 5 and later received a result with status 1 was changed to 1 by the
// upsert, so it survives this.
void SqlQuery::clearCheats() { write(SaveFileId::Main, "DELETE FROM Level WHERE Status = 5"); }

}  // namespace save
