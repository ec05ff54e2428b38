// The obstacle showcase level ("td1 - 8" of tests/app/data/showcase: every kind a level
// file places, and a "balls" goal) played by the game program as level 8 of the main map in
// a copy of the assets: the kinds stand where the file puts them, and a group blasted beside
// a ball of one hit counts that ball.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_program_fixture.h"

namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;

class ObstacleShowcaseProgram : public GameProgram {
protected:
    ObstacleShowcaseProgram() {
        const char* shipped = std::getenv("PLUMWICK_ASSETS_DIR");
        fs::copy(shipped != nullptr ? fs::path(shipped) : fs::path("assets"), assets(), fs::copy_options::recursive);
        fs::copy_file(fs::path(PLUMWICK_TEST_DATA) / "showcase" / "td1 - 8.csv", assets() / "TowerTemplates" / "td1 - 8.csv",
                      fs::copy_options::overwrite_existing);
    }
    fs::path assets() const { return dir_.path() / "assets"; }
    ProgramRun play(const std::string& args) {
        return run(args, false, "PLUMWICK_ASSETS_DIR='" + assets().string() + "' ");
    }
};

TEST_F(ObstacleShowcaseProgram, KindsStandOnTheirCellsAndABallBesideAGroupIsCounted) {
    const struct {
        int row, column;
        const char* shows;
    } cells[] = {
        {0, 18, "obstacle lego"},        {0, 23, "obstacle ball"},         {0, 24, "obstacle colorLego"},
        {0, 25, "colour 1, obstacle jail"}, {0, 26, "obstacle moneyBox"},  {0, 27, "obstacle bbomb"},
        {0, 28, "obstacle bchameleon"},  {0, 29, "obstacle randBlock"},    {1, 17, "obstacle randObject"},
        {1, 18, "obstacle toaster"},     {1, 19, "obstacle poolColor"},    {1, 23, "obstacle ice,"},
        {1, 24, "obstacle iceGenerator"}, {1, 26, "colour -1, obstacle none"}, {1, 27, "obstacle voodieJail"},
        {1, 28, "obstacle sewingMachine"}, {1, 29, "obstacle sandClock"},  {2, 17, "obstacle secuencer"},
        {2, 19, "obstacle magnet"},      {2, 20, "obstacle matcher"},      {2, 22, "obstacle ballon,"},
        {2, 23, "obstacle laserManual"}, {2, 24, "obstacle ballonGenerator"}, {2, 25, "obstacle laserAuto"},
        {2, 26, "obstacle voodieBallon,"}, {2, 27, "obstacle voodieBallonGenerator"},
        {2, 28, "obstacle randomSecuencer"}, {2, 29, "obstacle randBObject"}, {3, 18, "arrow"},
        {3, 19, "power-up bomb"},        {3, 20, "power-up colour"},       {3, 21, "obstacle reward"},
        {3, 22, "obstacle blockGenerator"}, {3, 23, "obstacle laserManual"}, {3, 24, "obstacle laserAuto"},
        {3, 25, "obstacle mole"},        {3, 26, "obstacle clam"},         {3, 27, "obstacle clam"},
        {3, 28, "obstacle ufo"},         {4, 17, "obstacle honeyComb"},    {4, 18, "obstacle lightSerie"},
        {4, 19, "obstacle prisoner"},    {4, 20, "obstacle pool8"},        {4, 21, "obstacle ball"},
    };
    // Wins below level 8, as a player reaching it has: the power-up goals are level 8's.
    std::string text = "wins main 7\nwait 4.5\n";
    for (const auto& c : cells) text += "cell " + std::to_string(c.row) + " " + std::to_string(c.column) + "\n";
    // Three pillows of colour 2 beside the ball of one hit in row 0, column 23.
    text += "state\nturn-to 21\ntap-cell 0 21\nwait 3\nstate\n";
    const ProgramRun r = play("--headless --level 8 --seed 1 --script '" + script(text) + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err.substr(0, 3000);
    for (const auto& c : cells) {
        const std::string head = "cell " + std::to_string(c.row) + " " + std::to_string(c.column) + ": ";
        const auto at = r.out.find(head);
        ASSERT_NE(at, std::string::npos) << head;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_NE(line.find(c.shows), std::string::npos) << line;
    }
    const auto before = r.out.find("\"balls\":3");
    const auto after = r.out.find("\"balls\":2");
    EXPECT_NE(before, std::string::npos) << r.out;
    EXPECT_NE(after, std::string::npos) << r.out;
    EXPECT_LT(before, after);
    EXPECT_NE(r.out.find("\"moves\":29"), std::string::npos) << "one move spent";
}

}  // namespace
