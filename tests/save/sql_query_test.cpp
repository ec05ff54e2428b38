/*
 * Checks the level progress stored for the main, special-event and bonus maps. SqlQuery is called
 * as the game calls it: the first operation on a map copies the template into the data directory,
 * and later ones work on that copy. Results are checked through SqlQuery's own reads or, where the
 * stored rows matter, through save_test::rows, which goes around it. The last tests cover failing
 * statements, a missing template and the bulk read of stars.
 */
#include "save/sql_query.h"

#include <functional>

#include "engine/core/paths.h"
#include "save/save_file.h"
#include "save/sql_connection.h"
#include "save/sql_error.h"
#include "save_test_support.h"

namespace {

using save::SaveFile;
using save::SaveFileId;
using save::SqlQuery;

class SqlQueryTest : public testing_support::EngineTest {
protected:
    std::filesystem::path mainFile() const { return SaveFile::savedPath(SaveFileId::Main); }
    // Sorting by Number lets tests compare rows without depending on the order of insertion.
    std::vector<std::vector<std::string>> levelRows(SaveFileId id) const {
        return save_test::rows(SaveFile::savedPath(id), "SELECT Number, Stars, Status, World, Score FROM Level ORDER BY Number");
    }
};

TEST_F(SqlQueryTest, FirstOperationCopiesTheTemplateAndRunsOnTheCopy) {
    // Without this the test could not tell a fresh copy from a file that was already there.
    ASSERT_FALSE(std::filesystem::exists(mainFile()));
    SqlQuery::insertLevel(1, 2, 1, 1, 4200);
    ASSERT_TRUE(std::filesystem::exists(mainFile()));
    EXPECT_EQ(levelRows(SaveFileId::Main), (std::vector<std::vector<std::string>>{{"1", "2", "1", "1", "4200"}}));
    EXPECT_EQ(SqlQuery::conn_db(), "URI=file:" + mainFile().string());
}

// Reads of an empty table: no row, or an aggregate over no rows, read 0.
TEST_F(SqlQueryTest, EmptyTablesReadZero) {
    // Every read runs against a template copy without level rows. SQL aggregates such as MAX give
    // NULL over no rows, and that has to arrive as 0.
    const std::vector<std::pair<const char*, std::function<int()>>> reads = {
        {"getMaxLevel", [] { return SqlQuery::getMaxLevel(); }},
        {"getMaxLevelSE", [] { return SqlQuery::getMaxLevelSE(); }},
        {"getMaxLevelDLC", [] { return SqlQuery::getMaxLevelDLC(); }},
        {"getAllStars", [] { return SqlQuery::getAllStars(); }},
        {"getAllStarsSE", [] { return SqlQuery::getAllStarsSE(); }},
        {"getAllStarsDLC", [] { return SqlQuery::getAllStarsDLC(); }},
        {"getStars", [] { return SqlQuery::getStars(3); }},
        {"getScore", [] { return SqlQuery::getScore(3); }},
        {"getStarsWorld", [] { return SqlQuery::getStarsWorld(1, 25); }},
        {"getLastLevelPlayed", [] { return SqlQuery::getLastLevelPlayed(); }},
    };
    for (const auto& [name, read] : reads) EXPECT_EQ(read(), 0) << name;
    EXPECT_TRUE(SqlQuery::getAvailableLevels().empty());
    EXPECT_TRUE(SqlQuery::getAllLevels().empty());
}

TEST_F(SqlQueryTest, CheatRowCountsAsMaxButNotAsPlayedAndIsCleared) {
    for (int level = 1; level <= 12; ++level) SqlQuery::insertLevel(level, 3, 1, 1, 1000 * level);
    // The 5 and the score of 0 set this row apart from the twelve wins above.
    SqlQuery::insertLevel(40, 3, 5, 1, 0);
    EXPECT_EQ(SqlQuery::getMaxLevel(), 40);
    EXPECT_EQ(SqlQuery::getLastLevelPlayed(), 12);
    SqlQuery::clearCheats();
    EXPECT_EQ(SqlQuery::getMaxLevel(), 12);
    // Thirteen rows went in, and only the one for level 40 may be gone.
    EXPECT_EQ(levelRows(SaveFileId::Main).size(), 12u);
}

TEST_F(SqlQueryTest, RealWinOverACheatRowIsKeptByClearCheats) {
    SqlQuery::insertLevel(40, 3, 5, 1, 0);
    // Fewer stars but a higher score: 5100 beats 0, so the win replaces the whole row, stars
    // included, and it no longer counts as a cheat.
    SqlQuery::insertLevel(40, 2, 1, 1, 5100);
    SqlQuery::clearCheats();
    EXPECT_EQ(levelRows(SaveFileId::Main), (std::vector<std::vector<std::string>>{{"40", "2", "1", "1", "5100"}}));
    EXPECT_EQ(SqlQuery::getLastLevelPlayed(), 40);
}

struct ReplayCase {
    const char* name;
    int stars;
    int score;
    std::vector<std::string> stored;
};

TEST_F(SqlQueryTest, ReplayOnlyImprovesTheStoredResult) {
    // The score alone decides, and it must be strictly higher. With an equal 4200 the stored 2
    // stars stay, although the replay earned 3.
    const std::vector<ReplayCase> cases = {
        {"lower", 3, 3000, {"7", "2", "1", "1", "4200"}},
        {"equal", 3, 4200, {"7", "2", "1", "1", "4200"}},
        {"higher", 3, 9000, {"7", "3", "1", "1", "9000"}},
    };
    for (const auto& c : cases) {
        // Both ways of storing a replay must follow the same rule.
        for (const bool throughUpdate : {false, true}) {
            // Starts each round from a new template copy; otherwise the 9000 of one round would
            // decide the next.
            std::filesystem::remove(mainFile());
            SqlQuery::insertLevel(7, 2, 1, 1, 4200);
            if (throughUpdate) {
                // The arguments are stars, score and level, a different order from insertLevel.
                // All are plain integers, so the compiler would not notice a swap.
                SqlQuery::updateLevel(c.stars, c.score, 7);
            } else {
                SqlQuery::insertLevel(7, c.stars, 1, 1, c.score);
            }
            EXPECT_EQ(levelRows(SaveFileId::Main), std::vector<std::vector<std::string>>{c.stored})
                << c.name << (throughUpdate ? " via updateLevel" : " via insertLevel");
        }
    }
}

TEST_F(SqlQueryTest, UpdateOfALevelWithoutARowStoresTheWin) {
    SqlQuery::insertLevel(100, 3, 1, 1, 100);  // the map's unlock-all leaves a gap below 100
    // Level 8 has no row, so an SQL UPDATE alone would change nothing; the win has to be inserted.
    SqlQuery::updateLevel(2, 3500, 8);
    EXPECT_EQ(SqlQuery::getStars(8), 2);
    EXPECT_EQ(SqlQuery::getScore(8), 3500);
}

TEST_F(SqlQueryTest, StarsWorldIncludesBothEnds) {
    const std::vector<std::pair<int, int>> rows = {{1, 1}, {2, 2}, {24, 3}, {25, 2}, {26, 3}};
    for (const auto& [level, stars] : rows) SqlQuery::insertLevel(level, stars, 1, 1, 100);
    struct Case { int from; int to; int stars; };
    // Levels 1 to 25 hold 1 + 2 + 3 + 2 = 8 stars, with level 25 counted and level 26 not. A
    // reversed range and a range without rows both give 0.
    const std::vector<Case> cases = {{1, 25, 8}, {25, 25, 2}, {26, 50, 3}, {25, 1, 0}, {51, 75, 0}};
    for (const auto& c : cases) EXPECT_EQ(SqlQuery::getStarsWorld(c.from, c.to), c.stars) << c.from << "-" << c.to;
}

TEST_F(SqlQueryTest, TheThreeMapsStayApart) {
    struct Case {
        SaveFileId file;
        std::function<void()> insert;
        std::function<void()> clear;
    };
    const std::vector<Case> cases = {
        {SaveFileId::Main, [] { SqlQuery::insertLevel(5, 3, 1, 1, 900); }, [] { SqlQuery::clearCheats(); }},
        {SaveFileId::SpecialEvent, [] { SqlQuery::insertLevelSE(5, 3, 1, 1, 900); }, [] { SqlQuery::clearDBSE(); }},
        {SaveFileId::Bonus, [] { SqlQuery::insertLevelDLC(5, 3, 1, 1, 900); }, [] { SqlQuery::clearDBDLC(); }},
    };
    const std::vector<std::function<int()>> maxOf = {[] { return SqlQuery::getMaxLevel(); },
                                                     [] { return SqlQuery::getMaxLevelSE(); },
                                                     [] { return SqlQuery::getMaxLevelDLC(); }};
    const std::vector<std::function<int()>> starsOf = {[] { return SqlQuery::getStars(5); },
                                                       [] { return SqlQuery::getStarsSE(5); },
                                                       [] { return SqlQuery::getStarsDLC(5); }};
    // Writes to one map per round after removing all three files, so a value that shows up in
    // another map can only come from a mix-up.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (SaveFileId id : {SaveFileId::Main, SaveFileId::SpecialEvent, SaveFileId::Bonus}) {
            std::filesystem::remove(SaveFile::savedPath(id));
        }
        cases[i].insert();
        for (std::size_t j = 0; j < cases.size(); ++j) {
            // Only the map just written may answer with level 5 and 3 stars; the two others must
            // read 0.
            EXPECT_EQ(maxOf[j](), i == j ? 5 : 0) << "written " << i << ", read " << j;
            EXPECT_EQ(starsOf[j](), i == j ? 3 : 0) << "written " << i << ", read " << j;
        }
    }
    SqlQuery::insertLevel(3, 1, 1, 1, 10);
    SqlQuery::insertLevelDLC(3, 1, 1, 1, 10);
    SqlQuery::insertLevelSE(3, 1, 1, 1, 10);
    SqlQuery::clearDBSE();
    EXPECT_EQ(SqlQuery::getAllStarsSE(), 0);
    EXPECT_EQ(SqlQuery::getAllStars(), 1);
    // The last round left level 5 with 3 stars in the bonus file, and level 3 adds 1. The main
    // file was removed in that round, so it holds just the 1 star written above.
    EXPECT_EQ(SqlQuery::getAllStarsDLC(), 4);
}

