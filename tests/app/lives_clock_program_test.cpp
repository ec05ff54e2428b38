#include <gtest/gtest.h>

#include <string>

#include "engine/core/wall_clock.h"
#include "game_program_fixture.h"
#include "save/time_codec.h"

// The lives clock through the program: lives earned while the game was closed are added at
// its start and shown on the map's countdown, and a level left with the last life lists its
// reminder.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

const engine::DateTime kNow{2026, 3, 1, 12, 0, 0};

// The script lines that pin the clock and store a pause `secondsAgo` before it.
std::string pausedAgo(double secondsAgo, int relojLeft, int lives) {
    return "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nset-pref FirstTime int 1\n"
           "clock " + kNow.toIsoString() + "\nset-pref segundospause text " +
           save::TimeCodec::secondsText(kNow.addSeconds(-secondsAgo)) + "\nset-pref segundosReloj int " +
           std::to_string(relojLeft) + "\nset-pref Lifes int " + std::to_string(lives) + "\n";
}

class LivesClockProgram : public GameProgram {
protected:
    ProgramRun headless(const std::string& options, const std::string& text) {
        return run("--headless " + options + " --script '" + script(text) + "'", false);
    }
};

TEST_F(LivesClockProgram, LivesEarnedWhileClosedAreAddedAtTheStartAndOnceMoreAfterAnAbsence) {
    const ProgramRun r = headless("--max-level 3", pausedAgo(2000, 100, 1) +
                                                       "wait 10.5\nscene\npref Lifes\ntext LivesTimer\n"
                                                       "focus lost\nclock +1800\nfocus gained\npref Lifes\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out, "scenes: Map (active)\npref Lifes = 3\ntext LivesTimer = \"28:19\"\npref Lifes = 4\n");
}

TEST_F(LivesClockProgram, LeavingALevelWithTheLastLifeListsItsReminder) {
    const ProgramRun r = headless("--level 22 --max-level 22 --seed 7",
                                  pausedAgo(0, 1800, 1) + "wait 6\ntap-object pauseButton\nwait 0.5\n"
                                                          "tap-object exitButon\nwait 1\npref Lifes\nnotifications\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("pref Lifes = 0\nnotification 1 due 2026-03-01T12:30:00 \"Drimsel\" \"You can play again!\" "
                         "scheduled\n"),
              std::string::npos)
        << r.out;
}

}  // namespace
