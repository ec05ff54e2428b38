#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "app/render/png_file.h"
#include "support/engine_fixture.h"

// End-to-end runs of the game program: headless, and in a window on a virtual display
// (Xvfb with Mesa's software OpenGL), as a tester would start it.
namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readAll(const std::filesystem::path& file) {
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
        std::string command = environment;
        if (window) {
            // The GL driver and D-Bus keep one-time allocations to the end of the process,
            // which the leak checker would report as ours; windowed runs skip that check.
            // Each test starts its display search at its own number so parallel runs do not meet.
            command += "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(200 + ::getpid() % 4000) +
                      " -s \"-screen 0 1920x1920x24\" ";
        }
        command += std::string("'") + PLUMWICK_EXE + "' --data-dir '" + (dir_.path() / "data").string() + "' " + args +
                   " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        ProgramRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readAll(out);
        r.err = readAll(err);
        return r;
    }

    std::string script(const std::string& text) {
        const auto file = dir_.path() / ("script" + std::to_string(scripts_++) + ".txt");
        std::ofstream(file) << text;
        return file.string();
    }

    testing_support::TempDir dir_;
    int scripts_ = 0;
};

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
    const ProgramRun r = run("--headless --script '" + file + "'", false);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "pref Lifes = 4\npref Name = Ann Lee\npref Speed = 1.5\npref Missing absent\nscenes: none\n"
              "scenes: Demo (active)\nfind DemoRig: active\nfind Nobody: absent\n");
    // The preferences were written to the data folder's store.
    const ProgramRun again = run("--headless --script '" + script("pref Lifes\n") + "'", false);
    EXPECT_EQ(again.out, "pref Lifes = 4\n");
}

TEST_F(GameProgram, LevelEntersTheLevelSceneThroughTheController) {
    const ProgramRun r =
        run("--headless --level 1 --script '" + script("wait 0.5\nscene\nfind CameraControll\nfind DemoRig\n") + "'", false);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "scenes: Conquer1 (active)\nfind CameraControll: active\nfind DemoRig: absent\n");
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
    };
    for (const auto& c : cases) {
        const ProgramRun r = run("--headless --script '" + script(c.text) + "'", false);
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
        const ProgramRun r = run(std::string("--size ") + size + " --screenshot '" + file.string() + "' --after 0.5", true);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        app::RgbaImage image;
        std::string error;
        ASSERT_TRUE(app::readPng(file, image, error)) << error;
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
    const ProgramRun r = run("--size 400x300 --script '" +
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
    EXPECT_EQ(down.height, 300);
    const std::size_t at = (static_cast<std::size_t>(300 - 40) * 400 + 240) * 4;
    // Released: the button's own blue; pressed: darkened by the pressed tint (0.78).
    EXPECT_NEAR(up.pixels[at + 2], 217, 3);
    EXPECT_NEAR(down.pixels[at + 2], 169, 4);
    EXPECT_NEAR(down.pixels[at + 1], 109, 4);
}

TEST_F(GameProgram, TheDeveloperViewShowsThePanelAndTheDebugLines) {
    const auto file = dir_.path() / "developer.png";
    const ProgramRun r = run("--size 800x450 --screenshot '" + file.string() + "' --after 0.3", true, "PLUMWICK_DEVELOPER=1 ");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    app::RgbaImage image;
    std::string error;
    ASSERT_TRUE(app::readPng(file, image, error)) << error;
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
    const ProgramRun r = run("--size 640x360 --seconds 0.5 --stats", true);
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

}  // namespace
