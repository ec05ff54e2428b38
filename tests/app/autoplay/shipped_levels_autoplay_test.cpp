#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "autoplay_process.h"
#include "engine/core/paths.h"
#include "support/engine_fixture.h"

// A fixed sample of the shipped levels, played by the autoplay bot from a save that reached
// each, ends with a win or a loss every time: none leaves the bot without a move or runs
// into its caps. The whole map is played in Release before its files are committed
// (`make autoplay-all`); the sanitizer build plays this sample in its place:
//   - every lesson level of the lesson table,
//   - the first and the last level of every world of 25,
//   - every level whose number ends in 0 or 5,
//   - every special-event and bonus level,
//   - every endless variant, played with --variant,
//   - the levels whose towers once ran out of groups under the bot (ice spreading over them,
//     six colours with groups of three), on the seeds that ran out and a few more.
// (The alternate layouts are played by ShippedAlternateLayoutsAutoplay below.) Ten runs a
// case, so the cases run side by side.
namespace {

using autoplay_tests::isDecided;
using autoplay_tests::runAutoplay;

namespace fs = std::filesystem;

struct SampleRun {
    std::string map;
    int level;
    std::string variant;  // endless runs: "" or a to f; "-" for none
    int seed = level;
};

// A level no group was left on keeps every move it has and can be neither won nor lost: the
// player could only leave it. These levels were tuned so it cannot happen again.
struct OutOfGroups {
    int level;
    std::vector<int> seeds;
};
const OutOfGroups kOutOfGroups[] = {
    {92, {3, 13, 1}},  // ice
    {139, {10}},       // ice
    {790, {5}},        // six colours
};

struct Chunk {
    std::string name;
    std::vector<SampleRun> runs;
};

int shippedLevels(const std::string& prefix) {
    int n = 0;
    // Bounded by the first endless level.
    while (n + 1 < 10000 && fs::exists(engine::Paths::assetsDir() / "TowerTemplates" / (prefix + std::to_string(n + 1) + ".csv"))) ++n;
    return n;
}

std::set<int> lessonLevels() {
    std::ifstream in(PLUMWICK_LESSON_TABLE);
    std::set<int> levels;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] >= '1' && line[0] <= '9') levels.insert(std::stoi(line.substr(0, line.find(','))));
    }
    return levels;
}

std::vector<SampleRun> sample() {
    std::vector<SampleRun> runs;
    const std::set<int> lessons = lessonLevels();
    const int main = shippedLevels("td1 - ");
    for (int level = 1; level <= main; ++level) {
        const int inWorld = (level - 1) % 25;
        if (lessons.count(level) || inWorld == 0 || inWorld == 24 || level % 5 == 0) runs.push_back({"main", level, "-"});
    }
    for (int level = 1; level <= shippedLevels("tdse1 - "); ++level) runs.push_back({"se", level, "-"});
    for (int level = 1; level <= shippedLevels("tddlc1 - "); ++level) runs.push_back({"dlc", level, "-"});
    for (const char* variant : {"", "a", "b", "c", "d", "e", "f"}) runs.push_back({"main", 10000, variant});
    for (const OutOfGroups& level : kOutOfGroups) {
        if (level.level > main) continue;
        for (int seed : level.seeds) runs.push_back({"main", level.level, "-", seed});
    }
    return runs;
}

std::vector<Chunk> chunks() {
    const std::vector<SampleRun> runs = sample();
    std::vector<Chunk> all;
    for (std::size_t i = 0; i < runs.size(); i += 10) {
        Chunk chunk;
        chunk.runs.assign(runs.begin() + static_cast<std::ptrdiff_t>(i),
                          runs.begin() + static_cast<std::ptrdiff_t>(std::min(runs.size(), i + 10)));
        const SampleRun& first = chunk.runs.front();
        chunk.name = first.map + "_" + std::to_string(first.level) + (first.variant == "-" ? "" : "_" + first.variant) +
                     (first.seed == first.level ? "" : "_seed_" + std::to_string(first.seed)) + "_and_" +
                     std::to_string(chunk.runs.size() - 1) + "_more";
        all.push_back(chunk);
    }
    return all;
}

class ShippedLevelsAutoplay : public ::testing::TestWithParam<Chunk> {
protected:
    testing_support::TempDir dir_;
};

TEST_P(ShippedLevelsAutoplay, EveryLevelEndsWonOrLost) {
    for (const SampleRun& run : GetParam().runs) {
        std::string args = "--autoplay " + std::to_string(run.level) + " --map " + run.map + " --seed " +
                           std::to_string(run.seed) + " --skip-ending --stats";
        if (run.variant != "-") args += " --variant '" + run.variant + "'";
        const auto r = runAutoplay(dir_.path(), args);
        EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.out << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
        EXPECT_TRUE(isDecided(r.resultLine(), run.level)) << args << ": " << r.resultLine();
        if (run.variant != "-") {
            // An endless run is never won: it ends when its moves are spent or something ends it first.
            EXPECT_EQ(r.resultLine().rfind("result: lose", 0), 0u) << args << ": " << r.resultLine();
            EXPECT_EQ(r.levelFile(), "TowerTemplates/td1 - 10000" + run.variant) << args;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedLevelsAutoplay, ::testing::ValuesIn(chunks()),
                         [](const ::testing::TestParamInfo<Chunk>& info) { return info.param.name; });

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

// Without --variant the endless level plays as the game's first endless entry of a run does:
// the plain file (the variant draw counts the highest level only once a level has been bound
// in the run).
TEST(ShippedEndlessAutoplay, TheFirstEndlessEntryPlaysThePlainFileUntilItsMovesAreSpent) {
    testing_support::TempDir dir;
    const auto r = runAutoplay(dir.path(), "--autoplay 10000 --seed 3 --stats");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(isDecided(r.resultLine(), 10000)) << r.resultLine();
    EXPECT_NE(r.resultLine().find("moves_left=0"), std::string::npos) << r.resultLine();
    EXPECT_EQ(r.levelFile(), "TowerTemplates/td1 - 10000");
}

}  // namespace
