#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/render/png_file.h"
#include "support/engine_fixture.h"

// Runs the game program as a tester would start it: headless, or in a window on a virtual
// display (Xvfb with Mesa's software OpenGL), with its own data folder under a temporary one.
namespace app_tests {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class GameProgram : public ::testing::Test {
protected:
    ProgramRun run(const std::string& args, bool window, const std::string& environment = "") {
        const auto out = dir_.path() / "stdout.txt";
        const auto err = dir_.path() / "stderr.txt";
        const auto code = dir_.path() / "exit-code.txt";
        std::filesystem::remove(code);
        std::string program = std::string("'") + PLUMWICK_EXE + "' --data-dir '" + (dir_.path() / "data").string() +
                              "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
        std::string command = environment;
        if (window) {
            // The GL driver and D-Bus keep one-time allocations to the end of the process,
            // which the leak checker would report as ours; windowed runs skip that check.
            // Each test starts its display search at its own number so parallel runs do not meet.
            // The game's own exit code is written to a file: under heavy parallel load
            // xvfb-run's clean-up can fail after the game has ended and replace it.
            command += "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(200 + ::getpid() % 4000) +
                       " -s \"" + displayOptions_ + "\" sh -c \"" + program + "; echo \\$? >'" + code.string() +
                       "'\"";
        } else {
            command += program;
        }
        const int status = std::system(command.c_str());
        ProgramRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (window) {
            std::ifstream recorded(code);
            int gameExit = -1;
            if (recorded >> gameExit) r.exitCode = gameExit;
        }
        r.out = readAll(out);
        r.err = readAll(err);
        return r;
    }

    std::string script(const std::string& text) {
        const auto file = dir_.path() / ("script" + std::to_string(scripts_++) + ".txt");
        std::ofstream(file) << text;
        return file.string();
    }

    // A windowed run that writes a screenshot, read back; stops the test when either fails.
    void screenshot(const std::string& args, const std::filesystem::path& file, app::RgbaImage& r_image,
                    const std::string& environment = "") {
        const ProgramRun r = run(args + " --screenshot '" + file.string() + "'", true, environment);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::string error;
        ASSERT_TRUE(app::readPng(file, r_image, error)) << error;
    }

    // The build's assets copied with the test level `file` of the test data folder `folder`
    // in place of the shipped one: the environment that points a run at them.
    std::string environmentWith(const char* folder, const char* file) {
        namespace fs = std::filesystem;
        const fs::path assets = dir_.path() / "assets";
        const char* shipped = std::getenv("PLUMWICK_ASSETS_DIR");
        std::error_code ec;
        fs::copy(shipped != nullptr ? fs::path(shipped) : fs::path("assets"), assets, fs::copy_options::recursive, ec);
        fs::copy_file(fs::path(PLUMWICK_TEST_DATA) / folder / file, assets / "TowerTemplates" / file,
                      fs::copy_options::overwrite_existing, ec);
        EXPECT_FALSE(ec) << ec.message();
        return "PLUMWICK_ASSETS_DIR='" + assets.string() + "' ";
    }

    // The data folder every run gets unless its arguments name another.
    std::filesystem::path dataDir() const { return dir_.path() / "data"; }

    testing_support::TempDir dir_;
    int scripts_ = 0;
    // The virtual display's options (xvfb-run -s).
    std::string displayOptions_ = "-screen 0 1920x1920x24";
};

}  // namespace app_tests
