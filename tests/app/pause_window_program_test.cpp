#include <gtest/gtest.h>

#include <string>

#include "game_program_fixture.h"

// The pause window through scenario scripts, headless and in a window: the pause button
// opens it, the back key resumes, the sound menu's switch is stored and the exit leaves
// the level.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

class PauseWindowProgram : public GameProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(PauseWindowProgram, PauseResumeTheSoundSwitchAndTheExit) {
    const bool window = GetParam();
    const std::string text =
        "wait 6\n"  // the level's start and its goals intro
        "tap-object pauseButton\nwait 0.5\nfind pauseWindow\ntext starsText\nstate\n"
        "back\nwait 0.5\nfind pauseWindow\nstate\n"
        "tap-object pauseButton\nwait 0.5\ntap-object SoundMenuButton\nwait 0.5\ntap-object SoundSwitch\n"
        "pref SoundOff\n"
        "back\nwait 0.5\ntap-object pauseButton\nwait 0.5\ntap-object exitButon\nwait 0.5\nscene\n";
    const ProgramRun r = run(std::string(window ? "" : "--headless ") + "--level 22 --max-level 22 --seed 7 --script '" +
                                 script(text) + "'",
                             window);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string paused = "find pauseWindow: active\ntext starsText = \"0 / 3\"\n";
    const auto open = r.out.find(paused);
    ASSERT_NE(open, std::string::npos) << r.out;
    const auto pausedState = r.out.find("\"paused\":true,\"windows\":[\"pauseWindow\"]", open);
    ASSERT_NE(pausedState, std::string::npos) << r.out;
    const auto resumed = r.out.find("find pauseWindow: inactive\n", pausedState);
    ASSERT_NE(resumed, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"paused\":false,\"windows\":[]", resumed), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("pref SoundOff = 1\n", resumed), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scenes: IntroGame (active)"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, PauseWindowProgram, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
