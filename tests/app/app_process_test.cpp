#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/game_program_fixture.h"
#include "app/render/png_file.h"

// End-to-end runs of the game program: headless, and in a window on a virtual display
// (Xvfb with Mesa's software OpenGL), as a tester would start it.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;
using app_tests::readAll;

TEST_F(GameProgram, HeadlessRunsForTheGivenSeconds) {
    const ProgramRun r = run("--headless --seconds 1", false);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("ran 60 frames, 1.00 game seconds"), std::string::npos) << r.out;
}

TEST_F(GameProgram, HeadlessScriptRunsEveryCommandThatNeedsNoLevel) {
    const std::string file = script(R"(# set up before the first scene starts
set-pref Lifes int 4
set-pref Name text Ann Lee
set-pref Speed float 1.5
clock 2026-03-01T08:30:00
pref Lifes
pref Name
pref Speed
pref Missing
scene
wait 0.5
scene
find DemoRig
find Nobody
down 640 360
move 700 360
up 700 360
tap 640 360
tap-object DemoSpinButton
back
focus lost
focus gained
clock +60
quit-app
quit
pref NeverReached
)");
    const ProgramRun r = run("--demo --headless --script '" + file + "'", false);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "pref Lifes = 4\npref Name = Ann Lee\npref Speed = 1.5\npref Missing absent\nscenes: none\n"
              "scenes: Demo (active)\nfind DemoRig: active\nfind Nobody: absent\n");
    // The preferences were written to the data folder's store.
    const ProgramRun again = run("--headless --script '" + script("pref Lifes\n") + "'", false);
    EXPECT_EQ(again.out, "pref Lifes = 4\n");
}

TEST_F(GameProgram, WithoutOptionsTheGameEntersLevelOneThroughTheController) {
    const std::string probe = script("wait 0.5\nscene\nfind CameraControll\nfind DemoRig\nstate\n");
    for (const auto& [args, level] : {std::pair{"--level 1 ", 1}, std::pair{"--level 3 ", 3}}) {
        const ProgramRun r = run(std::string(args) + "--headless --script '" + probe + "'", false);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out.rfind("scenes: Conquer1 (active)\nfind CameraControll: active\nfind DemoRig: absent\n", 0), 0u)
            << r.out;
        EXPECT_NE(r.out.find("{\"level\":" + std::to_string(level) + ",\"map\":\"main\""), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\"status\":\"running\""), std::string::npos) << r.out;
    }
}

// Entering level 7 as a player who won the six before it, with all three pre-level
// boosters armed and two of each: one of each is paid, the level start uses the flags.
TEST_F(GameProgram, ArmedPreLevelBoostersArePaidWhenTheLevelIsEntered) {
    const std::string boosters = R"(wins main 6
set-pref NumberArrowPowers int 2
set-pref NumberBombsPowers int 2
set-pref NumberBoxesPowers int 2
set-pref ArrowPowerActive int 1
set-pref BombPowerActive int 1
set-pref BoxPowerActive int 1
wait 0.5
pref NumberArrowPowers
pref NumberBombsPowers
pref NumberBoxesPowers
pref ArrowPowerActive
pref BombPowerActive
pref BoxPowerActive
state
)";
    const ProgramRun armed = run("--level 7 --headless --script '" + script(boosters) + "'", false);
    ASSERT_EQ(armed.exitCode, 0) << armed.err;
    EXPECT_EQ(armed.out.rfind("pref NumberArrowPowers = 1\npref NumberBombsPowers = 1\npref NumberBoxesPowers = 1\n"
                              "pref ArrowPowerActive = 0\npref BombPowerActive = 0\npref BoxPowerActive = 0\n",
                              0),
              0u)
        << armed.out;
    auto moves = [](const std::string& out) {
        const auto at = out.find("\"moves\":");
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 8);
    };
    std::filesystem::remove_all(dir_.path() / "data");
    const ProgramRun plain = run("--level 7 --headless --script '" + script("wins main 6\nwait 0.5\nstate\n") + "'", false);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_GT(moves(plain.out), 0) << plain.out;
    EXPECT_EQ(moves(armed.out), moves(plain.out) + 5) << armed.out;
}

TEST_F(GameProgram, ScriptFaultsExitWithTwoAndNameTheLine) {
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {"wait 0.1\nscreenshot shot.png\n", "refused in a headless run"},
        {"pref a\nwait later\n", "malformed \"wait later\""},
        {"pref a\nfly 3\n", "unknown command \"fly\""},
        {"wait 0.1\nstate\n", "no level is running"},
        {"wait 0.1\ntap-object Nobody\n", "no active object named \"Nobody\""},
        {"wait 0.1\nturn-to 3\n", "no level is running"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run("--demo --headless --script '" + script(c.text) + "'", false);
        EXPECT_EQ(r.exitCode, 2) << c.text;
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
    }
    const ProgramRun missing = run("--headless --script '" + (dir_.path() / "none.txt").string() + "'", false);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos);
}

TEST_F(GameProgram, NoDisplayNamesHeadlessAndTheVirtualDisplay) {
    const auto out = dir_.path() / "nodisplay.txt";
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '") + PLUMWICK_EXE +
                                "' --data-dir '" + (dir_.path() / "data").string() + "' --seconds 1 >/dev/null 2>'" +
                                out.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = readAll(out);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_NE(err.find("xvfb-run"), std::string::npos) << err;
}

// Share of pixels that differ clearly from the demo's sky colour.
double shareOfScene(const app::RgbaImage& image) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int dr = image.pixels[i] - 140, dg = image.pixels[i + 1] - 191, db = image.pixels[i + 2] - 230;
        if (dr * dr + dg * dg + db * db > 40 * 40) ++differing;
    }
    return static_cast<double>(differing) / (static_cast<double>(image.pixels.size()) / 4.0);
}

TEST_F(GameProgram, ScreenshotInAWindowHasTheScreenSizeAndShowsTheScene) {
    for (const auto& [size, w, h] : {std::tuple{"640x360", 640, 360}, std::tuple{"360x640", 360, 640}}) {
        const auto file = dir_.path() / (std::string("shot-") + size + ".png");
        app::RgbaImage image;
        ASSERT_NO_FATAL_FAILURE(screenshot(std::string("--demo --size ") + size + " --after 0.5", file, image));
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        const double share = shareOfScene(image);
        EXPECT_GT(share, 0.15) << size;
        EXPECT_LT(share, 0.95) << size;
        // The demo's button sits 24 pixels in from the bottom right corner, 160 x 56, flat blue.
        const std::size_t at = (static_cast<std::size_t>(h - 24 - 40) * w + static_cast<std::size_t>(w - 24 - 150)) * 4;
        EXPECT_NEAR(image.pixels[at], 64, 3) << size;
        EXPECT_NEAR(image.pixels[at + 1], 140, 3) << size;
        EXPECT_NEAR(image.pixels[at + 2], 217, 3) << size;
    }
}

