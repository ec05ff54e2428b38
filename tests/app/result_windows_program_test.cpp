/*
 * Each scenario is written as script text, handed to one run of the game program, and judged by
 * its exit code and by substrings of what it printed. The parameterised fixture plays each of its
 * scenarios twice, once headless and once in a window, over an asset copy it adjusts before the
 * run. Screenshot paths are noted while the script text is being put together and looked for on
 * disk after the run. The closing test uses no script and lets the program's autoplay finish the
 * level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_program_fixture.h"

// The victory and defeat windows through scenario scripts, headless and in a window, on the
// continue offer's short level 22 and on level 24, won by its first tap (three pillows of the
// goal's colour in the front column, 19 moves left for three stars), with level 25 after it.
namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;

// Data collection allowed, as after the consent screen.
constexpr const char* kConsent = "set-pref PolicyShown int 1\nset-pref allowDataCollection int 1\n";

// The parameter is true for the run in a window and false for the headless one.
class ResultWindowsProgram : public GameProgram, public ::testing::WithParamInterface<bool> {
protected:
    bool window() const { return GetParam(); }
    // In a window, a screenshot of the step into the run's folder.
    std::string shot(const std::string& name) {
        // Headless, the empty string adds no step to the script and shots_ stays empty, so
        // expectShots has nothing to check.
        if (!window()) return "";
        // Recorded before the program runs, so the list says which files are expected, not which
        // exist. The tests call this inside sums, whose operands have no fixed order, so don't
        // rely on an entry's index.
        shots_.push_back(dir_.path() / (name + ".png"));
        return "screenshot " + shots_.back().string() + "\n";
    }
    // The continue offer's assets with levels 24 and 25, and star lines 1000, 2000 and 3000
    // for level 24.
    std::string environment() {
        // Goes first: the copies and the star file below need the asset folder under dir_, and
        // nothing else in this fixture creates it.
        const std::string env = environmentWith("continue", "td1 - 22.csv");
        const fs::path levels = dir_.path() / "assets" / "TowerTemplates";
        for (const char* file : {"td1 - 24.csv", "td1 - 25.csv"}) {
            fs::copy_file(fs::path(PLUMWICK_TEST_DATA) / "results" / file, levels / file, fs::copy_options::overwrite_existing);
        }
        std::ifstream in(levels / "stars.csv");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        in.close();
        // Level n has line n, so level 24 needs at least 24 lines and sits at index 23.
        // ADD_FAILURE is used because gtest's ASSERT macros can't return from a function with a
        // result; a short file is reported and written back without the new limits.
        if (lines.size() < 24) {
            ADD_FAILURE() << "the star file has " << lines.size() << " lines";
        } else {
            lines[23] = "1000,2000,3000";
        }
        // The file is rewritten whole from the lines read above, which is why the reader is closed
        // before this truncates it.
        std::ofstream out(levels / "stars.csv", std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        return env;
    }
    ProgramRun runScript(int level, const std::string& text) {
        const std::string lvl = std::to_string(level);
        // The level is also the highest one reached: 22 gives "--level 22 --max-level 22". The
        // fixed seed keeps runs repeatable.
        return run(std::string(window() ? "" : "--headless ") + "--level " + lvl + " --max-level " + lvl +
                       " --seed 7 --script '" + script(text) + "'",
                   window(), environment());
    }
    void expectShots() {
        for (const fs::path& p : shots_) EXPECT_TRUE(fs::exists(p)) << p;
    }
    std::vector<fs::path> shots_;
};

TEST_P(ResultWindowsProgram, ADefeatAfterAPauseAndADeclinedContinue) {
    // Two taps on the same cell use up the short level, and the offer has to be declined before
    // the defeat window's texts are read.
    const ProgramRun r = runScript(22, std::string(kConsent) + "wait 6\ntap-object pauseButton\nwait 1\n" + shot("paused") +
                                           "tap-object unpauseButon\nwait 1\nturn-to 5\ntap-cell 0 5\nwait 1\n"
                                           "tap-cell 0 5\nwait 4\n" + shot("offer") +
                                           "tap-object DeclineMovesButton\nwait 2\n" + shot("defeat") +
                                           "text titleText\ntext messageText\nfind exitButon\nfind repeatButon\n"
                                           "find unpauseButon\nfind starsBG\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // One unbroken string, so these lines must be printed back to back and in the script's order;
    // a printing step added between them breaks the match.
    EXPECT_NE(r.out.find("text titleText = \"Defeat\"\ntext messageText = \"You have no more moves...\"\n"
                         "find exitButon: active\nfind repeatButon: active\nfind unpauseButon: inactive\n"
                         "find starsBG: inactive\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"status\":\"lost\""), std::string::npos) << r.out;
    expectShots();
}

TEST_P(ResultWindowsProgram, AVictoryWithTheSkipButtonTheShareAndTheNextLevel) {
    const ProgramRun r = runScript(
        24, std::string(kConsent) + "set-pref coins int 10\nwait 6\nturn-to 5\ntap-cell 0 5\nwait 2\n" + shot("ending") +
                "tap-object skipButton\nwait 3\n" + shot("victory") +
                "text titleText\ntext starsText\nfind ShareButton\nfind sharePlus\npref coins\n"
                "tap-object ShareButton\nwait 1.5\npref coins\nfind sharePlus\n" + shot("shared") +
                "tap-object NextButton\nwait 4\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Each search starts where the previous one matched, which proves the order as well as the
    // content: 10 coins when the window shows, 13 after the share, then the next level. The
    // ASSERTs keep a failed search from becoming a start position.
    const auto shown = r.out.find("text titleText = \"Level complete \"\ntext starsText = \"3 / 3\"\n"
                                   "find ShareButton: active\nfind sharePlus: active\npref coins = 10\n");
    ASSERT_NE(shown, std::string::npos) << r.out;
    const auto paid = r.out.find("pref coins = 13\nfind sharePlus: inactive\n", shown);
    ASSERT_NE(paid, std::string::npos) << r.out;
    EXPECT_NE(r.err.find("shared img.png"), std::string::npos) << r.err;
    if (window()) {
        EXPECT_NE(r.err.find("Share: screenshot written to"), std::string::npos) << r.err;
    }
    // The run was started on level 24, and its single state step follows the tap on NextButton, so
    // 25 can only come from moving on.
    EXPECT_NE(r.out.find("\"level\":25", paid), std::string::npos) << r.out;
    expectShots();
}

// Bool() yields both values, and the lambda turns them into the name endings "Headless" and
// "Window".
INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, ResultWindowsProgram, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

// The bot's skip is a tap on the skip button through the pointer path.
TEST_F(GameProgram, AutoplaySkipsTheEndingByTappingTheSkipButton) {
    const ProgramRun r = run("--autoplay 24 --seed 7 --skip-ending", false, environmentWith("results", "td1 - 24.csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // The log line on stderr shows that the button was tapped; the result on stdout shows that the
    // level still ended as a win.
    EXPECT_NE(r.err.find("Autoplay: tapping the skip button"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("result: win level=24"), std::string::npos) << r.out;
}

}  // namespace
