// The layers hold by the build, not by convention: these read every include line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "layering/include_rules.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// Scans the real source tree for includes that break the layer rules and expects none, then scans
// temporary copies that each hold one planted bad include and expects exactly one fault. The
// planted cases show that the scan does report crossings, so an empty result on the real tree
// carries weight. Each test first asserts that a known file exists, so a wrong source path stops
// it before the scan.
const fs::path kSourceTree = fs::path(PLUMWICK_SOURCE_DIR) / "src";

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, NoIncludeInTheTreeCrossesALayerTheWrongWay) {
    ASSERT_TRUE(fs::exists(kSourceTree / "engine" / "core" / "engine.h")) << kSourceTree;
    const std::vector<std::string> faults = layering::crossingIncludes(kSourceTree);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

struct Plant {
    const char* file;     // under src/, appended to
    const char* include;  // the line planted
    const char* shown;    // how the report writes it
    const char* why;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Plant's namespace; it
// makes a failing case print its file and include.
void PrintTo(const Plant& p, std::ostream* os) { *os << p.file << ": " << p.include; }

class PlantedInclude : public ::testing::TestWithParam<Plant> {};

// A copy of the tree with one bad include added at the end of one file.
TEST_P(PlantedInclude, IsNamedWithItsFileAndLine) {
    const Plant& plant = GetParam();
    testing_support::TempDir copy;
    fs::copy(kSourceTree, copy.path() / "src", fs::copy_options::recursive);
    const fs::path target = copy.path() / "src" / plant.file;
    ASSERT_TRUE(fs::exists(target)) << target;
    int lines = 0;
    {
        std::ifstream in(target);
        for (std::string line; std::getline(in, line);) ++lines;
    }
    // The temporary stream closes at the end of this statement, so the line is written before the
    // scan reads the file.
    std::ofstream(target, std::ios::app) << plant.include << "\n";

    const std::vector<std::string> faults = layering::crossingIncludes(copy.path() / "src");
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    const std::string expected = std::string("src/") + plant.file + ":" + std::to_string(lines + 1) + ": " + plant.shown;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(faults[0].rfind(expected, 0), 0u) << faults[0];
    EXPECT_NE(faults[0].find(plant.why), std::string::npos) << faults[0];
}

// The last row spaces out its directive, yet its expected report has the plain form.
const Plant kPlants[] = {
    {"engine/core/random.cpp", "#include \"game/game_controll.h\"", "#include \"game/game_controll.h\"",
     "src/engine includes nothing above it"},
    {"engine/render/camera.h", "#include \"save/save_file.h\"", "#include \"save/save_file.h\"",
     "src/engine includes nothing above it"},
    {"save/sql_query.cpp", "#include \"board/block.h\"", "#include \"board/block.h\"", "src/save includes only the engine"},
    {"board/block.cpp", "#include <SDL.h>", "#include <SDL.h>", "only src/app may include platform headers"},
    {"hud/game_huds.cpp", "#include <epoxy/gl.h>", "#include <epoxy/gl.h>", "only src/app may include platform headers"},
    {"engine/ui/canvas.cpp", "#include <imgui.h>", "#include <imgui.h>", "only src/app may include platform headers"},
    {"game/data_base.cpp", "  #  include \"app/level/tower_view.h\"", "#include \"app/level/tower_view.h\"",
     "only src/app may include src/app"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlantedInclude, ::testing::ValuesIn(kPlants));

}  // namespace