TEST_F(GameProgram, WindowScriptTakesScreenshotsAndAPressedButtonShowsIt) {
    const auto pressed = dir_.path() / "pressed.png";
    const auto released = dir_.path() / "released.png";
    // The demo's button: 160 x 56, 24 pixels in from the bottom right; (240, 40) is on it.
    const ProgramRun r = run("--demo --size 400x320 --script '" +
                                 script("wait 0.2\ndown 240 40\nscreenshot " + pressed.string() + "\nup 240 40\nscreenshot " +
                                        released.string() + "\nquit\n") +
                                 "'",
                             true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("screenshot " + pressed.string()), std::string::npos) << r.out;
    app::RgbaImage down, up;
    std::string error;
    ASSERT_TRUE(app::readPng(pressed, down, error)) << error;
    ASSERT_TRUE(app::readPng(released, up, error)) << error;
    EXPECT_EQ(down.width, 400);
    EXPECT_EQ(down.height, 320);
    const std::size_t at = (static_cast<std::size_t>(320 - 40) * 400 + 240) * 4;
    // Released: the button's own blue; pressed: darkened by the pressed tint (0.78).
    EXPECT_NEAR(up.pixels[at + 2], 217, 3);
    EXPECT_NEAR(down.pixels[at + 2], 169, 4);
    EXPECT_NEAR(down.pixels[at + 1], 109, 4);
}

TEST_F(GameProgram, TheDeveloperViewShowsThePanelAndTheDebugLines) {
    const auto file = dir_.path() / "developer.png";
    app::RgbaImage image;
    ASSERT_NO_FATAL_FAILURE(screenshot("--demo --size 800x450 --after 0.3", file, image, "PLUMWICK_DEVELOPER=1 "));
    auto pixel = [&](int x, int y) { return &image.pixels[(static_cast<std::size_t>(y) * 800 + x) * 4]; };
    // The demo draws the tower's axis in red: it crosses the sky above the crown.
    bool red = false;
    for (int x = 396; x <= 404; ++x) {
        const auto* p = pixel(x, 100);
        red = red || (p[0] > 200 && p[1] < 90 && p[2] < 90);
    }
    EXPECT_TRUE(red);
    // The panel's dark window sits in the top left corner, over the sky.
    const auto* panel = pixel(150, 60);
    EXPECT_LT(panel[2], 120);
}

TEST_F(GameProgram, StatsShowTheStockCulledAndThePillowsInOneDraw) {
    const ProgramRun r = run("--demo --size 640x360 --seconds 0.5 --stats", true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("frame work: median "), std::string::npos) << r.out;
    int cameras = 0, drawn = 0, culled = 0, calls = 0;
    const auto at = r.out.find("last frame:");
    ASSERT_NE(at, std::string::npos) << r.out;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, "last frame: %d cameras, %d renderers drawn, %d culled, %d draw calls",
                          &cameras, &drawn, &culled, &calls),
              4);
    EXPECT_EQ(cameras, 1);
    EXPECT_EQ(culled, 24);  // the demo's stock waiting below the tower
    EXPECT_EQ(drawn, 72 + 3 + 1);  // the pillows, post, base and crown, and the sign
    // One draw for all pillows, one each for the other shapes and the sign.
    EXPECT_EQ(calls, 5);
}

// --- The level, through scripts and screenshots -----------------------------------------

// A number after `key` in a line of JSON, or `fallback`.
long long jsonNumber(const std::string& json, const std::string& key, long long fallback = -1) {
    const std::string quoted = "\"" + key + "\":";
    const auto at = json.find(quoted);
    if (at == std::string::npos) return fallback;
    return std::atoll(json.c_str() + at + quoted.size());
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

// Level 1: seven playable rows of thirty columns.
constexpr int kRows = 7;
constexpr int kColumns = 30;

// "cell R C" for every cell of a tower (level 1's unless told), so a test can read the
// whole tower's colours.
std::string everyCell(int rows = kRows) {
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) text += "cell " + std::to_string(r) + " " + std::to_string(c) + "\n";
    }
    return text;
}

// Size of the one-colour group around (row, column) on the printed tower, as a tap
// gathers it: left and right wrap around the tower, up and down stop at its ends.
int groupSize(const std::vector<std::string>& cellLines, int row, int column, int rows = kRows) {
    std::vector<int> colour(rows * kColumns, -1000);
    for (const std::string& line : cellLines) {
        int r = 0, c = 0, k = 0;
        if (std::sscanf(line.c_str(), "cell %d %d: colour %d", &r, &c, &k) == 3 && r >= 0 && r < rows && c >= 0 &&
            c < kColumns) {
            colour[static_cast<std::size_t>(r * kColumns + c)] = k;
        }
    }
    const int wanted = colour[static_cast<std::size_t>(row * kColumns + column)];
    std::vector<bool> seen(colour.size(), false);
    std::vector<std::pair<int, int>> open{{row, column}};
    int size = 0;
    while (!open.empty()) {
        auto [r, c] = open.back();
        open.pop_back();
        if (r < 0 || r >= rows) continue;
        c = (c + kColumns) % kColumns;
        const auto i = static_cast<std::size_t>(r * kColumns + c);
        if (seen[i] || colour[i] != wanted) continue;
        seen[i] = true;
        ++size;
        for (auto [dr, dc] : {std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0}}) open.push_back({r + dr, c + dc});
    }
    return size;
}

class LevelProgram : public GameProgram, public ::testing::WithParamInterface<bool> {
protected:
    bool window() const { return GetParam(); }
    ProgramRun runScript(const std::string& text) { return runScriptWith("--seed 7 ", text); }
    ProgramRun runScriptWith(const std::string& options, const std::string& text) {
        return run(std::string(window() ? "" : "--headless ") + "--level 1 " + options + "--script '" + script(text) + "'",
                   window());
    }
};

