/*
 * Runs the real program on scripts and arguments it has to turn down, and checks for exit code 2
 * together with a fragment of the message on the error stream. The cases sit in tables, and each
 * loop wipes the data folder before a case so that nothing stored by an earlier one can be taken
 * for its own. Each table is followed by a value inside the limits, so a check that refused
 * everything would fail as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_program_fixture.h"

// Scripts and command lines a tester really writes, through the real program: a number a
// type cannot hold, a folder for a script, a byte-order mark, sizes and bounds the game
// cannot play. Each ends with a clear message and its exit code, never an abort.
namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;

using BadInputProgram = GameProgram;

TEST_F(BadInputProgram, AScriptValueItsTypeCannotHoldStopsTheRunAtItsLineAndKeepsWhatCameBefore) {
    const struct {
        // A normal float starts near 1.18e-38 and ends near 3.4e38, so 1e-40 is too small and 1e39
        // and -3.5e38 are too large. 2147483648 is one more than a signed 32-bit number can hold.
        const char* line;
        const char* fragment;
    } cases[] = {
        {"set-pref b float 1e-40", "that a float can hold"},
        {"set-pref b float 1e39", "that a float can hold"},
        {"set-pref b float -3.5e38", "that a float can hold"},
        {"set-pref b int 2147483648", "32-bit whole number"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dataDir());
        const ProgramRun r =
            run("--headless --script '" + script(std::string("set-pref kept int 5\nwait 0.1\n") + c.line + "\n") + "'", false);
        EXPECT_EQ(r.exitCode, 2) << c.line;
        EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
        const ProgramRun after = run("--headless --script '" + script("pref kept\npref b\n") + "'", false);
        EXPECT_EQ(after.exitCode, 0) << after.err;
        EXPECT_NE(after.out.find("pref kept = 5"), std::string::npos) << after.out;
        EXPECT_NE(after.out.find("pref b absent"), std::string::npos) << after.out;
    }
    // 1.5e-38 lies just above the smallest normal float, so it must be accepted and printed back
    // with the same digits.
    const ProgramRun tiny = run("--headless --script '" + script("set-pref b float 1.5e-38\npref b\n") + "'", false);
    EXPECT_EQ(tiny.exitCode, 0) << tiny.err;
    EXPECT_NE(tiny.out.find("pref b = 1.5e-38"), std::string::npos) << tiny.out;
}

TEST_F(BadInputProgram, AFolderIsNoScriptAndAByteOrderMarkIsNoCommand) {
    const fs::path folder = dir_.path() / "scripts";
    fs::create_directories(folder);
    const ProgramRun asFolder = run("--headless --script '" + folder.string() + "'", false);
    EXPECT_EQ(asFolder.exitCode, 2);
    EXPECT_NE(asFolder.err.find("it is a folder"), std::string::npos) << asFolder.err;
    EXPECT_EQ(asFolder.out.find("ran "), std::string::npos);

    // The three bytes before the first command are the UTF-8 byte-order mark. The last hex escape
    // ends at the p, which is no hex digit.
    const ProgramRun marked = run("--headless --script '" + script("\xEF\xBB\xBFpref coins\nquit\n") + "'", false);
    EXPECT_EQ(marked.exitCode, 0) << marked.err;
    EXPECT_NE(marked.out.find("pref coins absent"), std::string::npos) << marked.out;
}

TEST_F(BadInputProgram, BoundsTheGameCannotPlayAreRefusedBeforeAnythingRuns) {
    const struct {
        const char* args;
        const char* fragment;
    } cases[] = {
        {"--autoplay 2 --max-level 100000", "--max-level 100000 is beyond the last level of the main map (1150)"},
        {"--autoplay 2 --max-level 26 --map dlc", "beyond the last level of the dlc map (25)"},
        {"--headless --seconds 1e300", "--seconds takes a number of seconds from 0 to 86400"},
        {"--headless --seconds inf", "--seconds takes"},
        {"--headless --size 200x200", "each side from 320 to 16384"},
        {"--headless --size 320x319", "each side from 320 to 16384"},
        {"--autoplay 2 --rules conquer", "--rules cannot be combined with --autoplay"},
        {"--headless --level 2 --rules conquer --map se", "--rules conquer goes with the main map"},
        {"--headless --level 2 --rules climb", "--rules takes defend or conquer"},
        {"--autoplay 10000 --variant g", "--variant takes an endless variant"},
        {"--autoplay 250 --variant a", "--variant goes with --autoplay 10000"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dataDir());
        const ProgramRun r = run(c.args, false);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << c.args << "\n" << r.err;
        // The folder was wiped just before, so a save file found here could only come from the
        // refused run.
        EXPECT_FALSE(fs::exists(dataDir() / "drimsel.sqlite")) << c.args << ": nothing was stored";
    }
    // Only the refusal code is ruled out; how the level ends is left open.
    const ProgramRun last = run("--autoplay 2 --max-level 50 --move-cap 1", false);
    EXPECT_NE(last.exitCode, 2) << last.err;
}

}  // namespace
