/*
 * Stores wins through WonLevelsSeed on small star files and reads them back through SqlQuery, as
 * the game would. storeWinsBelow fills the levels under a given one with one-star wins, while
 * storeWins covers levels 1 to N with a chosen number of stars. Both take their scores from the
 * map's star file, and both leave a better saved result alone.
 */
#include <gtest/gtest.h>

#include "app/autoplay/won_levels_seed.h"
#include "game/controller_fixture.h"
#include "save/sql_query.h"

namespace {

using board::MapMode;

class WonLevelsSeedTest : public game_tests::ControllerTest {
protected:
    // Line n of a star file belongs to level n, and its three fields are the scores for one, two
    // and three stars. The main map gets three lines, the special events one and the bonus map no
    // file, so the tests can step past the end of each.
    void SetUp() override {
        writeAsset("TowerTemplates/stars", "1000,2000,3000\r\n1100,2100,3100\r\n1200,2200,3200\r\n");
        writeAsset("TowerTemplates/starsse", "500,600,700\r\n");
    }
};

TEST_F(WonLevelsSeedTest, StoresAWinForEveryLevelBelowAsTheGameReadsIt) {
    EXPECT_EQ(app::WonLevelsSeed::storeWinsBelow(MapMode::Main, 4), 3);
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), 3);
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(save::SqlQuery::getStars(level), 1) << level;
    EXPECT_EQ(save::SqlQuery::getScore(2), 1100);  // the level's one-star score
    EXPECT_EQ(save::SqlQuery::getAllStars(), 3);
    // The other maps keep their own files.
    EXPECT_EQ(save::SqlQuery::getMaxLevelSE(), 0);
    EXPECT_EQ(save::SqlQuery::getMaxLevelDLC(), 0);
}

TEST_F(WonLevelsSeedTest, KeepsResultsAlreadySavedAndWritesNothingForTheFirstLevel) {
    save::SqlQuery::insertLevel(2, 3, 1, 1, 9000);
    EXPECT_EQ(app::WonLevelsSeed::storeWinsBelow(MapMode::Main, 1), 0);
    // Levels 1 and 2 lie below 3, but level 2 already has a row, so just one win is counted.
    EXPECT_EQ(app::WonLevelsSeed::storeWinsBelow(MapMode::Main, 3), 1);
    EXPECT_EQ(save::SqlQuery::getStars(2), 3);
    EXPECT_EQ(save::SqlQuery::getScore(2), 9000);
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), 2);
}

TEST_F(WonLevelsSeedTest, EachMapHasItsOwnRowsAndALevelWithoutAStarLineScoresNothing) {
    EXPECT_EQ(app::WonLevelsSeed::storeWinsBelow(MapMode::SpecialEvent, 3), 2);
    EXPECT_EQ(app::WonLevelsSeed::storeWinsBelow(MapMode::Bonus, 2), 1);
    EXPECT_EQ(save::SqlQuery::getMaxLevelSE(), 2);
    EXPECT_EQ(save::SqlQuery::getScoreSE(1), 500);
    // The second special-event level is past the one-line file: its win is stored, with a score of
    // 0.
    EXPECT_EQ(save::SqlQuery::getScoreSE(2), 0);
    EXPECT_EQ(save::SqlQuery::getMaxLevelDLC(), 1);  // no bonus star file at all
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), 0);
}

// The script command `wins`: levels 1 to N at the score of the stars' threshold, through
// the save's upsert, so a better result already saved stays.
TEST_F(WonLevelsSeedTest, WinsOfGivenStarsTakeTheirThresholdScore) {
    save::SqlQuery::insertLevel(2, 3, 1, 1, 9000);
    // The result counts the levels covered, not the rows changed: it is 3 although level 2 keeps
    // its 9000 over the threshold of 3100.
    EXPECT_EQ(app::WonLevelsSeed::storeWins(MapMode::Main, 3, 3), 3);
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), 3);
    EXPECT_EQ(save::SqlQuery::getStars(1), 3);
    EXPECT_EQ(save::SqlQuery::getScore(1), 3000);
    EXPECT_EQ(save::SqlQuery::getScore(2), 9000);
    EXPECT_EQ(save::SqlQuery::getScore(3), 3200);
    EXPECT_EQ(app::WonLevelsSeed::storeWins(MapMode::SpecialEvent, 1, 2), 1);
    EXPECT_EQ(save::SqlQuery::getScoreSE(1), 600);
    EXPECT_EQ(save::SqlQuery::getStarsSE(1), 2);
    // A star count out of range returns -1 and logs the reason.
    EXPECT_EQ(app::WonLevelsSeed::storeWins(MapMode::Main, 3, 4), -1);
    EXPECT_TRUE(log_.contains("4 stars is not 1 to 3"));
}

}  // namespace

namespace {

TEST_F(WonLevelsSeedTest, WinsBeyondTheStarFileScoreNothingWithOneLogLine) {
    // Levels 4 and 5 are past the three-line file, yet they count and keep their three stars.
    EXPECT_EQ(app::WonLevelsSeed::storeWins(board::MapMode::Main, 5, 3), 5);
    EXPECT_EQ(save::SqlQuery::getScore(3), 3200);
    EXPECT_EQ(save::SqlQuery::getScore(4), 0);
    EXPECT_EQ(save::SqlQuery::getScore(5), 0);
    EXPECT_EQ(save::SqlQuery::getStars(5), 3);
    // One message names the whole range, however many levels lack a line.
    EXPECT_EQ(log_.count("have no star line in"), 1);
    EXPECT_TRUE(log_.contains("levels 4 to 5 have no star line in TowerTemplates/stars"));
}

}  // namespace
