// The map's screenshot button locked, in a window: a tap through the input layer sweeps the
// shine across its lock, drawn by the interface renderer. PLUMWICK_LOCKED_BUTTON_SHOTS names a
// folder to keep the picture in (docs/, say).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_program_fixture.h"
#include "app/platform/sdl_window.h"
#include "app/render/png_file.h"
#include "app/window_front_end.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/touch_input.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "map/map_scene.h"
#include "shell/button_controller.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using engine::GameObject;

constexpr const char* kInWindow = "PLUMWICK_LOCKED_BUTTON_OUT";
constexpr const char* kScratch = "PLUMWICK_LOCKED_BUTTON_SCRATCH";  // the frame before the tap
constexpr const char* kPicture = "locked-button-shine.png";

// Mean brightness (0 to 765) of a screen rectangle (origin bottom left) of a picture
// stored top row first.
double brightness(const app::RgbaImage& image, const engine::Rect& r) {
    double sum = 0.0;
    long count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        const int row = image.height - 1 - y;
        if (row < 0 || row >= image.height) continue;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || x >= image.width) continue;
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
                                    static_cast<std::size_t>(x)) * 4;
            sum += image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2];
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

// Runs under the virtual display, started by the test below.
class LockedButtonInWindow : public testing_support::EngineTest {};

TEST_F(LockedButtonInWindow, ATapOnTheLockedScreenshotButtonSweepsItsShine) {
    const char* out = std::getenv(kInWindow);
    const char* scratch = std::getenv(kScratch);
    if (out == nullptr || scratch == nullptr) GTEST_SKIP() << "runs under the virtual display, from the test that starts it";
    engine::SceneManager::registerScene("LockedButton", [](engine::Scene&) { map::buildMapScene(); });
    app::WindowFrontEnd::Options options;
    options.followWindowSize = false;
    std::string error;
    auto front = app::WindowFrontEnd::open(engine(), "LockedButton", options,
                                           app::WindowFrontEnd::openWindow(options, error), error);
    ASSERT_NE(front, nullptr) << error;
    front->startGame();
    for (int i = 0; i < 3; ++i) front->runFrame();
    GameObject* button = GameObject::find("ScreenShotButton");
    ASSERT_NE(button, nullptr);
    auto* lockable = button->getComponent<shell::ButtonController>();
    ASSERT_NE(lockable, nullptr);
    // Locked, as the map's controller locks it for a player below its level.
    lockable->ButtonState(shell::ButtonController::ButtonStates::Locked);
    for (int i = 0; i < 3; ++i) front->runFrame();
    const fs::path before = fs::path(scratch) / "before.png";
    ASSERT_TRUE(front->capture(before, error)) << error;
    engine::TouchInput::source().tap(engine::rectTransformOf(*button).screenRect().center());
    // Half-way through the one-second sweep, the band at its brightest over the lock.
    for (double t = 0.0; t < 0.5; t += engine().fixedStep()) front->runFrame();
    const fs::path during = fs::path(out) / kPicture;
    ASSERT_TRUE(front->capture(during, error)) << error;
    front->runFrame();

    GameObject* panel = GameObject::find("ScreenShotLockPanel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect lock = engine::rectTransformOf(*panel).screenRect();
    app::RgbaImage still, shining;
    ASSERT_TRUE(app::readPng(before, still, error)) << error;
    ASSERT_TRUE(app::readPng(during, shining, error)) << error;
    EXPECT_GT(brightness(shining, lock), brightness(still, lock) + 20.0) << "no shine over the lock";
}

TEST_F(GameProgram, TheLockedScreenshotButtonShinesInAWindow) {
    const char* keep = std::getenv("PLUMWICK_LOCKED_BUTTON_SHOTS");
    const fs::path out = keep != nullptr ? fs::path(keep) : dir_.path() / "shots";
    fs::create_directories(out);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kInWindow) + "='" + out.string() + "' " + kScratch + "='" +
                                dir_.path().string() + "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(4300 + ::getpid() % 4000) +
                                " -s \"-screen 0 1920x1920x24\" '" + self +
                                "' --gtest_filter=LockedButtonInWindow.* >'" + (dir_.path() / "window.txt").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << app_tests::readAll(dir_.path() / "window.txt");
    EXPECT_TRUE(fs::exists(out / kPicture));
}

}  // namespace
