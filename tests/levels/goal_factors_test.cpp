// The generator's table of colour-goal factors: a damaged line stops it, naming the line, and
// never turns into a level with a huge, zero or undefined goal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "levels/process_runner.h"
#include "levels/test_paths.h"

namespace levels_test {
namespace {

namespace fs = std::filesystem;

// A copy of the generator's folder whose factor table holds the given second line.
class GoalFactorsTable : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("plumwick-goal-factors-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "tools");
        fs::copy(fs::path(PLUMWICK_SOURCE_DIR) / "tools/levelgen", root_ / "tools/levelgen", fs::copy_options::recursive);
        fs::remove_all(root_ / "tools/levelgen/__pycache__");
    }
    void TearDown() override { fs::remove_all(root_); }

    ProcessResult generateWith(const std::string& line) {
        std::ofstream(root_ / "tools/levelgen/goal_factors.csv", std::ios::trunc) << "# level,factor\n" << line << "\n";
        return runProcess({PLUMWICK_PYTHON, (root_ / "tools/levelgen/generate_levels.py").string(), (root_ / "assets").string()});
    }

    fs::path root_;
};

TEST_F(GoalFactorsTable, ADamagedLineStopsTheGeneratorNamingIt) {
    const std::vector<std::string> damaged = {"300", "300,1.5,2", "abc,1.5", "300,", "300,0", "300,-1", "300,nan",
                                              "300,inf", "300,9", "0,1.5"};
    for (const auto& line : damaged) {
        const ProcessResult r = generateWith(line);
        EXPECT_NE(r.exitCode, 0) << line;
        EXPECT_NE(r.err.find("goal_factors.csv:2: expected level,factor"), std::string::npos) << line << "\n" << r.err;
        EXPECT_FALSE(fs::exists(root_ / "assets/TowerTemplates")) << line << ": files written despite the damaged table";
    }
}

TEST_F(GoalFactorsTable, AFactorGrowsTheLevelsColourGoals) {
    // Level 300 is a plain level of world 12 with a colour goal; factor 2 asks for about twice
    // the pillows factor 1 does.
    const auto colourGoals = [&] {
        std::ifstream in(root_ / "assets/TowerTemplates/td1 - 300.csv");
        std::string field;
        int total = 0;
        for (int column = 0; column < 13 && std::getline(in, field, ','); ++column) {
            if (column >= 8) total += std::stoi(field);  // columns 8 to 12: goals of colours 1 to 5
        }
        return total;
    };
    ASSERT_EQ(generateWith("300,1").exitCode, 0);
    const int plain = colourGoals();
    ASSERT_EQ(generateWith("300,2").exitCode, 0);
    const int doubled = colourGoals();
    EXPECT_GE(plain, 10);
    EXPECT_GE(doubled * 10, plain * 17) << plain << " -> " << doubled;
    EXPECT_LE(doubled * 10, plain * 23) << plain << " -> " << doubled;
}

}  // namespace
}  // namespace levels_test
