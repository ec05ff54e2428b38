// The map's pop-up queue through the game program, headless over the start-up road: the
// level window after a first win, and the lives window handing on to the daily reward.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/game_program_fixture.h"
#include "engine/core/wall_clock.h"
#include "save/time_codec.h"

namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

constexpr const char* kStartUpRoad = "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\n"
                                     "set-pref VersionDBStack int 10\n";
// Must match the "wait 0.05" in the generated steps, since it turns step counts back into seconds.
constexpr double kStep = 0.05;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(GameProgram, AfterAFirstWinOfLevelTwoThePortraitOpensLevelThreeThreeSecondsIn) {
    // Every step prints the scene and "backflvl": the map's arrival and the level window's
    // moment (it clears "backflvl") are both read off the steps.
    std::string steps;
    // 280 steps of 0.05 s watch 14 s after the first second. The map has to arrive early enough in
    // that span to leave about 3 s for the window to open.
    for (int k = 0; k < 280; ++k) steps += "wait 0.05\nscene\npref backflvl\n";
    const ProgramRun r = run("--headless --seed 3 --script '" +
                                 script(std::string(kStartUpRoad) +
                                        "wins main 2\nset-pref backflvl int 1\nqueue-due LevelWindow\nwait 1\n" + steps +
                                        "pref backflvl\nqueue\n") +
                                 "'",
                             false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // -1 means not seen yet. The counter moves on at a "scenes:" line, and the "backflvl" line
    // printed after it belongs to the same step.
    int step = -1;
    int mapStep = -1;
    int clearedStep = -1;
    for (const std::string& line : linesOf(r.out)) {
        if (line.rfind("scenes:", 0) == 0) {
            ++step;
            if (mapStep < 0 && line.find("Map (active)") != std::string::npos) mapStep = step;
        }
        // "backflvl" was set to 1 before the steps, so the first 0 marks the moment it was
        // cleared; later zeros are ignored.
        if (clearedStep < 0 && line == "pref backflvl = 0") clearedStep = step;
    }
    ASSERT_GE(mapStep, 0) << r.out;
    ASSERT_GE(clearedStep, 0) << r.out;
    // A gap of 62 steps gives 3.1 s. Both moments are known only to the step in which they were
    // printed, so one step is added to the tolerance.
    EXPECT_NEAR((clearedStep - mapStep) * kStep, 3.1, 0.1 + kStep);
    EXPECT_NE(r.err.find("level window of level 3"), std::string::npos) << r.err;
    // Level 2 is the one just won, so the window must be for the next level and at no time for
    // level 2.
    EXPECT_EQ(r.err.find("level window of level 2"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("queue LevelWindow priority=1 sub=2 levels=0 dates=0 available=0\n"), std::string::npos) << r.out;
}

TEST_F(GameProgram, TheLivesWindowsCloseButtonOpensTheDailyRewardAndTheBackKeyOpensNothing) {
    // With no lives left the lives window comes up first, although two other windows are marked
    // due. Closing it by its button moves on to the daily reward, while the back key closes that
    // one and leaves the second due window waiting.
    const ProgramRun r = run("--headless --seed 3 --script '" +
                                 script(std::string(kStartUpRoad) +
                                        "wins main 2\nset-pref FirstTime int 1\nset-pref Lifes int 0\n"
                                        // Paused just now, so the lives clock's start adds no life.
                                        "clock 2026-03-01T12:00:00\nset-pref segundospause text " +
                                        save::TimeCodec::secondsText(engine::DateTime{2026, 3, 1, 12, 0, 0}) +
                                        "\nset-pref segundosReloj int 1800\n"
                                        "queue-due Daily_reward7\nqueue-due Deeplink\nwait 12\n"
                                        "find LifeWindow\ntap-object LifeWindowClose\nwait 1\n"
                                        "find LifeWindow\nfind Daily_reward7\nback\nwait 1\n"
                                        "find Daily_reward7\nfind Deeplink\nqueue\n") +
                                 "'",
                             false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Searched for as one block, so the five answers must follow each other directly: one before
    // the close tap, two after it and two after the back key.
    const std::string expected = "find LifeWindow: active\n"
                                 "find LifeWindow: inactive\n"
                                 "find Daily_reward7: active\n"
                                 "find Daily_reward7: inactive\n"
                                 "find Deeplink: inactive\n";
    EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
    // Still available=1: the back key did not use up this row, so it stays due, while the lives
    // window's row below is at 0.
    EXPECT_NE(r.out.find("queue Deeplink priority=4 sub=3 levels=0 dates=0 available=1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("queue LifeWindow priority=1 sub=3 levels=0 dates=0 available=0\n"), std::string::npos) << r.out;
}

TEST_F(GameProgram, QueueLinesMarkRowsBeforeTheGameStartsAndAnUnknownTagStopsTheScript) {
    const ProgramRun r = run("--headless --script '" +
                                 script("queue StarBottle on\nqueue\nqueue StarBottle off\nqueue-due SE_win\nqueue\n"
                                        "queue-due NoSuchWindow\nwait 1\n") +
                                 "'",
                             false);
    EXPECT_EQ(r.exitCode, 2);
    // Whole rows are compared, so switching one on or off must change "available" and leave
    // priority, sub, levels and dates as they were.
    const std::string on = "queue StarBottle priority=3 sub=3 levels=4 dates=0 available=1\n";
    const std::string off = "queue StarBottle priority=3 sub=3 levels=4 dates=0 available=0\n";
    const auto first = r.out.find(on);
    ASSERT_NE(first, std::string::npos) << r.out;
    // Searching from the first match ties the off row to a listing printed after the on row.
    EXPECT_NE(r.out.find(off, first), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("queue SE_win priority=4 sub=1 levels=0 dates=08,30,18-09,03,18 available=1\n"), std::string::npos)
        << r.out;
    // All fourteen rows, in the table's order.
    EXPECT_EQ(r.out.find("queue Get_giftlvl "), 0u) << r.out;
    // Both searches find the first listing, so this compares places within one print of the table.
    EXPECT_LT(r.out.find("queue SE_win2 "), r.out.find("queue Deeplink ")) << r.out;
    EXPECT_NE(r.err.find("script line 6"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NoSuchWindow"), std::string::npos) << r.err;
}

}  // namespace
