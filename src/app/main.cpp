/*
 * Turns the parsed command line into one run of the game: autoplay, headless or in a window.
 * Control passes from argument checks to opening the data folder and save, then to choosing the
 * start scene, and last to a host that steps frames. The data folder is locked, the engine built
 * and the save checked before a scene is registered, because everything after that works on the
 * open engine. A refused command line ends with exit code 2 and a failed start with 1, while
 * scripts and the bot supply their own codes.
 */
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include <stdlib.h>

#include "app/autoplay/autoplay_run.h"
#include "app/autoplay/won_levels_seed.h"
#include "app/command_line.h"
#include "app/demo_scene.h"
#include "app/engine_host.h"
#include "app/frame_stats.h"
#include "app/level/tower_level_probe.h"
#include "app/platform/sdl_window.h"
#include "app/script/scenario_script.h"
#include "app/script/script_runner.h"
#include "app/startup_fault_scene.h"
#include "app/window_front_end.h"
#include "engine/core/data_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/screen.h"
#include "game/level_entry.h"
#include "save/save_folder_check.h"
#include "shell/scene_table.h"

namespace {

// A name other than "se" or "dlc", the empty one included, falls through to the main map.
board::MapMode mapOf(const std::string& name) {
    return name == "se" ? board::MapMode::SpecialEvent : name == "dlc" ? board::MapMode::Bonus : board::MapMode::Main;
}

// A data folder of its own for a run on a made-up save (autoplay, --max-level), removed
// at the end.
struct TemporaryDataDir {
    // Stays empty when the folder could not be made. Callers test for that before using it, and
    // the destructor then removes nothing.
    std::filesystem::path path;
    TemporaryDataDir() {
        // mkdtemp replaces the six X characters in place with a unique suffix and creates the
        // folder, so `pattern` holds the real path only after the call succeeds.
        std::string pattern = (std::filesystem::temp_directory_path() / "plumwick-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TemporaryDataDir() {
        // The error-code overload keeps remove_all from throwing on a file system error, which
        // inside a destructor would end the program.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// The data folder made ready before the engine opens anything in it (a folder this game
// can write and holds alone), then every save file checked before the first scene, so no
// level is ever played on a save that was only half read.
struct GameStart {
    // Declared before `engine` on purpose: members are destroyed in reverse order, so the engine
    // goes first and the folder stays locked until it is gone.
    engine::DataFolderLock lock;
    std::unique_ptr<engine::Engine> engine;
    // Filled only when `open` returns false, with a complete message that `startupFault` can show
    // as it is.
    std::string fault;

    // Returns true only with a live engine and a checked save. On failure `engine` is null, which
    // leaves room for the separate engine that `startupFault` builds.
    bool open(const std::filesystem::path& dataDir, unsigned seed) {
        // An empty path means no folder was chosen, so the one that Paths already gives is kept.
        if (!dataDir.empty()) engine::Paths::setDataDir(dataDir);
        const std::filesystem::path folder = engine::Paths::dataDir();
        std::string why;
        // Short-circuiting matters here: the lock is tried only in a folder that was prepared, and
        // `why` carries the reason of whichever step failed.
        if (!engine::DataFolder::prepare(folder, why) || !lock.acquire(folder, why)) {
            fault = "the data folder " + folder.string() + " cannot be used: " + why;
            return false;
        }
        engine::EngineOptions options;
        options.dataDir = folder;
        options.seed = seed;
        engine = std::make_unique<engine::Engine>(options);
        // The preferences come first: the save files are checked only once the engine has its
        // preferences backed by a file. Both failures share the message below.
        if (!engine->prefs().backedByFile()) {
            why = "prefs.sqlite cannot be used (" + engine->prefs().openFault() + ")";
        } else if (save::SaveFolderCheck::run(why)) {
            return true;
        }
        fault = "the save in the data folder " + folder.string() + " cannot be used: " + why;
        engine.reset();
        return false;
    }
};

// The window options of a run in a window.
app::WindowFrontEnd::Options windowOptionsOf(const app::CommandLine& cl) {
    app::WindowFrontEnd::Options options;
    options.width = cl.width;
    options.height = cl.height;
    // A script or a screenshot run keeps the size asked for on the command line, so its result
    // does not depend on the window being resized.
    options.followWindowSize = cl.script.empty() && cl.screenshot.empty();
    options.measure = cl.stats;
    return options;
}

// Says why the game cannot start: on standard error and, in a window, on screen for a few
// seconds (a screenshot run captures it to its file), in `window` when one is already open.
int startupFault(const app::CommandLine& cl, const std::string& message,
                 std::unique_ptr<app::SdlWindow> window = nullptr) {
    // Printed before anything is opened, so the reason is known even when no window can be shown.
    // Headless and autoplay runs stop right after it.
    std::fprintf(stderr, "plumwick: %s\n", message.c_str());
    if (cl.mode != app::CommandLine::Mode::Window) return 1;
    engine::EngineOptions options;
    // The data folder may be the very thing that failed, so this engine runs without one and
    // without a log file.
    options.useDataDir = false;
    options.openLogFile = false;
    engine::Engine engine(options);
    engine::Screen::setSize(cl.width, cl.height);
    app::registerStartupFaultScene(message);
    app::WindowFrontEnd::Options windowOptions = windowOptionsOf(cl);
    // Scripts are not run on the fault scene, so here only a screenshot fixes the size.
    windowOptions.followWindowSize = cl.screenshot.empty();
    windowOptions.measure = false;
    std::string error;
    // The caller's window is reused when there is one. A null pointer means that none was opened,
    // and one more attempt is made here.
    if (!window) window = app::WindowFrontEnd::openWindow(windowOptions, error);
    auto frontEnd = window ? app::WindowFrontEnd::open(engine, app::StartupFaultSceneName, windowOptions, std::move(window), error)
                           : nullptr;
    if (!frontEnd) return 1;  // no display: the line above says it all
    frontEnd->startGame();
    if (!cl.screenshot.empty()) {
        // Gives the scene up to 30 frames to draw before the capture, and stops sooner if the
        // front end reports that it can no longer run.
        for (int i = 0; i < 30 && frontEnd->runFrame(); ++i) {
        }
        if (!frontEnd->capture(cl.screenshot, error)) std::fprintf(stderr, "plumwick: screenshot failed: %s\n", error.c_str());
    } else {
        frontEnd->play(app::StartupFaultSeconds);
    }
    engine.quit();
    return 1;
}

// --autoplay: the bot plays one level headless and the result line is printed.
int runAutoplay(const app::CommandLine& cl) {
    // Must stay declared before `start`: locals are destroyed in reverse order, so the engine and
    // the folder lock are gone before the folder is removed.
    TemporaryDataDir temporary;
    std::filesystem::path dataDir = cl.dataDir;
    if (dataDir.empty()) {
        if (temporary.path.empty()) {
            std::fprintf(stderr, "plumwick: cannot make a temporary data folder for the autoplay run\n");
            return 1;
        }
        dataDir = temporary.path;
    }
    GameStart start;
    if (!start.open(dataDir, cl.seed)) return startupFault(cl, start.fault);
    engine::Engine& engine = *start.engine;
    engine::Screen::setSize(cl.width, cl.height);
    game::registerGameScenes();
    const board::MapMode map = mapOf(cl.map);
    // The entry scene is registered before the host is built, since the host is given its name as
    // the start. Without an endless variant, -1 is passed.
    game::registerLevelEntryScene(*cl.autoplay, map, "Defend", cl.endlessVariant.value_or(-1));
    app::HeadlessHost host(engine, game::LevelEntrySceneName);

    app::AutoplayOptions play;
    play.level = *cl.autoplay;
    play.map = map;
    play.winsBelow = cl.maxLevel.value_or(0);
    play.moveCap = cl.moveCap;
    play.timeCap = cl.timeCap;
    play.skipEnding = cl.skipEnding;
    app::AutoplayRun run(host, play);
    std::string error;
    // The save is seeded before the clock starts, so that work is not counted in the speed
    // figures.
    if (!run.seedSave(error)) {
        std::fprintf(stderr, "plumwick: %s\n", error.c_str());
        engine.quit();
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const app::AutoplayReport report = run.play();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Exit code 1 with an empty line means the run has no result to print, only an error. Any
    // other outcome, a failing one with a line included, goes to standard output.
    if (report.exitCode == 1 && report.line.empty()) {
        std::fprintf(stderr, "plumwick: %s\n", report.error.c_str());
    } else {
        std::printf("%s\n", report.line.c_str());
    }
    if (cl.stats) {
        // Game time over real time: 120 game seconds played in 2 real seconds print as 60x. The
        // zero checks here and on the frame count avoid a division by zero.
        const double speed = real > 0.0 ? report.gameSeconds / real : 0.0;
        const double movesPerSecond = real > 0.0 ? report.taps / real : 0.0;
        std::printf("autoplay: \"%s\", %d taps, %d turns, %lld frames, %.2f game seconds in %.3f s (%.0fx real "
                    "time, %.1f moves/s, %.3f ms per frame)\n",
                    report.levelFile.c_str(), report.taps, report.turns, report.frames, report.gameSeconds, real, speed, movesPerSecond,
                    report.frames > 0 ? 1000.0 * real / static_cast<double>(report.frames) : 0.0);
    }
    std::fflush(stdout);
    engine.quit();
    return report.exitCode;
}

// Leaves `r_text` untouched on failure. An empty file is a success and gives an empty text.
bool readFile(const std::string& path, std::string& r_text) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on POSIX systems and would then look like an empty
    // script, so folders are turned away first. A missing path passes this test and fails at the
    // open.
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    r_text = text.str();
    return true;
}

// Gives 2 for an unreadable script, the same code as a bad command line, and otherwise the
// runner's own result. The host is handed over without `startGame` having been called on it,
// unlike in the runs without a script.
int runScript(const app::CommandLine& cl, app::ScriptHost& host) {
    std::string text;
    if (!readFile(cl.script, text)) {
        std::error_code ec;
        std::fprintf(stderr, "plumwick: cannot read the script %s%s\n", cl.script.c_str(),
                     std::filesystem::is_directory(cl.script, ec) ? ": it is a folder" : "");
        return 2;
    }
    const app::ScriptParseResult script = app::parseScript(text);
    app::ScriptRunner runner(host, std::cout, std::cerr);
    app::TowerLevelProbe level;
    runner.setLevelProbe(&level);
    return runner.run(script);
}

}  // namespace

int main(int argc, char** argv) {
    // Taken first so that the first-frame figure at the end covers parsing, opening the save and
    // opening the window.
    const auto processStart = std::chrono::steady_clock::now();
    const app::CommandLine cl = app::parseCommandLine(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "plumwick: %s\n%s", cl.error.c_str(), app::usageText());
        return 2;
    }
    if (cl.mode == app::CommandLine::Mode::Help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    // Made absolute against the current folder, so a relative program path does not change meaning
    // if that folder changes later.
    engine::Paths::setExecutablePath(std::filesystem::absolute(argv[0]));
    if (cl.maxLevel) {
        const int last = app::AutoplayRun::shippedLevels(mapOf(cl.map));
        // The last level itself is accepted: with 100 levels, 100 passes and 101 is refused. This
        // stands before the autoplay branch because the bot takes the same number as its
        // `winsBelow`.
        if (*cl.maxLevel > last) {
            std::fprintf(stderr, "plumwick: --max-level %d is beyond the last level of the %s map (%d)\n%s", *cl.maxLevel,
                         cl.map.c_str(), last, app::usageText());
            return 2;
        }
    }
    if (cl.mode == app::CommandLine::Mode::Autoplay) return runAutoplay(cl);

    // --max-level: a save of its own, unless a data folder is given, with the wins below M.
    std::optional<TemporaryDataDir> temporary;
    // With a folder given as well as --max-level, the wins are written into the save in that
    // folder, and no temporary one is made.
    std::filesystem::path dataDir = cl.dataDir;
    if (cl.maxLevel && dataDir.empty()) {
        temporary.emplace();
        if (temporary->path.empty()) {
            std::fprintf(stderr, "plumwick: cannot make a temporary data folder for the run\n");
            return 1;
        }
        dataDir = temporary->path;
    }
    // Declared after `temporary`, so the engine and the lock are released before a temporary
    // folder is deleted.
    GameStart game;
    const app::WindowFrontEnd::Options windowOptions = windowOptionsOf(cl);
    std::unique_ptr<app::SdlWindow> sdlWindow;
    std::string windowError;
    bool opened = false;
    if (cl.mode == app::CommandLine::Mode::Window) {
        // The save opens on a second thread while the window and its GL context open: one
        // waits on the disk, the other on the display and the GL driver, and each takes a
        // good part of the time to the first frame. Neither touches what the other does.
        std::future<bool> gameOpened = std::async(std::launch::async, [&] { return game.open(dataDir, cl.seed); });
        sdlWindow = app::WindowFrontEnd::openWindow(windowOptions, windowError);
        // Waits for the other thread, and must come before `game` is read: until then that thread
        // may still be writing the engine or the fault text. The window is opened on the main
        // thread.
        opened = gameOpened.get();
    } else {
        opened = game.open(dataDir, cl.seed);
    }
    // The window may be open although the save failed, and is then passed on to show the message.
    if (!opened) return startupFault(cl, game.fault, std::move(sdlWindow));
    engine::Engine& engine = *game.engine;
    engine::Screen::setSize(cl.width, cl.height);
    // Needs the opened save, and runs before a start scene is chosen so that the first scene
    // already finds the wins. A negative result means they were not stored.
    if (cl.maxLevel && app::WonLevelsSeed::storeWinsBelow(mapOf(cl.map), *cl.maxLevel) < 0) {
        std::fprintf(stderr, "plumwick: the save did not take the won levels below level %d\n", *cl.maxLevel);
        engine.quit();
        return 1;
    }
    std::string start;
    // The demo takes precedence over a level when both are asked for.
    if (cl.demo) {
        app::registerDemoScene();
        start = app::DemoSceneName;
    } else if (cl.level) {
        // A level asked for is entered directly, as the map's play button enters it.
        game::registerGameScenes();
        shell::registerSceneTable();
        // Any rules value other than "conquer" enters the level as "Defend".
        game::registerLevelEntryScene(*cl.level, mapOf(cl.map), cl.rules == "conquer" ? "Conquer" : "Defend");
        start = game::LevelEntrySceneName;
    } else {
        // The start-up road: the boot scene at build position 0, the splash, the consent
        // screen on a first run, then "IntroGame".
        game::registerGameScenes();
        shell::registerSceneTable();
        start = std::string(shell::firstSceneName());
    }

    int exitCode = 0;
    if (cl.mode == app::CommandLine::Mode::Headless) {
        app::HeadlessHost host(engine, start);
        if (!cl.script.empty()) {
            exitCode = runScript(cl, host);
        } else {
            host.startGame();
            if (cl.stats) {
                // Headless frames are the engine's work alone.
                app::FrameStats stats;
                // Rounds a part of a step up to a whole frame: with a step of 0.02, 1.01 seconds
                // give 50.5 and so 51 frames. The small subtraction absorbs division error, so a
                // quotient of 50.0000000001 stays at 50 frames instead of becoming 51.
                const int frames = engine::safeRoundToInt(std::ceil(cl.seconds / engine.fixedStep() - 1e-9), 0);
                for (int i = 0; i < frames; ++i) {
                    // Only the engine step lies between the two clock readings, so the cost of
                    // recording the figures is left out.
                    const auto start = std::chrono::steady_clock::now();
                    engine.stepFixed();
                    stats.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                }
                std::printf("%s\n", stats.summary(cl.width, cl.height).c_str());
            } else {
                // A game that quits ends the run early.
                const long long frames = static_cast<long long>(std::ceil(cl.seconds / engine.fixedStep() - 1e-9));
                for (long long i = 0; i < frames && !engine.quitRequested(); ++i) engine.stepFixed();
            }
            std::printf("ran %llu frames, %.2f game seconds\n",
                        static_cast<unsigned long long>(engine::Time::frameCount()), engine::Time::time());
        }
        engine.quit();
        return exitCode;
    }

    // Starts with the reason from opening the window, so the message below is right whether the
    // window or the front end on top of it failed.
    std::string error = windowError;
    auto window = sdlWindow ? app::WindowFrontEnd::open(engine, start, windowOptions, std::move(sdlWindow), error) : nullptr;
    if (!window) {
        std::fputs(("plumwick: " + app::SdlWindow::cannotOpenMessage(error)).c_str(), stderr);
        return 1;
    }

    if (!cl.script.empty()) {
        exitCode = runScript(cl, *window);
    } else if (!cl.screenshot.empty()) {
        window->startGame();
        // Same rounding as for the headless run. A delay of 0 gives no frames, and the capture
        // then follows directly on `startGame`.
        const int frames = engine::safeRoundToInt(std::ceil(cl.after / engine.fixedStep() - 1e-9), 0);
        bool open = true;
        // Stops at the first frame that reports the window closed. That case is told apart from a
        // failed capture, though both end with 1.
        for (int i = 0; i < frames && open; ++i) open = window->runFrame();
        if (!open) {
            std::fprintf(stderr, "plumwick: the window was closed before the screenshot\n");
            exitCode = 1;
        } else if (!window->capture(cl.screenshot, error)) {
            std::fprintf(stderr, "plumwick: screenshot failed: %s\n", error.c_str());
            exitCode = 1;
        } else {
            std::printf("screenshot %s (%dx%d) after %.2f game seconds\n", cl.screenshot.c_str(),
                        engine::Screen::width(), engine::Screen::height(), engine::Time::time());
        }
    } else {
        window->startGame();
        window->play(cl.secondsGiven ? cl.seconds : 0.0);
    }
    engine.quit();
    if (cl.stats) {
        // Holds no time when no frame was shown, and the line is then left out. The front end
        // still exists after `engine.quit()`, so its figures can be read here.
        if (const auto& first = window->firstFrameAt()) {
            std::printf("first frame (\"%s\") shown %.1f ms after the start\n", start.c_str(),
                        std::chrono::duration<double, std::milli>(*first - processStart).count());
        }
        std::printf("%s\n", window->stats().summary(engine::Screen::width(), engine::Screen::height()).c_str());
        const app::SceneFrameStats& scene = window->lastScene();
        std::printf("last frame: %d cameras, %d renderers drawn, %d culled, %d draw calls\n", scene.cameras,
                    scene.drawn, scene.culled, scene.drawCalls);
    }
    return exitCode;
}
