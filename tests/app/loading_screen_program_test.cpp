/*
 * Plays scripts against the headless game program with a fixed seed and reads its loading screens
 * from the printed text. Tests hand their commands to runScript, which puts the start-up
 * preferences in front and returns exit code, output and error text. A change is timed by printing
 * the scene shortly before and shortly after it is due, and expectInOrder then checks those lines
 * in sequence. The exit code is checked first, so a stopped script shows up as such and not as a
 * missing line.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_program_fixture.h"

// The loading screens through headless scenario scripts, from the start of the program: a
// later run's road (the consent screen passed), so "IntroGame" comes on top of the splash
// at about 7 s (the boot second, the splash's four, its two-second hold).
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

constexpr const char* kLaterRun = "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\n";
// In level 1 of a new player, five levels won, then home through the pause window's exit.
constexpr const char* kHomeFromLevelOne =
    "wait 17\nscene\nstate\nwins main 5\ntap-object pauseButton\nwait 1\n";

class LoadingScreenProgram : public GameProgram {
protected:
    ProgramRun runScript(const std::string& text) {
        return run("--headless --seed 7 --script '" + script(std::string(kLaterRun) + text) + "'", false);
    }
    // The lines of `out` from `from` on, each checked in order.
    static void expectInOrder(const std::string& out, const std::vector<std::string>& lines) {
        // The search resumes behind the last match, so a line listed twice must be printed twice.
        // The added newline keeps "scenes: Splash (active)" from matching the longer line that
        // goes on with ", IntroGame".
        std::size_t at = 0;
        for (const std::string& line : lines) {
            const auto found = out.find(line + "\n", at);
            ASSERT_NE(found, std::string::npos) << "missing, in order: " << line << "\n" << out;
            at = found + line.size();
        }
    }
};

TEST_F(LoadingScreenProgram, ANewPlayerGoesFromIntroGameStraightIntoLevelOne) {
    const ProgramRun r = runScript("wait 12\nscene\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    expectInOrder(r.out, {"scenes: Conquer1 (active)"});
    EXPECT_NE(r.out.find("{\"level\":1,\"map\":\"main\""), std::string::npos) << r.out;
}

TEST_F(LoadingScreenProgram, AfterFiveWinsTheStartUpLoadingLetsTheMapInThreePointTwoSecondsAfterItStarts) {
    // The scenes are printed at 6.9, 7.1, 10.15 and 10.4 s. "IntroGame" starts at about 7 s, so
    // its 3.2 s end near 10.2 s, between the last two prints.
    const ProgramRun r = runScript("wins main 5\nwait 6.9\nscene\nwait 0.2\nscene\nwait 3.05\nscene\nwait 0.25\nscene\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    expectInOrder(r.out, {"scenes: Splash (active)", "scenes: Splash (active), IntroGame",
                          "scenes: Splash (active), IntroGame", "scenes: Map (active)"});
    EXPECT_EQ(r.out.find("wins"), std::string::npos) << "wins prints nothing";
}

TEST_F(LoadingScreenProgram, ComingHomeShowsTheInterstitialFromThreePointTwoAndTheMapAfterIt) {
    // Counted from the exit tap, the ad is looked for at 3.1, 3.3, 6.2 and 6.4 s: absent, active,
    // active, absent. The map must therefore wait for the ad to go, not just for the 3.2 s.
    const ProgramRun r = runScript(std::string(kHomeFromLevelOne) +
                                   "tap-object exitButon\nwait 0.1\nscene\nwait 3.0\nfind SimulatedInterstitial\n"
                                   "wait 0.2\nfind SimulatedInterstitial\nwait 2.9\nfind SimulatedInterstitial\nscene\n"
                                   "wait 0.2\nfind SimulatedInterstitial\nscene\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    expectInOrder(r.out, {"scenes: Conquer1 (active)", "scenes: IntroGame (active)", "find SimulatedInterstitial: absent",
                          "find SimulatedInterstitial: active", "find SimulatedInterstitial: active",
                          "scenes: IntroGame (active)", "find SimulatedInterstitial: absent", "scenes: Map (active)"});
    EXPECT_NE(r.err.find("*************** Show  interstitial"), std::string::npos) << r.err;
}

struct WithoutTheAd {
    const char* name;
    const char* setup;
    double stillHome;  // seconds after the exit tap: still "IntroGame"
    double mapBy;      // and by then the map
    bool banner;
};

class ComingHomeWithoutTheAd : public LoadingScreenProgram, public ::testing::WithParamInterface<WithoutTheAd> {};

TEST_P(ComingHomeWithoutTheAd, LetsTheMapInAfterTheWait) {
    const WithoutTheAd c = GetParam();
    // Half a second has already passed at the banner check, so it is taken off here. Offline waits
    // 0.5 + 2.6 s to reach 3.1, then 0.3 s more to reach 3.4.
    const std::string wait1 = std::to_string(c.stillHome - 0.5);
    const std::string wait2 = std::to_string(c.mapBy - c.stillHome);
    const ProgramRun r = runScript(std::string(kHomeFromLevelOne) + c.setup + "\ntap-object exitButon\nwait 0.5\nfind AdBannerStrip\nwait " +
                                   wait1 + "\nscene\nwait " + wait2 + "\nscene\nfind SimulatedInterstitial\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    expectInOrder(r.out, {std::string("find AdBannerStrip: ") + (c.banner ? "active" : "inactive"),
                          "scenes: IntroGame (active)", "scenes: Map (active)", "find SimulatedInterstitial: absent"});
}

INSTANTIATE_TEST_SUITE_P(OfflineAndFailed, ComingHomeWithoutTheAd,
                         ::testing::Values(WithoutTheAd{"Offline", "network offline", 3.1, 3.4, true},
                                           WithoutTheAd{"ShowFailed", "ad-next failed", 3.25, 3.45, false}),
                         [](const ::testing::TestParamInfo<WithoutTheAd>& info) { return info.param.name; });

TEST_F(LoadingScreenProgram, WinsWithALevelThatIsNoWholeNumberStopsTheScript) {
    // "0x" begins with a digit, so this also rules out reading just the leading number and
    // carrying on.
    const ProgramRun r = runScript("wins main 0x\nwait 1\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("script line 3: malformed \"wins main 0x\""), std::string::npos) << r.err;
}

}  // namespace