TEST_P(LevelProgram, TurningToAColumnAndTappingACellSpendsOneMoveForTheGroupsPoints) {
    const ProgramRun r = runScript("wait 0.1\nturn-to 5\nstate\n" + everyCell() + "tap-cell 0 5\nwait 3\nstate\ncell 0 5\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto states = linesStartingWith(r.out, "{");
    ASSERT_EQ(states.size(), 2u) << r.out;
    const auto cells = linesStartingWith(r.out, "cell ");
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(kRows * kColumns + 1)) << r.out;
    // The tapped pillow was in reach after the turn, and is back in place after the wait.
    EXPECT_NE(cells[5].find(", at "), std::string::npos) << cells[5];
    EXPECT_NE(cells.back().find("still, at "), std::string::npos) << cells.back();
    const int group = groupSize(cells, 0, 5);
    ASSERT_GE(group, 2) << "the tapped cell should belong to a group";
    EXPECT_EQ(jsonNumber(states[1], "moves"), jsonNumber(states[0], "moves") - 1);
    EXPECT_EQ(jsonNumber(states[0], "points"), 0);
    const int points = static_cast<int>(static_cast<float>(group) * 8.3f + static_cast<float>((group - 1) * 24));
    EXPECT_EQ(jsonNumber(states[1], "points"), points) << group << " pillows";
}

TEST_P(LevelProgram, AScriptDragToTheRightMovesAFrontPillowToTheRight) {
    // Column 23 faces the camera before the view is turned; the drag starts beside the tower.
    const ProgramRun r = runScript(
        "wait 5\ncell 1 23\ndown 100 650\nmove 130 650\nmove 160 650\nmove 190 650\nup 190 650\nwait 1\ncell 1 23\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto cells = linesStartingWith(r.out, "cell 1 23:");
    ASSERT_EQ(cells.size(), 2u) << r.out;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(cells[0].c_str() + cells[0].find(", at ") + 5, "%f %f", &x0, &y0), 2) << cells[0];
    ASSERT_EQ(std::sscanf(cells[1].c_str() + cells[1].find(", at ") + 5, "%f %f", &x1, &y1), 2) << cells[1];
    EXPECT_NEAR(x0, 640.0f, 40.0f);
    EXPECT_GT(x1, x0 + 10.0f);
    EXPECT_NEAR(y1, y0, 3.0f);
}

TEST_P(LevelProgram, TappingACellOutOfReachStopsTheScriptWithExitTwo) {
    const ProgramRun r = runScript("wait 0.1\nturn-to 0\ntap-cell 0 15\nstate\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("hidden from the camera"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("{"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, LevelProgram, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

TEST_F(GameProgram, TurnToBringsAColumnRoundAtEverySizeTheGameAcceptsWithoutPlayingAMove) {
    for (const char* size : {"320x320", "320x480", "480x320", "720x1280", "320x16384"}) {
        const ProgramRun r = run(std::string("--headless --level 1 --seed 7 --size ") + size + " --script '" +
                                     script("wait 0.1\nstate\nturn-to 5\ncell 0 5\nturn-to 20\ncell 0 20\nstate\n") + "'",
                                 false);
        ASSERT_EQ(r.exitCode, 0) << size << "\n" << r.err;
        const auto states = linesStartingWith(r.out, "{");
        ASSERT_EQ(states.size(), 2u) << r.out;
        // The strokes pass beside the tower: a stroke across it would select and blast a group.
        EXPECT_EQ(jsonNumber(states[1], "moves"), jsonNumber(states[0], "moves")) << size;
        EXPECT_EQ(jsonNumber(states[1], "points"), 0) << size;
        for (const std::string& cell : linesStartingWith(r.out, "cell ")) {
            EXPECT_NE(cell.find(", at "), std::string::npos) << size << ": " << cell;
        }
    }
}

TEST_F(GameProgram, ATapInTheLevelsStartDelayWaitsUntilTheTowerTakesIt) {
    const auto runScript = [this](const std::string& text) {
        return run("--headless --level 1 --seed 7 --script '" + script(text) + "'", false);
    };
    // The cells as they stand once the level takes input, from a first run on the same seed.
    const ProgramRun look = runScript("wait 5\n" + everyCell());
    ASSERT_EQ(look.exitCode, 0) << look.err;
    const auto cells = linesStartingWith(look.out, "cell ");
    int row = -1, column = -1;
    for (const std::string& line : cells) {
        int r = 0, c = 0;
        if (line.find(", at ") != std::string::npos && std::sscanf(line.c_str(), "cell %d %d:", &r, &c) == 2 &&
            groupSize(cells, r, c) >= 2) {
            row = r;
            column = c;
            break;
        }
    }
    ASSERT_GE(row, 0) << "no group in reach at the start";
    // Tapped on the first frame, long before the start delay ends.
    const ProgramRun r = runScript("wait 0.1\nstate\ntap-cell " + std::to_string(row) + " " + std::to_string(column) +
                                   "\nwait 3\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto states = linesStartingWith(r.out, "{");
    ASSERT_EQ(states.size(), 2u) << r.out;
    EXPECT_EQ(jsonNumber(states[1], "moves"), jsonNumber(states[0], "moves") - 1) << r.out;
    EXPECT_GT(jsonNumber(states[1], "points"), 0) << r.out;
}

// Share of the pixels in one of level 1's pillow colours (red, blue, green), lit or
// shaded, and clearly apart from the sky behind the tower.
double shareOfPillowColours(const app::RgbaImage& image) {
    const float colours[3][3] = {{0.86f, 0.22f, 0.25f}, {0.22f, 0.45f, 0.88f}, {0.30f, 0.74f, 0.32f}};
    const int sky[3] = {48, 77, 120};
    std::size_t hits = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const float p[3] = {static_cast<float>(image.pixels[i]), static_cast<float>(image.pixels[i + 1]),
                            static_cast<float>(image.pixels[i + 2])};
        float skyDistance = 0.0f;
        for (int k = 0; k < 3; ++k) skyDistance += (p[k] - static_cast<float>(sky[k])) * (p[k] - static_cast<float>(sky[k]));
        if (skyDistance < 35.0f * 35.0f) continue;
        const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (length < 30.0f) continue;
        for (const auto& m : colours) {
            const float ml = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
            const float cosine = (p[0] * m[0] + p[1] * m[1] + p[2] * m[2]) / (length * ml);
            if (cosine > 0.97f) {
                ++hits;
                break;
            }
        }
    }
    return static_cast<double>(hits) / (static_cast<double>(image.pixels.size()) / 4.0);
}

TEST_F(GameProgram, ALevelScreenshotShowsThePillowsInLandscapeAndPortrait) {
    for (const auto& [size, w, h] : {std::tuple{"1280x720", 1280, 720}, std::tuple{"720x1280", 720, 1280}}) {
        const auto file = dir_.path() / (std::string("level-") + size + ".png");
        app::RgbaImage image;
        ASSERT_NO_FATAL_FAILURE(screenshot(std::string("--level 1 --size ") + size + " --after 4", file, image));
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
        const double share = shareOfPillowColours(image);
        EXPECT_GT(share, 0.12) << size;
        EXPECT_LT(share, 0.8) << size;
    }
}

// --- A Defend level with its invaders, from a test level ---------------------------------

// An assets folder of the build's own with the test level "td1 - 3" of invaders in it:
// eight playable rows, twelve invaders in two waves on columns 18 to 28, every other one
// armoured, and two red groups of three in columns 18 and 20, rows 3 to 5.
class InvaderProgram : public GameProgram {
protected:
    std::string environment() { return environmentWith("invaders", "td1 - 3.csv"); }
};

TEST_F(InvaderProgram, AScriptKillsAnInvaderWithATappedGroup) {
    const ProgramRun r = run("--headless --level 3 --seed 7 --script '" +
                                 script("wait 0.1\nturn-to 21\nstate\ncell 0 20\ntap-cell 4 20\nwait 2\nstate\n"
                                        "cell 0 20\ncell 1 22\n") +
                                 "'",
                             false, environment());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto states = linesStartingWith(r.out, "{");
    ASSERT_EQ(states.size(), 2u) << r.out;
    EXPECT_EQ(jsonNumber(states[0], "leftChars"), 12);
    EXPECT_EQ(jsonNumber(states[1], "leftChars"), 11);  // the archer under the group
    EXPECT_EQ(jsonNumber(states[1], "winChars"), 0);
    EXPECT_EQ(jsonNumber(states[1], "leftWaves"), 1);
    EXPECT_EQ(jsonNumber(states[1], "towerHealt"), 3);
    const auto cells = linesStartingWith(r.out, "cell ");
    ASSERT_EQ(cells.size(), 3u) << r.out;
    EXPECT_NE(cells[0].find("character archer (1 hit)"), std::string::npos) << cells[0];
    EXPECT_EQ(cells[1].find("character"), std::string::npos) << cells[1];
    // The others climbed one pillow with the move, the armoured one still in its helmet.
    EXPECT_NE(cells[2].find("character soldier (2 hits)"), std::string::npos) << cells[2];
}

TEST_F(InvaderProgram, AWindowScreenshotShowsTheWaveClimbingAndItsHelmets) {
    const auto file = dir_.path() / "invaders.png";
    const ProgramRun r = run("--level 3 --seed 7 --script '" +
                                 script("wait 0.1\nturn-to 21\ntap-cell 3 18\nwait 1\nscreenshot " + file.string() +
                                        "\ncell 0 18\n") +
                                 "'",
                             true, environment());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The soldier under the group lost its helmet and stands on the bottom row.
    EXPECT_NE(r.out.find("cell 0 18: colour 1, obstacle none, power-up none, character soldier (1 hit)"), std::string::npos)
        << r.out;
    app::RgbaImage image;
    std::string error;
    ASSERT_TRUE(app::readPng(file, image, error)) << error;
    // Helmet gold, a colour no pillow of the level has: the two worn and the one in the air.
    // Counted over the tower's middle band only: the HUD at the screen's sides has gold of
    // its own (the pause button, the star marks).
    std::size_t gold = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int x = static_cast<int>((i / 4) % static_cast<std::size_t>(image.width));
        if (x < image.width * 3 / 10 || x > image.width * 7 / 10) continue;
        const int red = image.pixels[i], green = image.pixels[i + 1], blue = image.pixels[i + 2];
        if (red > 150 && green > 0.6 * red && green < 0.9 * red && blue < 0.35 * red) ++gold;
    }
    EXPECT_GT(gold, 60u);
}

// The test level "td1 - 4": eight playable rows, three invaders in one wave on columns 6,
// 18 and 22, two flying enemies on (3, 20) and (5, 24) with drop rate 4 and a one-hit lego
// to drop, and a red group of three on row 1, columns 19 to 21.
TEST_F(InvaderProgram, AScriptReadsTheFlyingEnemiesCellsBeforeAndAfterAMove) {
    const ProgramRun r = run("--headless --level 4 --seed 7 --script '" +
                                 script("wait 0.1\nturn-to 21\ncell 3 20\ncell 5 24\ntap-cell 1 20\nwait 2\n" +
                                        everyCell(8)) +
                                 "'",
                             false, environmentWith("flying", "td1 - 4.csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto cells = linesStartingWith(r.out, "cell ");
    ASSERT_EQ(cells.size(), 2u + 8u * kColumns) << r.out;
    EXPECT_NE(cells[0].find(", flying enemy"), std::string::npos) << cells[0];
    EXPECT_NE(cells[1].find(", flying enemy"), std::string::npos) << cells[1];
    // Both hopped with the move: two other cells name them now.
    std::vector<std::string> after;
    for (std::size_t k = 2; k < cells.size(); ++k) {
        if (cells[k].find(", flying enemy") != std::string::npos) after.push_back(cells[k]);
    }
    ASSERT_EQ(after.size(), 2u) << r.out;
    for (const std::string& line : after) {
        EXPECT_NE(line.rfind("cell 3 20:", 0), 0u) << line;
        EXPECT_NE(line.rfind("cell 5 24:", 0), 0u) << line;
    }
}

// The pictures of docs/flying-enemy-*.png: after the move the invader on column 6 stands
// behind the tower and its marker shows at the left edge of the view.
TEST_F(InvaderProgram, AWindowShowsAnInvadersMarkerAtTheEdgeInBothOrientations) {
    for (const char* size : {"1280x720", "720x1280"}) {
        SCOPED_TRACE(size);
        const auto file = dir_.path() / (std::string("flying-") + size + ".png");
        const ProgramRun r = run(std::string("--level 4 --seed 7 --size ") + size + " --script '" +
                                     script("wait 0.1\nturn-to 21\ntap-cell 1 20\nwait 2.5\nscreenshot " +
                                            file.string() + "\n") +
                                     "'",
                                 true, environmentWith("flying", "td1 - 4.csv"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        app::RgbaImage image;
        std::string error;
        ASSERT_TRUE(app::readPng(file, image, error)) << error;
        // The marker's yellow arrow in the lower left of the screen, clear of the HUD's blocks.
        int yellow = 0;
        for (int y = image.height / 2; y < image.height; ++y) {
            for (int x = 0; x < image.width / 10; ++x) {
                const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
                yellow += p[0] > 200 && p[1] > 160 && p[2] < 90 ? 1 : 0;
            }
        }
        EXPECT_GT(yellow, 20) << "no arrow at the left edge";
    }
}

// --- Conquer levels ----------------------------------------------------------------------

// The shipped "tc1 - 2" entered by the Conquer rules: five climbers on the wall, the soldier on
// the bottom row at column 0, colour 1 on row 0 from column 2 to 6, no move limit.
TEST_F(GameProgram, AConquerLevelIsSwipedByScriptAndHintsAMoveWhenIdle) {
    std::string text = "wait 0.1\nstate\ncell 0 0\nturn-to 3\nswipe-cells 0 2 0 3 0 4\nwait 3\nstate\n"
                       "cell 0 2\ncell 0 3\ncell 0 4\ncell 0 0\nwait 10\n";
    const int rows = 9;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) text += "cell " + std::to_string(r) + " " + std::to_string(c) + "\n";
    }
    const ProgramRun r = run("--headless --level 2 --rules conquer --seed 7 --script '" + script(text) + "'", false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto states = linesStartingWith(r.out, "{");
    ASSERT_EQ(states.size(), 2u) << r.out;
    for (const std::string& state : states) {
        EXPECT_EQ(jsonNumber(state, "leftChars"), 5) << state;
        EXPECT_EQ(jsonNumber(state, "winChars"), 0) << state;
        EXPECT_EQ(jsonNumber(state, "moves"), -1) << state;  // no move limit
        EXPECT_NE(state.find("\"status\":\"running\""), std::string::npos) << state;
    }
    EXPECT_EQ(jsonNumber(states[1], "color1"), jsonNumber(states[0], "color1") - 3);
    EXPECT_GT(jsonNumber(states[1], "points"), 0);
    const auto cells = linesStartingWith(r.out, "cell ");
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(5 + rows * kColumns)) << r.out;
    EXPECT_NE(cells[0].find("character soldier (1 hit)"), std::string::npos) << cells[0];
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_NE(cells[i].find(", open, "), std::string::npos) << cells[i];
    // The soldier set off along the bottom row with the move.
    EXPECT_EQ(cells[4].find("character"), std::string::npos) << cells[4];
    // Ten idle seconds later the tower hints a three-pillow move for the climbers.
    const auto hinted = std::count_if(cells.begin() + 5, cells.end(),
                                      [](const std::string& line) { return line.find(", hinted") != std::string::npos; });
    EXPECT_GE(hinted, 3);
    EXPECT_EQ(hinted % 3, 0);
}

// --- The HUD over the level -----------------------------------------------------------

// Level 25: ten playable rows, groups of three or more, 20 moves; entered on a save that
// has won the 24 levels before it.
constexpr int kRows25 = 10;
constexpr const char* kLevel25 = "--level 25 --max-level 25 --seed 7 ";
constexpr const char* kIntro = "wait 5\nturn-to 5\n";

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool shown = false;
};

// "rect NAME = X Y W H shown" from a script's output.
bool readRect(const std::string& out, const std::string& name, ScreenRect& r_rect) {
    for (const std::string& line : linesStartingWith(out, "rect " + name + " = ")) {
        char state[16] = {0};
        if (std::sscanf(line.c_str() + name.size() + 8, "%f %f %f %f %15s", &r_rect.x, &r_rect.y, &r_rect.w, &r_rect.h,
                        state) == 5) {
            r_rect.shown = std::string(state) == "shown";
            return true;
        }
    }
    return false;
}

// A cell of the front column (5, after the intro's turn) whose group a tap plays.
bool pickPlayableCell(const std::string& cellsOut, int& r_row) {
    const auto cells = linesStartingWith(cellsOut, "cell ");
    for (int r = 0; r < kRows25; ++r) {
        const std::string prefix = "cell " + std::to_string(r) + " 5:";
        const bool inReach = std::any_of(cells.begin(), cells.end(), [&](const std::string& line) {
            return line.rfind(prefix, 0) == 0 && line.find(", at ") != std::string::npos;
        });
        if (inReach && groupSize(cells, r, 5, kRows25) >= 3) {
            r_row = r;
            return true;
        }
    }
    return false;
}

// Headless: the window's own test below looks at the HUD on screen.
class HudProgram : public GameProgram {
protected:
    ProgramRun runScriptWith(const std::string& options, const std::string& text) {
        return run("--headless " + options + "--script '" + script(text) + "'", false);
    }
};

TEST_F(HudProgram, TheCounterCountsAMoveAndThePointsShowTheGroupsScore) {
    const ProgramRun look = runScriptWith(kLevel25, std::string(kIntro) + everyCell(kRows25));
    ASSERT_EQ(look.exitCode, 0) << look.err;
    int row = -1;
    ASSERT_TRUE(pickPlayableCell(look.out, row)) << "no group of three in the front column under seed 7";
    const int group = groupSize(linesStartingWith(look.out, "cell "), row, 5, kRows25);

    const ProgramRun r = runScriptWith(
        kLevel25, std::string(kIntro) + "text timeText\nfind infinite\nfind timeText\ntap-cell " + std::to_string(row) +
                      " 5\nwait 3\ntext timeText\ntext actualPoints\nstate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto texts = linesStartingWith(r.out, "text ");
    ASSERT_EQ(texts.size(), 3u) << r.out;
    EXPECT_EQ(texts[0], "text timeText = \"20\"");
    EXPECT_EQ(texts[1], "text timeText = \"19\"");
    EXPECT_NE(r.out.find("find infinite: inactive\nfind timeText: active\n"), std::string::npos) << r.out;
    const auto states = linesStartingWith(r.out, "{");
    ASSERT_EQ(states.size(), 1u) << r.out;
    const long long points = jsonNumber(states[0], "points");
    EXPECT_GT(points, 0);
    EXPECT_EQ(texts[2], "text actualPoints = \"" + std::to_string(points) + "\"") << group << " pillows";
}

// --max-level without --data-dir: a fresh save of its own, the player's left alone. Level 1
// on a save without wins has no move limit: the infinity sign stands for the counter.
TEST_F(GameProgram, MaxLevelPlaysOnASaveOfItsOwn) {
    const auto home = dir_.path() / "xdg";
    const auto out = dir_.path() / "own-save.txt";
    const std::string command = "XDG_DATA_HOME='" + home.string() + "' '" + PLUMWICK_EXE +
                                "' --headless --level 1 --max-level 1 --script '" +
                                script("wait 0.5\nfind infinite\nfind timeText\n") + "' >'" + out.string() +
                                "' 2>/dev/null </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(out), "find infinite: active\nfind timeText: inactive\n");
    EXPECT_FALSE(std::filesystem::exists(home / "plumwick" / "drimsel.sqlite")) << "the player's save was not touched";
}

// Share of the pixels inside a rectangle (origin at the bottom left) that are near white.
double whiteShare(const app::RgbaImage& image, const ScreenRect& r) {
    int white = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
            ++all;
            if (image.pixels[at] > 225 && image.pixels[at + 1] > 225 && image.pixels[at + 2] > 225) ++white;
        }
    }
    return all > 0 ? static_cast<double>(white) / all : 0.0;
}

// The mascot greets as the level's intro ends, 3.75 s in: its bubble, empty until then, has
// grown inside the mascot's frame half a second later (the pictures docs/mascot-greeting-*.png).
TEST_F(GameProgram, TheMascotsGreetingBubbleGrowsInItsFrameAsTheIntroEnds) {
    for (const char* size : {"1280x720", "720x1280"}) {
        SCOPED_TRACE(size);
        const ProgramRun r = run(std::string(kLevel25) + "--headless --size " + size + " --script '" +
                                     script("wait 3.5\nrect tigerDialog\nwait 0.75\nrect tigerDialog\nrect tigerMask\n") +
                                     "'",
                                 false);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto bubbles = linesStartingWith(r.out, "rect tigerDialog = ");
        ASSERT_EQ(bubbles.size(), 2u) << r.out;
        ScreenRect before, grown, frame;
        ASSERT_TRUE(readRect(bubbles[0], "tigerDialog", before));
        ASSERT_TRUE(readRect(bubbles[1], "tigerDialog", grown));
        ASSERT_TRUE(readRect(r.out, "tigerMask", frame)) << r.out;
        EXPECT_EQ(before.w, 0.0f) << "no bubble before the greeting";
        EXPECT_GT(grown.w, 0.25f * frame.w) << "grown";
        EXPECT_GE(grown.x, frame.x - 1.0f);
        EXPECT_LE(grown.x + grown.w, frame.x + frame.w + 1.0f) << "inside the frame's width";
    }
}

TEST_F(GameProgram, TheHudStaysInsideTheWindowAndTheCounterShowsItsWhiteNumber) {
    for (const auto& [size, w, h] : {std::tuple{"1280x720", 1280, 720}, std::tuple{"720x1280", 720, 1280}}) {
        const auto file = dir_.path() / (std::string("hud-") + size + ".png");
        const ProgramRun r = run(std::string(kLevel25) + "--size " + size + " --script '" +
                                     script(std::string(kIntro) + "rect timeText\nrect actualPoints\nrect starSliderBar\n"
                                            "rect pauseButton\nscreenshot " + file.string() + "\n") +
                                     "'",
                                 true);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const char* name : {"timeText", "actualPoints", "starSliderBar", "pauseButton"}) {
            ScreenRect rect;
            ASSERT_TRUE(readRect(r.out, name, rect)) << name << " in " << r.out;
            EXPECT_TRUE(rect.shown) << name;
            EXPECT_GE(rect.x, 0.0f) << name << " at " << size;
            EXPECT_GE(rect.y, 0.0f) << name << " at " << size;
            EXPECT_LE(rect.x + rect.w, static_cast<float>(w)) << name << " at " << size;
            EXPECT_LE(rect.y + rect.h, static_cast<float>(h)) << name << " at " << size;
            EXPECT_GT(rect.w * rect.h, 100.0f) << name;
        }
        app::RgbaImage image;
        std::string error;
        ASSERT_TRUE(app::readPng(file, image, error)) << error;
        ScreenRect counter;
        ASSERT_TRUE(readRect(r.out, "timeText", counter));
        // "20" in white glyphs on the block's dark panel.
        EXPECT_GT(whiteShare(image, counter), 0.05) << size;
        EXPECT_LT(whiteShare(image, counter), 0.6) << size;
    }
}

// --- The HUD's layouts as the window changes shape -------------------------------------

// The sizes the layout script visits, after starting on the first: landscape, portrait,
// elongated portrait, elongated landscape.
struct WindowSize {
    const char* text;
    float w, h;
};
constexpr WindowSize kLayoutSizes[] = {{"1280x720", 1280, 720}, {"720x1280", 720, 1280}, {"720x1600", 720, 1600},
                                       {"1600x720", 1600, 720}};
constexpr const char* kLayoutRects[] = {"tigerMask", "movesGO", "conditionsGO", "menuGO", "starSliderGO",
                                        "PUWindowH", "PUWindowV", "timeText"};

// After the intro, and after each resize: the blocks' rectangles and the front column's cells;
// in a window (`shots`), the rectangles and a screenshot of each arrangement, a second in.
std::string layoutScript(const std::filesystem::path& shots = {}) {
    const bool cells = shots.empty();
    std::string text = cells ? kIntro : "wait 1\n";
    for (const WindowSize& size : kLayoutSizes) {
        if (&size != &kLayoutSizes[0]) text += std::string("size ") + size.text + "\nwait 0.5\n";
        for (const char* name : kLayoutRects) text += std::string("rect ") + name + "\n";
        for (int r = 0; cells && r < kRows25; ++r) text += "cell " + std::to_string(r) + " 5\n";
        if (!cells) text += "screenshot " + (shots / (std::string("layout-") + size.text + ".png")).string() + "\n";
    }
    return text;
}

// Each arrangement lies inside its window, its blocks and booster panel apart, every cell of
// the front column in reach (no button over it), the moves counter inside its block.
void checkLayouts(const std::string& out, bool withCells) {
    std::vector<std::string> sections(1);
    for (const std::string& line : linesStartingWith(out, "")) {
        if (line.rfind("size ", 0) == 0) sections.emplace_back();
        sections.back() += line + "\n";
    }
    ASSERT_EQ(sections.size(), std::size(kLayoutSizes)) << out;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const WindowSize& size = kLayoutSizes[i];
        SCOPED_TRACE(size.text);
        std::map<std::string, ScreenRect> rects;
        for (const char* name : kLayoutRects) ASSERT_TRUE(readRect(sections[i], name, rects[name])) << name << sections[i];
        const bool portrait = size.h > size.w;
        EXPECT_EQ(rects["PUWindowV"].shown, portrait);
        EXPECT_EQ(rects["PUWindowH"].shown, !portrait);
        const std::vector<std::string> blocks = {"movesGO", "conditionsGO", "menuGO", "starSliderGO",
                                                 portrait ? "PUWindowV" : "PUWindowH"};
        std::vector<std::string> inside = blocks;
        inside.push_back("tigerMask");
        for (const std::string& name : inside) {
            const ScreenRect& r = rects[name];
            EXPECT_TRUE(r.shown) << name;
            EXPECT_GE(r.x, 0.0f) << name;
            EXPECT_GE(r.y, 0.0f) << name;
            EXPECT_LE(r.x + r.w, size.w) << name;
            EXPECT_LE(r.y + r.h, size.h) << name;
        }
        for (std::size_t a = 0; a < blocks.size(); ++a) {
            for (std::size_t b = a + 1; b < blocks.size(); ++b) {
                const ScreenRect& p = rects[blocks[a]];
                const ScreenRect& q = rects[blocks[b]];
                const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
                EXPECT_TRUE(apart) << blocks[a] << " over " << blocks[b];
            }
        }
        const auto cells = linesStartingWith(sections[i], "cell ");
        EXPECT_EQ(cells.size(), withCells ? static_cast<std::size_t>(kRows25) : 0u);
        for (const std::string& cell : cells) EXPECT_EQ(cell.find("out of reach"), std::string::npos) << cell;
        const ScreenRect& counter = rects["timeText"];
        const ScreenRect& moves = rects["movesGO"];
        EXPECT_TRUE(counter.x >= moves.x && counter.y >= moves.y && counter.x + counter.w <= moves.x + moves.w &&
                    counter.y + counter.h <= moves.y + moves.h)
            << "the counter moved with its block";
    }
    // The counter's block changes place with the screen's shape.
    EXPECT_NE(sections[0].substr(sections[0].find("rect movesGO")), sections[1].substr(sections[1].find("rect movesGO")));
}

TEST_F(HudProgram, TheLayoutsFollowTheWindowThroughFourShapes) {
    const ProgramRun r = runScriptWith(std::string(kLevel25) + "--size 1280x720 ", layoutScript());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    checkLayouts(r.out, true);
}

TEST_F(GameProgram, TheLayoutsFollowTheWindowOnScreen) {
    const ProgramRun r = run(std::string(kLevel25) + "--size 1280x720 --script '" + script(layoutScript(dir_.path())) + "'",
                             true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    checkLayouts(r.out, false);
    for (const WindowSize& size : kLayoutSizes) {
        app::RgbaImage image;
        std::string error;
        ASSERT_TRUE(app::readPng(dir_.path() / (std::string("layout-") + size.text + ".png"), image, error)) << error;
        EXPECT_EQ(image.width, static_cast<int>(size.w)) << size.text;
        EXPECT_EQ(image.height, static_cast<int>(size.h)) << size.text;
    }
}

// --- The goal panels over the level -------------------------------------------------------

// Level 25's goals: colours 1 to 4, 25 each, in slots 0 to 3 of both panels.
constexpr int kColourGoals25 = 4;

// The tower's pillow colours by colour index, as the goal pictures draw them.
constexpr float kPillowColours[][3] = {{0.86f, 0.22f, 0.25f}, {0.22f, 0.45f, 0.88f}, {0.30f, 0.74f, 0.32f},
                                       {0.97f, 0.82f, 0.22f}};

// Share of the pixels in the middle half of a rectangle (origin at the bottom left) whose
// hue is that of `rgb`: each channel's share of the pixel's sum within 0.06 of the colour's.
double colourShare(const app::RgbaImage& image, const ScreenRect& r, const float (&rgb)[3]) {
    const float sum = rgb[0] + rgb[1] + rgb[2];
    int near = 0, all = 0;
    for (int y = static_cast<int>(r.y + r.h / 4); y < static_cast<int>(r.y + r.h * 3 / 4); ++y) {
        for (int x = static_cast<int>(r.x + r.w / 4); x < static_cast<int>(r.x + r.w * 3 / 4); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const std::size_t at = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
            const float p[3] = {image.pixels[at] / 255.0f, image.pixels[at + 1] / 255.0f, image.pixels[at + 2] / 255.0f};
            const float psum = p[0] + p[1] + p[2];
            ++all;
            if (psum < 0.15f) continue;
            bool same = true;
            for (int i = 0; i < 3; ++i) same = same && std::fabs(p[i] / psum - rgb[i] / sum) < 0.06f;
            near += same ? 1 : 0;
        }
    }
    return all > 0 ? static_cast<double>(near) / all : 0.0;
}

// Mean brightness (0 to 1) of a band across the screen's middle, where the tower stands.
double middleBrightness(const app::RgbaImage& image) {
    double sum = 0.0;
    long long n = 0;
    for (int y = image.height * 2 / 5; y < image.height * 3 / 5; ++y) {
        for (int x = image.width / 10; x < image.width / 4; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
            sum += (image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2]) / (3.0 * 255.0);
            ++n;
        }
    }
    return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

std::string slotName(const char* panel, int slot, const char* part) {
    return std::string(panel) + "Slot" + std::to_string(slot) + part;
}

TEST_F(HudProgram, TheGoalSlotsCountAMovesPillowsOfTheirColour) {
    const ProgramRun look = runScriptWith(kLevel25, std::string(kIntro) + everyCell(kRows25));
    ASSERT_EQ(look.exitCode, 0) << look.err;
    int row = -1;
    ASSERT_TRUE(pickPlayableCell(look.out, row)) << "no group of three in the front column under seed 7";
    const auto cells = linesStartingWith(look.out, "cell ");
    const int group = groupSize(cells, row, 5, kRows25);
    int colour = -1;
    for (const std::string& line : cells) {
        int r = 0, c = 0, k = 0;
        if (std::sscanf(line.c_str(), "cell %d %d: colour %d", &r, &c, &k) == 3 && r == row && c == 5) colour = k;
    }
    ASSERT_GE(colour, 0);
    ASSERT_LT(colour, kColourGoals25);

    std::string reads;
    for (int s = 0; s < kColourGoals25; ++s) reads += "text " + slotName("MainConditions", s, "Amount") + "\n";
    const ProgramRun r = runScriptWith(kLevel25, std::string(kIntro) + reads + "tap-cell " + std::to_string(row) +
                                                     " 5\nwait 0.75\n" + reads + "state\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto texts = linesStartingWith(r.out, "text ");
    ASSERT_EQ(texts.size(), 2u * kColourGoals25) << r.out;
    for (int s = 0; s < kColourGoals25; ++s) {
        const std::string name = slotName("MainConditions", s, "Amount");
        EXPECT_EQ(texts[static_cast<std::size_t>(s)], "text " + name + " = \"25\"");
        const std::string after = s == colour ? std::to_string(25 - group) : "25";
        EXPECT_EQ(texts[static_cast<std::size_t>(kColourGoals25 + s)], "text " + name + " = \"" + after + "\"")
            << "a group of " << group << " of colour " << colour;
    }
}

TEST_F(GameProgram, TheGoalsWindowComesInOverTheDimmedTowerAndTheHudPanelShowsThePictures) {
    // The intro's window stands at full size for about two seconds; a screenshot every half
    // second from the start catches it, and the rectangle printed before each says which.
    constexpr int kShots = 12;
    std::string text;
    for (int i = 0; i < kShots; ++i) {
        text += "wait 0.5\nrect " + slotName("PauseConditions", 0, "Icon") + "\nscreenshot " +
                (dir_.path() / ("intro-" + std::to_string(i) + ".png")).string() + "\n";
    }
    const auto after = dir_.path() / "goals-hud.png";
    std::string hudRects;
    for (int s = 0; s < kColourGoals25; ++s) hudRects += "rect " + slotName("MainConditions", s, "Icon") + "\n";
    const ProgramRun r =
        run(std::string(kLevel25) + "--size 1280x720 --script '" +
                script(text + kIntro + hudRects + "screenshot " + after.string() + "\n") + "'",
            true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The first shot with the window's first slot on screen at full size.
    const auto introLines = linesStartingWith(r.out, "rect " + slotName("PauseConditions", 0, "Icon") + " = ");
    ASSERT_EQ(introLines.size(), static_cast<std::size_t>(kShots)) << r.out;
    int shotIndex = -1;
    ScreenRect first;
    for (int i = 0; i < kShots && shotIndex < 0; ++i) {
        ScreenRect rect;
        if (readRect(introLines[static_cast<std::size_t>(i)], slotName("PauseConditions", 0, "Icon"), rect) &&
            rect.x > 0.0f && rect.w > 50.0f) {
            shotIndex = i;
            first = rect;
        }
    }
    ASSERT_GE(shotIndex, 0) << "no screenshot caught the goals window: " << r.out;
    app::RgbaImage introShot, hudShot;
    std::string error;
    ASSERT_TRUE(app::readPng(dir_.path() / ("intro-" + std::to_string(shotIndex) + ".png"), introShot, error)) << error;
    ASSERT_TRUE(app::readPng(after, hudShot, error)) << error;
    // The window's slots stand side by side, 74 canvas units apart.
    for (int s = 0; s < kColourGoals25; ++s) {
        ScreenRect slotRect = first;
        slotRect.x += 74.0f * static_cast<float>(s) * first.w / 54.0f;
        EXPECT_GT(colourShare(introShot, slotRect, kPillowColours[s]), 0.4) << "intro slot " << s << ": colour " << s;
        const std::string name = slotName("MainConditions", s, "Icon");
        ScreenRect rect;
        ASSERT_TRUE(readRect(r.out, name, rect)) << name << " in " << r.out;
        EXPECT_TRUE(rect.shown) << name;
        EXPECT_GE(rect.x, 0.0f) << name;
        EXPECT_LE(rect.x + rect.w, 1280.0f) << name;
        EXPECT_GT(colourShare(hudShot, rect, kPillowColours[s]), 0.4) << name << ": the pillow of colour " << s;
    }
    EXPECT_LT(middleBrightness(introShot), 0.75 * middleBrightness(hudShot)) << "the tower is dimmed in the intro";
}

// A goal picture missing and one unreadable: each is logged once, the slot is drawn
// without it and still shows its count.
class BrokenPictureProgram : public GameProgram {
protected:
    std::string environment() {
        namespace fs = std::filesystem;
        const fs::path assets = dir_.path() / "assets";
        const char* shipped = std::getenv("PLUMWICK_ASSETS_DIR");
        std::error_code ec;
        fs::copy(shipped != nullptr ? fs::path(shipped) : fs::path("assets"), assets, fs::copy_options::recursive, ec);
        EXPECT_FALSE(ec) << ec.message();
        fs::remove(assets / "GUI_Hints" / "UI_gameblock_04.png", ec);
        std::ofstream(assets / "GUI_Hints" / "UI_gameblock_06.png", std::ios::binary | std::ios::trunc) << "not a picture";
        return "PLUMWICK_ASSETS_DIR='" + assets.string() + "' ";
    }
};

TEST_F(BrokenPictureProgram, AMissingOrUnreadableGoalPictureIsLoggedOnceAndTheCountStillShows) {
    const ProgramRun r = run(std::string(kLevel25) + "--size 1280x720 --script '" +
                                 script(std::string(kIntro) +
                                        "text MainConditionsSlot0Amount\ntext MainConditionsSlot1Amount\n"
                                        "rect MainConditionsSlot0Amount\nwait 1\n") + "'",
                             true, environment());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string logs = r.out + r.err;
    auto count = [&logs](const std::string& what) {
        int n = 0;
        for (auto at = logs.find(what); at != std::string::npos; at = logs.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("texture \"GUI_Hints/UI_gameblock_04\" not found"), 1) << logs;
    EXPECT_EQ(count("texture \"GUI_Hints/UI_gameblock_06\" not found"), 1) << logs;
    EXPECT_NE(r.out.find("text MainConditionsSlot0Amount = \"25\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text MainConditionsSlot1Amount = \"25\""), std::string::npos) << r.out;
    ScreenRect amount;
    ASSERT_TRUE(readRect(r.out, "MainConditionsSlot0Amount", amount)) << r.out;
    EXPECT_TRUE(amount.shown);
}

}  // namespace