TEST_F(SqlQueryTest, ListsAndMapsOfLevels) {
    SqlQuery::insertLevel(3, 1, 1, 1, 10);
    SqlQuery::insertLevel(1, 2, 1, 1, 20);
    // The list is not sorted upwards: 3 comes before 1, as inserted.
    EXPECT_EQ(SqlQuery::getAllLevels(), (std::vector<int>{3, 1}));
    // The mapped values are not stars, since level 1 was stored with 2 of them.
    EXPECT_EQ(SqlQuery::getAvailableLevels(), (std::map<int, int>{{1, 1}, {3, 1}}));
}

TEST_F(SqlQueryTest, ReadSeesThePreviousWrite) {
    SqlQuery::insertLevel(2, 1, 1, 1, 10);
    EXPECT_EQ(SqlQuery::getScore(2), 10);
    SqlQuery::updateLevel(3, 99, 2);
    EXPECT_EQ(SqlQuery::getScore(2), 99);
    EXPECT_EQ(SqlQuery::getStars(2), 3);
}

TEST_F(SqlQueryTest, FailingStatementRaisesAndLeavesNoConnectionOpen) {
    // Creates the saved copy, so that there is a table to drop in the next line.
    SqlQuery::getMaxLevel();
    save_test::exec(mainFile(), "DROP TABLE Level");
    try {
        SqlQuery::getMaxLevel();
        FAIL() << "no error raised";
    } catch (const save::SqlError& error) {
        EXPECT_EQ(error.file(), "drimsel.sqlite");
        EXPECT_NE(error.statement().find("MAX(Number)"), std::string::npos);
        // A missing table is an ordinary statement error. Treating it as damage would move the
        // player's file aside.
        EXPECT_FALSE(error.isDamage());
        EXPECT_NE(std::string(error.what()).find("no such table"), std::string::npos);
    }
    // The connection has to be closed while the exception leaves the query, not only on the normal
    // path.
    EXPECT_EQ(save::SqlConnection::openCount(), 0);
    // Not damaged, so the file is left where it is.
    EXPECT_TRUE(std::filesystem::exists(mainFile()));
}

