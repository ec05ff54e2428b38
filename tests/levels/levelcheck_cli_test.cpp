// The checker program as a developer and CI run it: exit codes and named faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "levels/process_runner.h"
#include "levels/test_paths.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;

// Puts the checker's own path in front of the arguments, so each test lists only what a developer
// would type after the program name. A program that cannot be started or that dies from a signal
// comes back with exit code -1, which no test here expects.
ProcessResult check(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {levelcheckProgram().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv);
}

// File and fault are kept apart because their names need not agree: tc-climbers.csv must report
// climbers, and stars-order.csv must report star-order.
struct FaultCase {
    const char* file;
    const char* fault;
};

class FaultyFileTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultyFileTest, ExitsOneNamingTheFileAndTheFault) {
    const std::string path = (fixtures() / GetParam().file).string();
    const ProcessResult r = check({"--quiet", path});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // The path is searched for exactly as it was passed in, followed by the fault name. For
    // moves.csv the text must hold "moves.csv: moves: ". The colon after the fault name closes it,
    // so a longer name with the same beginning does not count as a match.
    EXPECT_NE(r.err.find(path + ": " + GetParam().fault + ": "), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    OnePerFault, FaultyFileTest,
    ::testing::Values(FaultCase{"field-count.csv", "field-count"}, FaultCase{"not-integer.csv", "not-integer"},
                      FaultCase{"grid-rows.csv", "grid-rows"}, FaultCase{"tower-height.csv", "tower-height"},
                      FaultCase{"tower-health.csv", "tower-health"}, FaultCase{"moves.csv", "moves"},
                      FaultCase{"no-goal.csv", "no-goal"}, FaultCase{"too-many-goals.csv", "too-many-goals"},
                      FaultCase{"min-group.csv", "min-group"}, FaultCase{"colours.csv", "colours"},
                      FaultCase{"unknown-cell.csv", "unknown-cell"},
                      FaultCase{"unused-colour-goal.csv", "unused-colour-goal"},
                      FaultCase{"forced-colour.csv", "forced-colour"}, FaultCase{"ring-row.csv", "ring-row"},
                      FaultCase{"stars-order.csv", "star-order"}, FaultCase{"stars-three.csv", "star-three"},
                      FaultCase{"stars-fields.csv", "star-fields"}, FaultCase{"tc-climbers.csv", "climbers"},
                      FaultCase{"tc-waves.csv", "waves"}, FaultCase{"tc-wall-empty.csv", "wall-empty"},
                      FaultCase{"tc-wall-height.csv", "wall-height"}, FaultCase{"no-spawn.csv", "no-spawn"},
                      FaultCase{"empty-wave.csv", "empty-wave"}, FaultCase{"chars-goal.csv", "chars-goal"},
                      FaultCase{"flying-goal.csv", "flying-goal"},
                      FaultCase{"goal-above-supply.csv", "goal-above-supply"},
                      FaultCase{"targets-none.csv", "targets-none"},
                      FaultCase{"voodoo-balloon-goal.csv", "voodoo-balloon-goal"},
                      FaultCase{"drop-code.csv", "drop-code"}, FaultCase{"drop-rate.csv", "drop-rate"},
                      FaultCase{"endless-no-end.csv", "endless-no-end"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "field-count"
        // becomes field_count. The names must also be unique within the suite, so two cases with
        // the same fault would clash here.
        std::string name = info.param.fault;
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

// Each faulty file differs from a valid one in one place, so it names that fault alone.
TEST(LevelcheckProgram, FaultyFilesNameOnlyTheirOwnFault) {
    // This list repeats the files of the suite above. A new faulty file has to be added to both,
    // or it gets only one of the two checks.
    for (const char* file : {"field-count.csv", "not-integer.csv", "grid-rows.csv", "tower-height.csv", "tower-health.csv", "moves.csv",
                             "no-goal.csv", "too-many-goals.csv", "min-group.csv", "colours.csv",
                             "unknown-cell.csv", "unused-colour-goal.csv", "forced-colour.csv", "ring-row.csv",
                             "stars-order.csv", "stars-three.csv",
                             "stars-fields.csv", "tc-climbers.csv", "tc-waves.csv", "tc-wall-empty.csv",
                             "tc-wall-height.csv", "no-spawn.csv", "empty-wave.csv", "chars-goal.csv",
                             "flying-goal.csv", "goal-above-supply.csv", "targets-none.csv",
                             "voodoo-balloon-goal.csv", "drop-code.csv", "drop-rate.csv", "endless-no-end.csv"}) {
        const ProcessResult r = check({"--quiet", (fixtures() / file).string()});
        // A fault takes one line on the error stream, so newlines are counted. A second fault
        // makes 2, and a silent run makes 0; both fail.
        const auto lines = std::count(r.err.begin(), r.err.end(), '\n');
        EXPECT_EQ(lines, 1) << file << ":\n" << r.err;
    }
}

// The obstacle showcase the program tests play: every kind a level file places.
TEST(LevelcheckProgram, ObstacleShowcasePasses) {
    // The file name holds blanks and still arrives as one argument, since no shell splits it.
    const ProcessResult r = check({(fs::path(PLUMWICK_SOURCE_DIR) / "tests/app/data/showcase/td1 - 8.csv").string()});
    // This has to stop the test on failure, because parsing output that is not JSON throws and
    // would hide the checker's own message.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    // The whole goals object is compared, so a goal besides the 3 balls fails as well. The line
    // after it looks at a single member only.
    EXPECT_EQ(json[0]["goals"], (nlohmann::json{{"balls", 3}}));
    EXPECT_EQ(json[0]["meta"]["jellys"]["initial"], 2);
}

TEST(LevelcheckProgram, ValidFilesExitZeroWithTheirDecodedJson) {
    // The order matters: the checks below pick reports by position, with 0 the plain file, 1 its
    // carriage-return twin, 2 the arcade level, 3 the star file and 4 the Conquer level.
    const std::vector<std::string> files = {(fixtures() / "valid.csv").string(), (fixtures() / "valid-crlf.csv").string(),
                                            (fixtures() / "valid-arcade.csv").string(),
                                            (fixtures() / "stars-valid.csv").string(),
                                            (fixtures() / "tc-valid.csv").string()};
    const ProcessResult r = check(files);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto json = nlohmann::json::parse(r.out);
    // The size is settled before any indexing, because reading past the end of a const JSON array
    // is undefined rather than an error.
    ASSERT_EQ(json.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Reports come in the order of the arguments, each repeating its path as given.
        EXPECT_EQ(json[i]["file"], files[i]);
        EXPECT_TRUE(json[i]["valid"].get<bool>());
    }
    EXPECT_EQ(json[0]["header"]["moves"], 20);
    EXPECT_EQ(json[0]["tower"], json[1]["tower"]);  // carriage returns change nothing
    EXPECT_EQ(json[2]["arcadeMode"], 2);
    EXPECT_EQ(json[3]["levels"][1]["difficult"], true);
    EXPECT_EQ(json[4]["family"], "conquer");  // no moves, no tower health: a Conquer level reads neither
}

TEST(LevelcheckProgram, OneBadFileAmongGoodOnesFailsTheRun) {
    // The faulty file stands second, so the checker has to go on past the good one to find it.
    const ProcessResult r = check({"--quiet", (fixtures() / "valid.csv").string(), (fixtures() / "moves.csv").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.find("valid.csv"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("moves.csv: moves: "), std::string::npos) << r.err;
}

TEST(LevelcheckProgram, MissingFileIsAFaultAndNoFileIsBadUsage) {
    const std::string missing = (fixtures() / "no such level.csv").string();
    // A file that cannot be read still gets its entry in the JSON, marked invalid, and shares exit
    // code 1 with faults in the contents.
    const ProcessResult r = check({missing});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(missing + ": unreadable: "), std::string::npos) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)[0]["valid"], false);

    // Exit code 2 keeps a wrong call apart from a wrong file. In the second call the missing file
    // alone would give 1, so the unknown option has to win.
    EXPECT_EQ(check({}).exitCode, 2);
    EXPECT_EQ(check({"--frobnicate", missing}).exitCode, 2);
}

}  // namespace
}  // namespace levels_test
