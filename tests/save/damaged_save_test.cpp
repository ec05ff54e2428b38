/*
 * Plants unusable bytes where a save file belongs and checks that the next ordinary save call
 * recovers by itself. The fixture writes the bad file and finds the copy that was put aside under
 * a ".damaged-" name. The tests then go through SqlQuery or StackSQL, and compare the kept copy,
 * the log text and the values read from the fresh file.
 */
#include <fstream>
#include <random>

#include "save/save_file.h"
#include "save/sql_connection.h"
#include "save/sql_query.h"
#include "save/stack_sql.h"
#include "save_test_support.h"

namespace {

using save::SaveFile;
using save::SaveFileId;
using save::SqlQuery;

class DamagedSaveTest : public testing_support::EngineTest {
protected:
    // The fixed seed gives the same bytes on every run, and they are returned so a test can
    // compare them with the copy kept aside.
    std::string writeGarbage(SaveFileId id, std::size_t size) {
        std::mt19937 random(7);
        std::string bytes(size, '\0');
        for (char& b : bytes) b = static_cast<char>(random() & 0xff);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a save call opens the file.
        std::ofstream(SaveFile::savedPath(id), std::ios::binary) << bytes;
        return bytes;
    }
    std::vector<std::filesystem::path> asideFiles(SaveFileId id) const {
        std::vector<std::filesystem::path> found;
        // Only the start of the name is matched; whatever follows ".damaged-" is accepted.
        const std::string prefix = std::string(SaveFile::fileName(id)) + ".damaged-";
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_.path())) {
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        }
        return found;
    }
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(DamagedSaveTest, RandomBytesAreKeptAsideAndTheNextWinIsStored) {
    SqlQuery::insertLevelSE(2, 3, 1, 1, 500);  // another map's progress
    const std::string garbage = writeGarbage(SaveFileId::Main, 4096);

    SqlQuery::insertLevel(1, 2, 1, 1, 4200);

    const auto aside = asideFiles(SaveFileId::Main);
    // An ASSERT, because aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contents(aside[0]), garbage);
    EXPECT_EQ(log_.count("drimsel.sqlite is damaged"), 1);
    EXPECT_TRUE(log_.contains("progress on the main map restarts"));
    EXPECT_EQ(SqlQuery::getMaxLevel(), 1);
    EXPECT_EQ(SqlQuery::getScore(1), 4200);
    // The special-event map has its own file, so its row must outlive the damage to the main one.
    EXPECT_EQ(SqlQuery::getStarsSE(2), 3);
    EXPECT_EQ(save::SqlConnection::openCount(), 0);
    // The game keeps running.
    step(3);
}

TEST_F(DamagedSaveTest, EveryFileRecoversOnItsFirstRead) {
    struct Case {
        SaveFileId id;
        std::function<void()> read;
        const char* restarts;
    };
    // Each read carries its own expected value, the one a fresh copy of that file gives. No write
    // comes first, so a plain read has to be enough to trigger the recovery.
    const std::vector<Case> cases = {
        {SaveFileId::SpecialEvent, [] { EXPECT_EQ(SqlQuery::getMaxLevelSE(), 0); }, "special-event map restarts"},
        {SaveFileId::Bonus, [] { EXPECT_EQ(SqlQuery::getAllStarsDLC(), 0); }, "bonus map restarts"},
        {SaveFileId::WindowStack, [] { EXPECT_EQ(save::StackSQL::getPrioridad("LevelWindow"), 1); },
         "window queue restarts"},
    };
    for (const auto& c : cases) {
        writeGarbage(c.id, 100);
        c.read();
        EXPECT_EQ(asideFiles(c.id).size(), 1u) << SaveFile::fileName(c.id);
        EXPECT_TRUE(log_.contains(c.restarts)) << SaveFile::fileName(c.id);
    }
}

// SQLite opens a file of zero bytes as a valid database without tables, so this case does not show
// up as the "not a database" error that random bytes give. The empty file is still moved aside
// like any other damaged one.
TEST_F(DamagedSaveTest, AnEmptyFileIsReplacedByTheTemplate) {
    std::ofstream(SaveFile::savedPath(SaveFileId::Main)).close();
    EXPECT_EQ(SqlQuery::getMaxLevel(), 0);
    SqlQuery::insertLevel(3, 1, 1, 1, 10);
    EXPECT_EQ(SqlQuery::getMaxLevel(), 3);
    EXPECT_EQ(asideFiles(SaveFileId::Main).size(), 1u);
}

}  // namespace
