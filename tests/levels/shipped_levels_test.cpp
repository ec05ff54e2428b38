// Every level and star-threshold file the game ships passes the checker, and the star
// files hold a line for every shipped level of their map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "levelcheck/level_check.h"
#include "levels/process_runner.h"
#include "levels/test_paths.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns, so the checker sees the bytes as they are stored. A file
// that cannot be opened yields an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<fs::path> shippedFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(shippedTemplates())) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    // A directory is listed in no fixed order; sorting gives the same order of files, and of
    // failures, on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// Level numbers shipped per star file, from the plain level files' names.
std::map<std::string, std::set<int>> shippedLevelsByStarFile() {
    // The whole stem has to match, so "td1 - 12" gives td and 12, while "td1 - 12b" and the star
    // files drop out. Each prefix in the pattern needs an entry in the map below, because at()
    // throws for an unknown key.
    const std::regex plain(R"((td|tdse|tddlc)1 - (\d+))");
    const std::map<std::string, std::string> starFile = {{"td", "stars"}, {"tdse", "starsse"}, {"tddlc", "starsdlc"}};
    std::map<std::string, std::set<int>> levels;
    for (const auto& file : shippedFiles()) {
        std::smatch m;
        const std::string stem = file.stem().string();
        if (!std::regex_match(stem, m, plain)) continue;
        const int n = std::stoi(m[2]);
        if (n < 10000) levels[starFile.at(m[1])].insert(n);  // endless levels have fixed thresholds
    }
    return levels;
}

TEST(ShippedLevels, EveryFilePassesTheChecker) {
    const auto files = shippedFiles();
    // The sum, 1191, is a floor and not an exact count, so added files do no harm. Without it an
    // empty folder would pass, as the loop would have nothing to check.
    ASSERT_GE(files.size(), 1150u + 5 + 25 + 7 + 1 + 3);
    for (const auto& file : files) {
        const auto report = levelcheck::LevelCheck::check(slurp(file), file.filename().string());
        EXPECT_TRUE(report.valid()) << file.filename() << ": " << report.json["faults"].dump();
    }
}

TEST(ShippedLevels, TheCheckerProgramAcceptsThemAllInOneRun) {
    std::vector<std::string> argv = {levelcheckProgram().string()};
    for (const auto& file : shippedFiles()) argv.push_back(file.string());
    const ProcessResult r = runProcess(argv);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The first entry of argv is the program itself, so one less than its size is the number of
    // files, and each must have its report.
    EXPECT_EQ(nlohmann::json::parse(r.out).size(), argv.size() - 1);
}

TEST(ShippedLevels, EveryMapIsComplete) {
    const auto levels = shippedLevelsByStarFile();
    const std::map<std::string, int> count = {{"stars", 1150}, {"starsse", 5}, {"starsdlc", 25}};
    for (const auto& [stars, n] : count) {
        ASSERT_TRUE(levels.count(stars)) << stars;
        EXPECT_EQ(levels.at(stars).size(), static_cast<std::size_t>(n)) << stars;
        // Count and largest number work together: 25 different numbers could still be 1 to 26 with
        // 7 left out, but then the largest would be 26. The set is never empty here, since a key
        // comes into being only with its first level.
        EXPECT_EQ(*levels.at(stars).rbegin(), n) << stars << ": levels are numbered 1 to " << n;
    }
    // The empty suffix stands for the plain "td1 - 10000" file, which makes seven variants with a
    // to f.
    for (const char* suffix : {"", "a", "b", "c", "d", "e", "f"}) {
        const fs::path endless = shippedTemplates() / ("td1 - 10000" + std::string(suffix) + ".csv");
        ASSERT_TRUE(fs::exists(endless)) << endless;
        const auto report = levelcheck::LevelCheck::check(slurp(endless), endless.filename().string());
        EXPECT_NE(report.json["arcadeMode"], 0) << endless;
    }
}

TEST(ShippedLevels, StarFilesHaveALinePerShippedLevel) {
    // Only star files that have shipped levels are visited, so a map missing altogether goes
    // unnoticed here; EveryMapIsComplete catches that.
    for (const auto& [stars, numbers] : shippedLevelsByStarFile()) {
        const auto report = levelcheck::LevelCheck::check(slurp(shippedTemplates() / (stars + ".csv")), stars + ".csv");
        EXPECT_TRUE(report.valid()) << stars << ": " << report.json["faults"].dump();
        EXPECT_EQ(report.json["levels"].size(), numbers.size()) << stars;
    }
}

TEST(ShippedLevels, AlternateLayoutsCarryTheirMainFilesHeader) {
    int alternates = 0;
    for (const auto& file : shippedFiles()) {
        // Alternate layouts exist below the endless levels only ("td1 - 10000b" is an endless variant).
        const std::string stem = file.stem().string();
        std::smatch m;
        // The number is read only after a match, because the capture is empty otherwise and stoi
        // would throw.
        if (!std::regex_match(stem, m, std::regex(R"(td1 - (\d+)b)")) || std::stoi(m[1]) >= 10000) continue;
        ++alternates;
        // Dropping the last letter leads to the main file: "td1 - 12b" becomes "td1 - 12.csv".
        const fs::path mainFile = file.parent_path() / (stem.substr(0, stem.size() - 1) + ".csv");
        ASSERT_TRUE(fs::exists(mainFile)) << mainFile;
        auto alt = levelcheck::LevelCheck::check(slurp(file), stem).json;
        auto main = levelcheck::LevelCheck::check(slurp(mainFile), mainFile.stem().string()).json;
        EXPECT_GE(alt["alternatePlays"], 1) << stem;
        EXPECT_EQ(alt["header"], main["header"]) << stem;
        EXPECT_EQ(alt["goals"], main["goals"]) << stem;
        // Header and goals must agree but the towers must not, so a plain copy of the main file
        // fails.
        EXPECT_NE(alt["tower"], main["tower"]) << stem << " should differ in its layout";
    }
    EXPECT_GE(alternates, 1);
}

// The committed files are the generator's output: a hand edit would be lost at the next run.
TEST(ShippedLevels, FilesAreWhatTheirGeneratorWrites) {
    // The interpreter has to be given as a path, because posix_spawn does not search PATH for it.
    const ProcessResult r = runProcess({PLUMWICK_PYTHON, (fs::path(PLUMWICK_SOURCE_DIR) / "tools/levelgen/generate_levels.py").string(),
                                        "--check", (fs::path(PLUMWICK_SOURCE_DIR) / "assets").string()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

}  // namespace
}  // namespace levels_test
