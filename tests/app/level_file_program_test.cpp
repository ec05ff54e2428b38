/*
 * Plays damaged copies of the level and star files through the game program and checks its exit
 * code, its messages and the stored lives. The fixture first copies the assets into the test's
 * temporary folder, and play() points each run at that copy. State passes from one run to the next
 * through the data folder, so the first test clears it between cases.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_program_fixture.h"
#include "support/level_text.h"

// Level and star files the game is handed although the checker refuses them: the level
// does not start, the game says why, no life is taken and no result is stored, as for a
// missing level file; a star file too large is refused and the level plays on defaults.
namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;

class LevelFileProgram : public GameProgram {
protected:
    LevelFileProgram() {
        // Tests overwrite files in this copy, so the source assets stay as they are. With no error
        // code passed, a failed copy throws.
        const char* shipped = std::getenv("PLUMWICK_ASSETS_DIR");
        fs::copy(shipped != nullptr ? fs::path(shipped) : fs::path("assets"), assets(), fs::copy_options::recursive);
    }
    fs::path assets() const { return dir_.path() / "assets"; }
    fs::path levelFile(int level) const { return assets() / "TowerTemplates" / ("td1 - " + std::to_string(level) + ".csv"); }

    std::string read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Level 2's file with header line 1, field `field` (from 1) set to `value`.
    void setHeaderField(int field, const std::string& value) {
        // The whole file is read before the stream below opens it, since opening for output
        // empties it.
        const std::string text = testing_support::withHeaderField(read(levelFile(2)), field, value);
        std::ofstream(levelFile(2), std::ios::binary) << text;
    }
    ProgramRun play(const std::string& args) {
        // The trailing space separates the assignment from the program path that run() puts after
        // it.
        return run(args, false, "PLUMWICK_ASSETS_DIR='" + assets().string() + "' ");
    }
};

TEST_F(LevelFileProgram, AFileTheGameCannotPlayGoesBackWithNoLifeLostAndNothingStored) {
    const std::string shipped = read(levelFile(2));
    // Each reason is a piece of the expected message, so a file refused on other grounds fails its
    // case. The last value is 1048586 bytes long, 10 over the limit.
    const struct {
        int field;  // 0: the whole file is replaced by `value`
        std::string value;
        const char* reason;
    } cases[] = {
        {8, "16777217", "\"moves\" 16777217 is outside"},
        {8, "2147483600", "\"moves\" 2147483600 is outside"},
        {5, "2147483647", "\"numChars\" 2147483647 is outside 0 to 1000"},
        {1, "211", "\"minimunNumBlockSelection\" 211 is outside 0 to 210"},  // 7 rows of 30
        {3, "2", "\"ornamentFrecuency\" 2 is outside 30"},
        {10, "-3", "field 10 holds -3"},
        {0, std::string((1 << 20) + 10, '7'), "larger than the 1048576 bytes a level file can have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Without this, lives and results saved by the previous case would carry over.
        fs::remove_all(dataDir());
        // The lives are stored by a separate run, so the autoplay run below finds them already in
        // the save.
        ASSERT_EQ(play("--headless --script '" + script("set-pref Lifes int 4\n") + "'").exitCode, 0);
        // Restoring the file first keeps each case to one fault; otherwise the bad field 8 would
        // still be there when field 5 is tested.
        std::ofstream(levelFile(2), std::ios::binary) << shipped;
        if (c.field == 0) {
            std::ofstream(levelFile(2), std::ios::binary) << c.value;
        } else {
            setHeaderField(c.field, c.value);
        }
        const ProgramRun r = play("--autoplay 2");
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.err.find("cannot start: its level file \"TowerTemplates/td1 - 2\" is refused: "), std::string::npos)
            << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err.substr(0, 3000);
        EXPECT_EQ(r.out.find("result:"), std::string::npos) << r.out;
        EXPECT_EQ(r.err.find("KILL"), std::string::npos) << "no life was taken";
        const ProgramRun after = play("--headless --script '" + script("pref Lifes\n") + "'");
        int lifes = -1;
        ASSERT_EQ(std::sscanf(after.out.c_str(), "pref Lifes = %d", &lifes), 1) << after.out;
        // A lost life would read 3; a count above 4 is accepted.
        EXPECT_GE(lifes, 4) << "no life was taken";
    }
}

TEST_F(LevelFileProgram, AStarFileTooLargeIsRefusedAndTheLevelPlaysOnDefaults) {
    std::ofstream(assets() / "TowerTemplates" / "stars.csv", std::ios::binary)
        << std::string((1 << 20) + 10, '5');
    const ProgramRun r = play("--autoplay 3 --seed 3");
    // Exit code 1 is what a refused level gives in the test above. Other codes pass, and the
    // result line below shows that the level was played to an end.
    EXPECT_NE(r.exitCode, 1) << r.err.substr(0, 3000);
    EXPECT_NE(r.out.find("result: "), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("stars\" refused"), std::string::npos) << r.err.substr(0, 3000);
}

}  // namespace
