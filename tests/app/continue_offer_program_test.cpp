/*
 * Drives a level into its offer of more moves and takes the ways out of it: paying, watching a
 * video and declining. The scripted tests run headless and in a window through the bool parameter,
 * while the autoplay test uses the plain fixture and runs once. In the scripted tests the later
 * searches start at an earlier match, so a line printed too early does not count.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_program_fixture.h"

// The continue offer through scenario scripts, headless and in a window, on level 22 made
// short: any pillow is a move, two moves, and a colour goal of 99 no one reaches.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

// Two taps on the same cell use up the two moves, and the last wait gives the offer time to open.
// The text ends in a newline so that more commands can follow it.
constexpr const char* kLoseTwoMoves = "turn-to 5\ntap-cell 0 5\nwait 1\ntap-cell 0 5\nwait 4\n";

class ContinueOfferProgram : public GameProgram, public ::testing::WithParamInterface<bool> {
protected:
    // Both modes get the same seed and the same level file, so the window is the only difference
    // between them.
    ProgramRun runScript(const std::string& text) {
        const bool window = GetParam();
        return run(std::string(window ? "" : "--headless ") + "--level 22 --max-level 22 --seed 7 --script '" +
                       script(text) + "'",
                   window, environmentWith("continue", "td1 - 22.csv"));
    }
};

TEST_P(ContinueOfferProgram, APaidContinueThenADecline) {
    // The coins match the first price exactly, so paying 40 leaves 0. Five taps then use up the
    // five moves gained, which brings the second offer at 60, and declining that one loses the
    // level.
    const ProgramRun r = runScript(std::string("set-pref coins int 40\nwait 6\n") + kLoseTwoMoves +
                                   "find moreMovesWindow\ntext newMovesCost\ntap-object addMovesButton\nwait 1\nstate\n"
                                   "pref coins\n" +
                                   "tap-cell 0 5\nwait 1\ntap-cell 0 5\nwait 1\ntap-cell 0 5\nwait 1\ntap-cell 0 5\n"
                                   "wait 1\ntap-cell 0 5\nwait 4\ntext newMovesCost\ntap-object DeclineMovesButton\n"
                                   "wait 1\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto offer = r.out.find("find moreMovesWindow: active\ntext newMovesCost = \"40\"\n");
    ASSERT_NE(offer, std::string::npos) << r.out;
    const auto continued = r.out.find("\"moves\":5,", offer);
    ASSERT_NE(continued, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"status\":\"running\"", continued), std::string::npos) << r.out;
    const auto paid = r.out.find("pref coins = 0\n", continued);
    ASSERT_NE(paid, std::string::npos) << r.out;
    const auto second = r.out.find("text newMovesCost = \"60\"\n", paid);
    ASSERT_NE(second, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"status\":\"lost\"", second), std::string::npos) << r.out;
}

TEST_P(ContinueOfferProgram, AVideoContinueLeavesTheCoins) {
    // Half a second after the tap the video must still be showing; the 3 seconds after that let it
    // finish before the state is read.
    const ProgramRun r = runScript(std::string("set-pref coins int 40\nset-pref FirstTime int 1\nset-pref Lifes int 4\nad-next rewarded\nwait 6\n") +
                                   kLoseTwoMoves + "tap-object VideoMovesButton\nwait 0.5\nfind SimulatedVideo\nwait 3\n"
                                   "state\npref coins\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto video = r.out.find("find SimulatedVideo: active\n");
    ASSERT_NE(video, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"moves\":5,", video), std::string::npos) << r.out;
    // The balance must still be the 40 set at the start, with the five moves gained all the same.
    EXPECT_NE(r.out.find("pref coins = 40\n", video), std::string::npos) << r.out;
}

// The bot declines the offer by tapping its button, as a player would.
TEST_F(GameProgram, AutoplayDeclinesTheContinueOfferByItsButton) {
    const ProgramRun r = run("--autoplay 22 --seed 7", false, environmentWith("continue", "td1 - 22.csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // The bot's note is looked for on the error stream and the result on the standard output.
    const auto tap = r.err.find("Autoplay: continue offer declined");
    EXPECT_NE(tap, std::string::npos) << r.err;
    EXPECT_NE(r.out.find("result: lose level=22"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, ContinueOfferProgram, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