TEST_F(SqlQueryTest, MissingTemplateLogsAndCreatesNoEmptyDatabase) {
    testing_support::TempDir emptyAssets;
    // Points the assets at an empty directory, so no template can be found.
    engine::Paths::setAssetsDir(emptyAssets.path());
    EXPECT_THROW(SqlQuery::getMaxLevel(), save::SqlError);
    // Must be undone before the last read, which needs the real template again.
    engine::Paths::setAssetsDir({});
    // SQLite creates a file when it opens a missing one by default, and a leftover empty database
    // would stop the template from being copied later.
    EXPECT_FALSE(std::filesystem::exists(mainFile()));
    EXPECT_TRUE(log_.contains("template"));
    EXPECT_TRUE(log_.contains("is missing"));
    EXPECT_EQ(save::SqlConnection::openCount(), 0);
    // With the template back, the next operation works.
    EXPECT_EQ(SqlQuery::getMaxLevel(), 0);
}

}  // namespace

namespace {

// The one-statement read of many levels' stars gives the list the per-level read gives:
// 0 in a gap between rows, past the last row, and for a row whose stars are NULL.
TEST_F(SqlQueryTest, StarsUpToALevelMatchTheReadsLevelByLevel) {
    // The stars come from level % 3 + 1, so levels 1, 2, 4 and 5 get 2, 3, 2 and 3. Level 9 lies
    // past the range asked for and must not lengthen the list.
    for (int level : {1, 2, 4, 5, 9}) SqlQuery::insertLevel(level, level % 3 + 1, 1, 1, 100 * level);
    // Written with raw SQL because the test needs a NULL in Stars, and insertLevel is given plain
    // numbers.
    save_test::exec(mainFile(), "INSERT INTO Level (Number, Stars, Status, World, Score) VALUES (6, NULL, 1, 1, 10)");
    const std::vector<int> stars = SqlQuery::getStarsUpTo(8);
    ASSERT_EQ(stars.size(), 8u);
    // Levels count from 1 and the list from 0, so level 8 sits at index 7.
    for (int level = 1; level <= 8; ++level) EXPECT_EQ(stars[static_cast<std::size_t>(level - 1)], SqlQuery::getStars(level)) << level;
    EXPECT_EQ(stars, (std::vector<int>{2, 3, 0, 2, 3, 0, 0, 0}));  // a gap at 3, NULL at 6, nothing past 6
    EXPECT_TRUE(SqlQuery::getStarsUpTo(0).empty());
}

}  // namespace
