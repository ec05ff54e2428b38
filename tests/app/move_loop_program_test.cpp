// The move loop played by the game program: a level of the main map (in a copy of the
// assets) with a ring turning row 2 right and an automatic laser at charge 0 in row 4.
// Three taps: the ring carries its ball one column on after each, and the laser fires on the
// third move without costing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_program_fixture.h"

namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;

constexpr int kRows = 9;
constexpr int kCols = 30;

class MoveLoopProgram : public GameProgram {
protected:
    MoveLoopProgram() {
        const char* shipped = std::getenv("PLUMWICK_ASSETS_DIR");
        fs::copy(shipped != nullptr ? fs::path(shipped) : fs::path("assets"), assets(), fs::copy_options::recursive);
        writeLevel();
    }
    fs::path assets() const { return dir_.path() / "assets"; }
    // Level 2: 9 rows, 30 moves; "ringRight" (header line 2, column 8) with the bit of row 2.
    void writeLevel() {
        std::vector<std::vector<int>> lines(5 + kRows + 1, std::vector<int>(kCols, 0));
        lines[0][0] = 3;
        lines[0][1] = 4;
        lines[0][2] = 9999;
        lines[0][3] = kRows;
        lines[0][6] = 5;
        lines[0][7] = 30;
        lines[0][8] = 200;  // a colour goal far off: the level goes on
        lines[1][7] = 1 << 2;
        auto cell = [&lines](int row, int column, int code) { lines[5 + kRows - row][column] = code; };
        cell(2, 20, 81);   // the ball the ring carries
        cell(4, 25, 280);  // automatic laser, horizontal, charge 0
        // Three groups of one colour in the bottom row, for the three taps.
        for (int c : {0, 1, 2}) cell(0, c, 1);
        for (int c : {5, 6, 7}) cell(0, c, 2);
        for (int c : {12, 13, 14}) cell(0, c, 3);
        std::ofstream out(assets() / "TowerTemplates" / "td1 - 2.csv");
        for (const auto& line : lines) {
            for (std::size_t i = 0; i < line.size(); ++i) out << (i ? "," : "") << line[i];
            out << "\r\n";
        }
    }
    ProgramRun play(const std::string& args) {
        return run(args, false, "PLUMWICK_ASSETS_DIR='" + assets().string() + "' ");
    }
    static std::string lineOf(const std::string& out, const std::string& head, std::size_t from = 0) {
        const auto at = out.find(head, from);
        if (at == std::string::npos) return "";
        return out.substr(at, out.find('\n', at) - at);
    }
};

TEST_F(MoveLoopProgram, TheRingCarriesItsBallAColumnAMoveAndTheLaserFiresOnTheThirdForFree) {
    std::string text = "wins main 1\nwait 4.5\ncell 2 20\n";
    const int taps[3] = {1, 6, 13};
    for (int i = 0; i < 3; ++i) {
        const int c = taps[i];
        text += "turn-to " + std::to_string(c) + "\ntap-cell 0 " + std::to_string(c) + "\nwait 2.5\n";
        text += "cell 2 " + std::to_string(19 - i) + "\nstate\n";
    }
    const ProgramRun r = play("--headless --level 2 --seed 3 --script '" + script(text) + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err.substr(0, 3000);
    EXPECT_NE(lineOf(r.out, "cell 2 20: ").find("obstacle ball"), std::string::npos) << r.out.substr(0, 2000);
    for (int i = 0; i < 3; ++i) {
        const std::string head = "cell 2 " + std::to_string(19 - i) + ": ";
        EXPECT_NE(lineOf(r.out, head).find("obstacle ball"), std::string::npos) << head << "\n" << r.out;
    }
    for (int spent = 1; spent <= 3; ++spent) {
        EXPECT_NE(r.out.find("\"moves\":" + std::to_string(30 - spent)), std::string::npos) << spent << "\n" << r.out;
    }
    EXPECT_EQ(r.out.find("\"moves\":26"), std::string::npos) << "the laser's turn gives its move back";
    // The points after each move: the third adds the laser's whole row to its group.
    std::vector<int> points;
    for (std::size_t at = r.out.find("\"points\":"); at != std::string::npos; at = r.out.find("\"points\":", at + 1)) {
        points.push_back(std::stoi(r.out.substr(at + 9)));
    }
    ASSERT_EQ(points.size(), 3u) << r.out;
    const int second = points[1] - points[0];
    const int third = points[2] - points[1];
    EXPECT_GT(third, 5 * second) << "the laser's row opened on the third move";
}

}  // namespace
