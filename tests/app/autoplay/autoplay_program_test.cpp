/*
 * Starts the game program as a child process and judges it by its exit code, its result line and
 * its error output. Tests that pass the fixture's data folder can then read the run's save through
 * SqlQuery in this process; the others leave the folder to the program. A win or a loss exits with
 * 0, a level that cannot start with 1, and a run ended by a cap with 3.
 */
#include <gtest/gtest.h>

#include "autoplay_process.h"
#include "save/sql_query.h"
#include "support/engine_fixture.h"

// The autoplay mode of the game program, end to end.
namespace {

using autoplay_tests::runAutoplay;

class AutoplayProgram : public testing_support::EngineTest {
protected:
    // Holds the captured output, apart from the save in dataDir_.
    testing_support::TempDir out_;
};

TEST_F(AutoplayProgram, PlaysALevelToItsSavedResultOnTheSaveOfAPlayerWhoReachedIt) {
    // The run's data folder is the fixture's, so the save can be read back here.
    const auto r = runAutoplay(out_.path(), "--autoplay 3 --seed 4", dataDir_.path());
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string line = r.resultLine();
    EXPECT_TRUE(autoplay_tests::isDecided(line, 3)) << line;
    // The save of the run: the two wins stored before, and the level's own result when won.
    EXPECT_EQ(save::SqlQuery::getStars(1), 1);
    EXPECT_EQ(save::SqlQuery::getStars(2), 1);
    // Either outcome passes, but the save must agree with it: a win raises the highest level from
    // 2 to 3.
    if (line.rfind("result: win", 0) == 0) {
        EXPECT_EQ(save::SqlQuery::getMaxLevel(), 3);
        // The trailing space makes the whole number match: a saved 120 is not found in "score=1200
        // ".
        EXPECT_NE(line.find("score=" + std::to_string(save::SqlQuery::getScore(3)) + " "), std::string::npos) << line;
        EXPECT_NE(line.find("stars=" + std::to_string(save::SqlQuery::getStars(3)) + " "), std::string::npos) << line;
    } else {
        EXPECT_EQ(save::SqlQuery::getMaxLevel(), 2);
    }
}

TEST_F(AutoplayProgram, ALevelThatCannotStartExitsOneWithTheReason) {
    const auto r = runAutoplay(out_.path(), "--autoplay 777 --map dlc");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("level 777 of the bonus map cannot start"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tddlc1 - 777"), std::string::npos) << r.err;
    EXPECT_EQ(r.resultLine(), "");
}

TEST_F(AutoplayProgram, TheCapsEndARunAsStuck) {
    struct Case {
        const char* args;
        const char* line;
    };
    for (const Case& c : {Case{"--autoplay 4 --move-cap 0", "result: stuck level=4 reason=move-cap"},
                          Case{"--autoplay 4 --time-cap 2", "result: stuck level=4 reason=time-cap"}}) {
        const auto r = runAutoplay(out_.path(), c.args);
        EXPECT_EQ(r.exitCode, 3) << c.args << "\n" << r.err;
        EXPECT_EQ(r.resultLine(), c.line) << c.args;
    }
}

TEST_F(AutoplayProgram, TheHighestLevelGivenSetsTheWinsStored) {
    // Level 2 alone would need only level 1 won; --max-level 6 stores levels 1 to 5. The zero time
    // cap ends the run as stuck, so no result of its own matters.
    const auto r = runAutoplay(out_.path(), "--autoplay 2 --max-level 6 --time-cap 0", dataDir_.path());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), 5);
}

}  // namespace
