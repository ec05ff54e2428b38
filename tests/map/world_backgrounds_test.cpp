// The world backgrounds: the shipped pictures are what their script draws, the script names
// what it cannot write, and the map shows a look's tint, untextured, for a picture it cannot
// use.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/paths.h"
#include "engine/ui/image.h"
#include "map/map_screen.h"
#include "map/world_looks.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// An exit code of -1 stands for a script that did not end normally, for example one stopped by a
// signal.
struct ScriptRun {
    int exitCode = -1;
    std::string err;
};

// Runs the script through the shell and waits for it, so the error file is complete when it is
// read. The arguments are pasted in as they are: callers must quote their paths, and the folder of
// errFile must already exist for the redirection to work.
ScriptRun runScript(const std::string& args, const fs::path& errFile) {
    const std::string cmd = std::string("\"") + PLUMWICK_PYTHON + "\" \"" + PLUMWICK_SOURCE_DIR +
                            "/tools/map_art/make_backgrounds.py\" " + args + " 2> \"" + errFile.string() + "\"";
    const int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    // std::system returns a wait status, not the exit code, so the code has to be unpacked, and
    // only after a normal exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

class WorldBackgrounds : public testing_support::EngineTest {
protected:
    // A copy of the shipped pictures under a folder of the test's own.
    fs::path copyOfPictures() {
        const fs::path assets = dir_.path() / "assets";
        fs::create_directories(assets);
        // Without the recursive option this copies just the files directly inside the folder. The
        // parent has to exist first, which is why it is created above.
        fs::copy(fs::path(PLUMWICK_SOURCE_DIR) / "assets" / "Backgrounds", assets / "Backgrounds");
        return assets;
    }
    // The assets folder is a process-wide setting. shipped_ records it while the fixture is built,
    // before a test body can redirect it, and it is put back even when a test fails.
    void TearDown() override { engine::Paths::setAssetsDir(shipped_); }
    testing_support::TempDir dir_;
    fs::path shipped_ = engine::Paths::assetsDir();
};

TEST_F(WorldBackgrounds, TheShippedPicturesAreWhatTheScriptDraws) {
    const ScriptRun r = runScript("--check \"" + (fs::path(PLUMWICK_SOURCE_DIR) / "assets").string() + "\"",
                                  dir_.path() / "err.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(WorldBackgrounds, TheCheckNamesAPictureThatDiffers) {
    const fs::path assets = copyOfPictures();
    // The unnamed stream closes at the end of the statement, so the damaged bytes are on disk
    // before the script starts.
    std::ofstream(assets / "Backgrounds" / "RX_3.png", std::ios::binary | std::ios::trunc) << "not a picture";
    const ScriptRun r = runScript("--check \"" + assets.string() + "\"", dir_.path() / "err.txt");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("RX_3.png"), std::string::npos) << r.err;
    // An untouched picture must stay out of the report; otherwise a script that listed every file
    // would pass too.
    EXPECT_EQ(r.err.find("RX_4.png"), std::string::npos) << r.err;
}

TEST_F(WorldBackgrounds, TheScriptNamesWhatItCannotWriteAndFails) {
    const fs::path assets = dir_.path() / "blocked";
    fs::create_directories(assets);
    // A plain file with the folder's name stops the folder from being created, without relying on
    // permissions.
    std::ofstream(assets / "Backgrounds") << "a file where the folder goes";
    const ScriptRun r = runScript("\"" + assets.string() + "\"", dir_.path() / "err.txt");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find((assets / "Backgrounds").string()), std::string::npos) << r.err;
}

TEST_F(WorldBackgrounds, APictureTheMapCannotUseShowsTheLooksTintWithOneLogLine) {
    const fs::path assets = copyOfPictures();
    std::ofstream(assets / "Backgrounds" / "RX_2.png", std::ios::binary | std::ios::trunc) << "damaged";  // look 5's
    fs::remove(assets / "Backgrounds" / "RX_6.png");                                                       // look 9's
    engine::Paths::setAssetsDir(assets);
    auto& image = engine::GameObject::create("MapBackground").addComponent<engine::Image>();
    struct Case {
        int look;
        const char* picture;
        bool shown;
    } cases[] = {{0, "Backgrounds/RX_0", true}, {5, "Backgrounds/RX_2", false}, {9, "Backgrounds/RX_6", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        // The log gathers lines over the whole test, so each row compares the count before and
        // after its own call.
        const int before = log_.count(c.picture);
        map::showWorldBackground(image, c.look);
        EXPECT_EQ(image.sprite(), c.shown ? c.picture : "");
        // A usable picture is drawn in white, which leaves its colours unchanged. Without one the
        // image has no sprite, and the look's sky colour fills it.
        EXPECT_EQ(image.color(), c.shown ? engine::Color::white() : map::worldLook(c.look).sky);
        EXPECT_EQ(log_.count(c.picture) - before, c.shown ? 0 : 1);
    }
}

}  // namespace
