// The world present through the game program, headless over the start-up road: the queue
// opens it first at map start, its goods are in the save once, the wheel turns after the
// claim and the next due window follows.
#include <gtest/gtest.h>

#include <string>

#include "app/game_program_fixture.h"

namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

// Shared start of both tests. Coins begin at 100, so a later 150 means one grant of 50, and a
// second grant would read 200. The text ends in a newline so that further commands can be appended
// directly.
constexpr const char* kSetUp = "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\n"
                               "set-pref VersionDBStack int 10\nset-pref FirstCoins int 1\nset-pref coins int 100\n"
                               "wins main 25 1\nqueue-due Daily_reward7\n";

// Returns the first wheel pose line at or after `from`, without its newline, or an empty string
// when there is none. On a last line with no newline the length is oversized and substr stops at
// the end of the text.
std::string poseLine(const std::string& out, std::size_t from) {
    const auto at = out.find("pose MapWheel", from);
    if (at == std::string::npos) return {};
    return out.substr(at, out.find('\n', at) - at);
}

TEST_F(GameProgram, TheWorldPresentComesFirstIsGrantedOnceAndFreesTheWheel) {
    // The script closes both windows before it drags the wheel, and prints the pose on either side
    // of the drag for comparison.
    const ProgramRun r = run("--headless --seed 3 --script '" +
                                 script(std::string(kSetUp) +
                                        "wait 12\nfind GiftsPresentation\npref coins\npref BlockPowerUp\n"
                                        "pref LastCompletedLevel\nfind Daily_reward7\n"
                                        "tap-object GiftsPresentationClaim\nwait 2\n"
                                        "find GiftsPresentation\nfind Daily_reward7\ntap-object Daily_reward7Close\nwait 1\n"
                                        "pose MapWheel\ndown 640 500\nmove 640 450\nmove 640 400\nmove 640 350\nup 640 350\n"
                                        "wait 2\npose MapWheel\npref coins\npref BlockPowerUp\n") +
                                 "'",
                             false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Matched as one block, so the order counts as well. The first five lines come from before the
    // claim is tapped: the goods are already in the save while the present is still showing, and
    // Daily_reward7 becomes active only afterwards.
    const std::string shown = "find GiftsPresentation: active\n"
                              "pref coins = 150\n"
                              "pref BlockPowerUp = 1\n"
                              "pref LastCompletedLevel = 25\n"
                              "find Daily_reward7: inactive\n"
                              "find GiftsPresentation: inactive\n"
                              "find Daily_reward7: active\n";
    EXPECT_NE(r.out.find(shown), std::string::npos) << r.out;
    const auto firstPose = r.out.find("pose MapWheel");
    ASSERT_NE(firstPose, std::string::npos) << r.out;
    const std::string before = poseLine(r.out, firstPose);
    // Starting just past the first pose line makes the search find the second one; starting at
    // firstPose would return the same line again.
    const std::string after = poseLine(r.out, firstPose + before.size());
    ASSERT_FALSE(after.empty()) << r.out;
    EXPECT_NE(before, after);
    // Once only: still 150 and 1 at the end.
    EXPECT_NE(r.out.find("pref coins = 150\npref BlockPowerUp = 1\n", r.out.find(after)), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("world present given at level 25"), std::string::npos) << r.err;
}

TEST_F(GameProgram, AWorldPresentGivenBeforeIsNotDueOnTheNextRun) {
    // script() gives each file its own name in the test's temporary folder, so the derived folder
    // is fresh and both runs can share it.
    const std::string dataDir = script("");  // a file name to derive a folder from
    const std::string folder = dataDir + ".data";
    const std::string first = std::string(kSetUp) + "wait 12\npref coins\n";
    const ProgramRun a = run("--headless --data-dir '" + folder + "' --script '" + script(first) + "'", false);
    ASSERT_EQ(a.exitCode, 0) << a.err << a.out;
    EXPECT_NE(a.out.find("pref coins = 150\n"), std::string::npos) << a.out;
    // This run sets no preferences itself, so the 150 coins can only come from the folder the
    // first run left.
    const ProgramRun b =
        run("--headless --data-dir '" + folder + "' --script '" + script("wait 12\nfind GiftsPresentation\npref coins\npref BlockPowerUp\n") + "'",
            false);
    ASSERT_EQ(b.exitCode, 0) << b.err << b.out;
    EXPECT_NE(b.out.find("find GiftsPresentation: inactive\npref coins = 150\npref BlockPowerUp = 1\n"), std::string::npos)
        << b.out;
}

}  // namespace
