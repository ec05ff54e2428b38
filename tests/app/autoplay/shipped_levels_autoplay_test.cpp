#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "autoplay_process.h"
#include "engine/core/paths.h"
#include "support/engine_fixture.h"

// Every shipped level, played by the autoplay bot from a save that reached it, ends with
// a win or a loss: none leaves the bot without a move or runs into its caps. One case per
// ten levels, so the cases run side by side.
namespace {

using autoplay_tests::isDecided;
using autoplay_tests::runAutoplay;

struct Chunk {
    std::string map;
    int first;
    int last;
};

std::vector<Chunk> chunks() {
    std::vector<Chunk> all;
    for (int first = 1; first <= 250; first += 10) all.push_back({"main", first, first + 9});
    all.push_back({"se", 1, 5});
    for (int first = 1; first <= 25; first += 5) all.push_back({"dlc", first, first + 4});
    return all;
}

class ShippedLevelsAutoplay : public ::testing::TestWithParam<Chunk> {
protected:
    testing_support::TempDir dir_;
};

TEST_P(ShippedLevelsAutoplay, EveryLevelEndsWonOrLost) {
    const Chunk& chunk = GetParam();
    for (int level = chunk.first; level <= chunk.last; ++level) {
        const std::string args = "--autoplay " + std::to_string(level) + " --map " + chunk.map + " --seed " +
                                 std::to_string(level) + " --skip-ending";
        const auto r = runAutoplay(dir_.path(), args);
        EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.out << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
        EXPECT_TRUE(isDecided(r.resultLine(), level)) << args << ": " << r.resultLine();
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedLevelsAutoplay, ::testing::ValuesIn(chunks()),
                         [](const ::testing::TestParamInfo<Chunk>& info) {
                             return info.param.map + "_" + std::to_string(info.param.first) + "_to_" +
                                    std::to_string(info.param.last);
                         });

// A level with an alternate layout plays it on its first starts and its own file after;
// the same data folder carries the count from run to run, as the game's save does.
TEST(ShippedAlternateLayoutsAutoplay, BothLayoutsEndWonOrLost) {
    namespace fs = std::filesystem;
    std::vector<int> levels;
    for (const auto& entry : fs::directory_iterator(engine::Paths::assetsDir() / "TowerTemplates")) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("td1 - ", 0) != 0 || name.size() < 8 || name.back() != 'b') continue;
        const std::string number = name.substr(6, name.size() - 7);
        if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 4) continue;
        levels.push_back(std::stoi(number));  // below the endless levels
    }
    ASSERT_FALSE(levels.empty());
    for (int level : levels) {
        testing_support::TempDir dir;
        const std::string own = "TowerTemplates/td1 - " + std::to_string(level);
        std::set<std::string> played;
        // Bounded: every alternate is played a few times at most before the level's own file.
        for (int run = 0; run < 6 && played.count(own) == 0; ++run) {
            const std::string args = "--autoplay " + std::to_string(level) + " --seed " + std::to_string(run) + " --stats --skip-ending";
            const auto r = runAutoplay(dir.path(), args, dir.path() / "data");
            EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.out;
            EXPECT_TRUE(isDecided(r.resultLine(), level)) << args << ": " << r.resultLine();
            played.insert(r.levelFile());
        }
        EXPECT_EQ(played.count(own + "b"), 1u) << level;
        EXPECT_EQ(played.count(own), 1u) << level;
    }
}

// The endless level: a score run on the file's moves, entered as the game's first endless
// entry of a run does (the plain file: the variant draw counts the highest level only once
// a level has been bound in the run).
TEST(ShippedEndlessAutoplay, TheEndlessLevelEndsWhenItsMovesAreSpent) {
    testing_support::TempDir dir;
    const auto r = runAutoplay(dir.path(), "--autoplay 10000 --seed 3 --stats");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(isDecided(r.resultLine(), 10000)) << r.resultLine();
    EXPECT_NE(r.resultLine().find("moves_left=0"), std::string::npos) << r.resultLine();
    EXPECT_EQ(r.levelFile(), "TowerTemplates/td1 - 10000");
}

}  // namespace
