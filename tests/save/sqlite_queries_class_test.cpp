/*
 * Drives the SQLiteQueriesClass calls against the Legacy save on disk, table by table: power-ups,
 * conquer levels, characters, versions and coins. Values go in through one call and come back
 * through another, with raw SQL used where a getter's default would hide whether a row exists. Two
 * tests run a VersionDB component instead, whose start replaces the save and records a version
 * depending on the firsttimeingame preference.
 */
#include "save/sqlite_queries_class.h"

#include "engine/core/game_object.h"
#include "engine/core/paths.h"
#include "save/stack_sql.h"
#include "engine/prefs/prefs.h"
#include "save/save_file.h"
#include "save/version_db.h"
#include "save_test_support.h"

namespace {

using save::SaveFile;
using save::SaveFileId;
using save::SQLiteQueriesClass;

// The tests count on beginning without a save: the first asserts that the file is absent, and
// others expect no version and zero coins before they write.
class LegacyStoreTest : public testing_support::EngineTest {
protected:
    std::filesystem::path file() const { return SaveFile::savedPath(SaveFileId::Legacy); }

    // Stands for one launch of the game. The label is set before step(), because the version row
    // is expected to carry it once the frame has run. Calling this twice in a test models a second
    // launch, with the save and the preferences carried over.
    void startVersionDB(const std::string& label) {
        engine::GameObject& object = engine::GameObject::create("VersionLabel");
        object.addComponent<save::VersionDB>().version = label;
        step();
    }
    // Rows come in insertion order, so a launch that wrote a second version would show as an extra
    // row at the end.
    std::vector<std::vector<std::string>> versions() const {
        return save_test::rows(file(), "SELECT version, mapPosition FROM InfoGame ORDER BY rowid");
    }
};

TEST_F(LegacyStoreTest, DeleteBDCreatesOrReplacesTheSave) {
    ASSERT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(SQLiteQueriesClass::DeleteBD());
    // A new save reads 0 here, so the 4 written next followed by 0 after the second DeleteBD
    // proves that the existing file was really replaced.
    EXPECT_EQ(SQLiteQueriesClass::getPower("Swap"), 0);
    SQLiteQueriesClass::insertPower(4, "Swap");
    EXPECT_EQ(SQLiteQueriesClass::getPower("Swap"), 4);
    EXPECT_TRUE(SQLiteQueriesClass::DeleteBD());
    EXPECT_EQ(SQLiteQueriesClass::getPower("Swap"), 0);
    // The developer tool puts the prepared copy in the same place.
    EXPECT_TRUE(SQLiteQueriesClass::DeleteBD2());
    // The prepared copy differs from the plain one: Swap reads 99 instead of 0, which shows which
    // of the two templates was put in place.
    EXPECT_EQ(SQLiteQueriesClass::getPower("Swap"), 99);
    EXPECT_EQ(SQLiteQueriesClass::getFinishedLevel(10), 1);
}

TEST_F(LegacyStoreTest, ReplaceWithoutATemplateKeepsTheOldFileAndLogs) {
    SQLiteQueriesClass::insertPower(6, "Swap");
    // Gives the window stack a saved file as well. rewriteBD writes nothing when there is none, so
    // this has to happen before the assets directory is switched.
    save::StackSQL::YesAvailable("LifeWindow");
    testing_support::TempDir emptyAssets;
    // An empty assets directory holds no templates, so the three replacements that follow have
    // nothing to copy from.
    engine::Paths::setAssetsDir(emptyAssets.path());
    EXPECT_FALSE(SQLiteQueriesClass::DeleteBD());
    EXPECT_FALSE(SQLiteQueriesClass::DeleteBD2());
    save::StackSQL::rewriteBD();
    engine::Paths::setAssetsDir({});
    // One log entry each for DeleteBD, DeleteBD2 and rewriteBD.
    EXPECT_EQ(log_.count("was not replaced"), 3);
    EXPECT_EQ(SQLiteQueriesClass::getPower("Swap"), 6);
    EXPECT_EQ(save::StackSQL::getWindowInfo()[0], "LifeWindow");
}

TEST_F(LegacyStoreTest, PowerUpCounters) {
    for (const char* name : {"Freeze", "Destroy", "Swap", "Reverse", "Slow", "Comodin"}) {
        SQLiteQueriesClass::insertPower(3, name);
        EXPECT_EQ(SQLiteQueriesClass::getPower(name), 3) << name;
    }
    SQLiteQueriesClass::insertPower(5, "Nope");
    EXPECT_EQ(SQLiteQueriesClass::getPower("Nope"), 0);
    // getPower gives 0 both for a missing row and for a counter of 0, so only the raw query shows
    // that no row was added.
    EXPECT_TRUE(save_test::rows(file(), "SELECT * FROM PowerUps WHERE name = 'Nope'").empty());
}

TEST_F(LegacyStoreTest, ConquerRowsQuoteTheEndColumn) {
    // The apostrophe in the user name would end an SQL text early if it were pasted in unquoted;
    // the row read below must still hold it.
    SQLiteQueriesClass::insertConquerLevel(4, 0, "it's me", 0, 5);
    SQLiteQueriesClass::setStatusLevel(6, 4);
    EXPECT_EQ(SQLiteQueriesClass::getStatusLevel(4), 6);
    EXPECT_EQ(SQLiteQueriesClass::getFinishedLevel(4), 0);
    // The level comes last: 2 is stored as stars, 6 as estado and 1 as end, for level 4.
    // setStatusLevel above also takes the level last.
    SQLiteQueriesClass::updateLevel(2, 6, 1, 4);
    // END is an SQL keyword, so the column name needs its double quotes.
    EXPECT_EQ(save_test::rows(file(), "SELECT level, stars, \"end\", estado, user FROM level"),
              (std::vector<std::vector<std::string>>{{"4", "2", "1", "6", "it's me"}}));
    EXPECT_EQ(SQLiteQueriesClass::getFinishedLevel(4), 1);
    EXPECT_EQ(SQLiteQueriesClass::getStars(4), 2);
    EXPECT_EQ(SQLiteQueriesClass::getStars(9), 0);
    SQLiteQueriesClass::insertStatusLevel(5, 9);
    EXPECT_EQ(SQLiteQueriesClass::getAllLevels(), (std::vector<int>{4, 9}));
}

TEST_F(LegacyStoreTest, CharactersAndRequirements) {
    const auto chars = SQLiteQueriesClass::getChars();
    ASSERT_EQ(chars.size(), 1u);  // only unlocked characters
    EXPECT_EQ(chars.at("Knight").Cant(), 5);
    EXPECT_EQ(chars.at("Knight").CantStorage(), 10);
    SQLiteQueriesClass::setChar("Knight", 3);
    SQLiteQueriesClass::unlockCharacter("Archer");
    const auto after = SQLiteQueriesClass::getChars();
    EXPECT_EQ(after.at("Knight").Cant(), 3);
    EXPECT_TRUE(after.contains("Archer"));
    EXPECT_EQ(SQLiteQueriesClass::getRequeriments(5), (std::map<std::string, int>{{"Archer", 1}, {"Knight", 2}}));
    EXPECT_TRUE(SQLiteQueriesClass::getRequeriments(99).empty());
    EXPECT_EQ(SQLiteQueriesClass::getRequerimentLevelChar(3, "Knight"), 2);
    // Wizard is locked and therefore absent from getChars, yet its cost can still be read.
    EXPECT_EQ(SQLiteQueriesClass::getCostoChar("Wizard"), 300);
    EXPECT_EQ(SQLiteQueriesClass::isUnlocked("Wizard"), 0);
    EXPECT_EQ(SQLiteQueriesClass::getMaxStorage("Nope"), 0);
}

TEST_F(LegacyStoreTest, VersionIsTheHighestInTextOrder) {
    EXPECT_EQ(SQLiteQueriesClass::getVersion(), "");
    SQLiteQueriesClass::insertaVersion("1.10");
    SQLiteQueriesClass::insertaVersion("1.9");
    // Texts are compared character by character: "1.10" and "1.9" first differ at the third one,
    // where '1' sorts before '9', so "1.9" is the higher.
    EXPECT_EQ(SQLiteQueriesClass::getVersion(), "1.9");
    SQLiteQueriesClass::mapPosition(3);
    EXPECT_EQ(SQLiteQueriesClass::GetmapPosition(), 3);
}

TEST_F(LegacyStoreTest, WalletAndDeleteData) {
    EXPECT_EQ(SQLiteQueriesClass::getCoins(), 0);
    SQLiteQueriesClass::insertCoins(50);
    EXPECT_EQ(SQLiteQueriesClass::getCoins(), 50);
    SQLiteQueriesClass::insertConquerLevel(1, 3, "user", 1, 6);
    SQLiteQueriesClass::deleteData();
    EXPECT_EQ(SQLiteQueriesClass::getCoins(), 0);
    EXPECT_TRUE(SQLiteQueriesClass::getAllLevels().empty());
    EXPECT_EQ(SQLiteQueriesClass::getPower("Swap"), 0);
    // The rows themselves are gone, not just set to 0, which the getPower check above cannot tell
    // apart.
    EXPECT_EQ(save_test::rows(file(), "SELECT COUNT(*) FROM PowerUps")[0][0], "0");
}

TEST_F(LegacyStoreTest, FirstStartResetsTheSaveAndWritesTheVersionOnce) {
    SQLiteQueriesClass::insertPower(7, "Slow");  // an older install's counters
    startVersionDB("2.4.1");
    EXPECT_EQ(SQLiteQueriesClass::getPower("Slow"), 0);
    EXPECT_EQ(engine::prefs().getInt("firsttimeingame"), 2);
    EXPECT_EQ(versions(), (std::vector<std::vector<std::string>>{{"2.4.1", "0"}}));
    // A second start changes nothing.
    SQLiteQueriesClass::insertPower(7, "Slow");
    // The marker is now 2, so this start must leave the save alone. A different label is used so
    // that a wrongly added or changed version row would be visible.
    startVersionDB("2.5");
    EXPECT_EQ(SQLiteQueriesClass::getPower("Slow"), 7);
    EXPECT_EQ(versions(), (std::vector<std::vector<std::string>>{{"2.4.1", "0"}}));
}

TEST_F(LegacyStoreTest, MarkerZeroOrOneReplacesTheSaveAndStoresTwo) {
    for (int marker : {0, 1}) {
        // Set anew on each round, because the start in the round before leaves 2 behind.
        engine::prefs().setInt("firsttimeingame", marker);
        SQLiteQueriesClass::insertPower(7, "Slow");
        startVersionDB("2.4.1");
        EXPECT_EQ(SQLiteQueriesClass::getPower("Slow"), 0) << marker;
        EXPECT_EQ(engine::prefs().getInt("firsttimeingame"), 2) << marker;
    }
}

}  // namespace
