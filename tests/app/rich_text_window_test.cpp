/*
 * The two tests work as a pair: the second starts this same executable again under xvfb-run,
 * filtered to the first, and passes it an output folder through an environment variable. The first
 * then builds a one-label scene, runs a few frames, saves the picture and counts pixels near the
 * two expected colours. The outer test judges the inner one by its exit status and its gtest
 * summary.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/platform/sdl_window.h"
#include "app/render/png_file.h"
#include "app/window_front_end.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "app/game_program_fixture.h"
#include "hud/hud_canvas.h"
#include "hud/hud_widgets.h"
#include "support/engine_fixture.h"
#include "text/controller_texts.h"
#include "text/language_state.h"
#include "text/text_translate.h"

// A label's rich-text colours as a player sees them: drawn in a window on the virtual
// display and read back from the picture.
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Names the folder for the picture and doubles as the switch: while it is unset, the drawing test
// skips itself.
constexpr const char* kInWindow = "PLUMWICK_RICH_TEXT_OUT";

class RichTextInWindow : public testing_support::EngineTest {};
// The different prefix matters: the filter RichTextInWindow.* doesn't match this fixture, so the
// inner run can't start another one.
class RichTextProgram : public app_tests::GameProgram {};

// The lives tutorial's English line on a dark panel: white words, "more Lives" in teal.
TEST_F(RichTextInWindow, TheLivesTutorialLabelIsDrawnWithItsTealWords) {
    const char* out = std::getenv(kInWindow);
    if (out == nullptr) GTEST_SKIP() << "runs under the virtual display, from the test that starts it";
    text::LanguageState english;
    english.applyLanguage(text::lang::English);
    // Must stay alive until the frames have run, and is declared after the language state so that
    // it is destroyed before it.
    text::ControllerTexts::ScopedBinding bind(english);
    engine::SceneManager::registerScene("RichTextLabel", [](engine::Scene&) {
        GameObject& object = GameObject::create("Canvas");
        auto& canvas = object.addComponent<engine::Canvas>();
        canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
        canvas.setReferenceResolution({hud::kReferenceWidth, hud::kReferenceHeight}, 0.5f);
        canvas.fitToScreen();
        namespace widgets = hud::widgets;
        // Far darker than both colours counted below, so the background adds to neither tally.
        widgets::image("Panel", object, widgets::fill(), "", engine::Color{0.05f, 0.05f, 0.08f, 1.0f});
        engine::Text& label = widgets::label("LifesTutorial", object, widgets::fill(40), 44);
        label.setWrap(true);
        auto& filler = object.addComponent<text::TextTranslate>();
        filler.translatableObjects = {{&label, "LifesTutorial"}};
    });
    app::WindowFrontEnd::Options options;
    options.followWindowSize = false;
    std::string error;
    auto front = app::WindowFrontEnd::open(engine(), "RichTextLabel", options,
                                           app::WindowFrontEnd::openWindow(options, error), error);
    // Opening the window and opening the front end report through the same string, so this message
    // covers a failure of either.
    ASSERT_NE(front, nullptr) << error;
    front->startGame();
    for (int i = 0; i < 4; ++i) front->runFrame();
    const fs::path file = fs::path(out) / "rich-text.png";
    ASSERT_TRUE(front->capture(file, error)) << error;
    app::RgbaImage image;
    ASSERT_TRUE(app::readPng(file, image, error)) << error;
    int teal = 0;
    int white = 0;
    // Four bytes a pixel, with alpha left out. Teal is 44, 154, 169 with up to 23 either way, so
    // red may be 21 to 67; white needs all three channels above 225. Blended letter edges may fit
    // neither, hence minimum counts instead of exact ones.
    for (std::size_t at = 0; at + 3 < image.pixels.size(); at += 4) {
        const int r = image.pixels[at], g = image.pixels[at + 1], b = image.pixels[at + 2];
        if (std::abs(r - 0x2c) < 24 && std::abs(g - 0x9a) < 24 && std::abs(b - 0xa9) < 24) ++teal;
        if (r > 225 && g > 225 && b > 225) ++white;
    }
    EXPECT_GT(teal, 400) << "no teal words drawn";
    EXPECT_GT(white, 400) << "no white words drawn";
}

// Starts the test above under the virtual display.
TEST_F(RichTextProgram, RichTextColoursReachThePixels) {
    // Resolved here because /proc/self inside the command would name the process reading it, not
    // this test.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const fs::path shots = dir_.path() / "shots";
    fs::create_directories(shots);
    // The process id spreads simultaneous runs over display numbers 5300 to 9299: id 12345 gives
    // 5300 + 345 = 5645. Both output streams go to window.txt, which is the log shown on failure.
    const std::string command = std::string(kInWindow) + "='" + shots.string() +
                                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(5300 + ::getpid() % 4000) +
                                " -s \"-screen 0 1920x1920x24\" '" + self +
                                "' --gtest_filter=RichTextInWindow.* >'" + (dir_.path() / "window.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = app_tests::readAll(dir_.path() / "window.txt");
    // system() returns a wait status, not an exit code; an end by signal becomes -1 and fails too.
    ASSERT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << log;
    // Exit status 0 isn't enough, since a skipped test or a filter that matches nothing also gives
    // it; the summary must count one test as passed.
    EXPECT_NE(log.find("[  PASSED  ] 1 test"), std::string::npos) << log;
}

}  // namespace
