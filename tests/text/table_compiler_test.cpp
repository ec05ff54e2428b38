/*
 * Runs the Python text compiler as a child process on a temporary copy of the asset tables and
 * judges it by its status, its captured error text and whether the output file appears. SetUp
 * makes the copy, so a case can damage files without touching the source tree. A parameterised
 * case carries a callback that edits one table or removes it, and a piece of the error text that
 * edit must produce.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "support/engine_fixture.h"

// The build refuses text tables whose keys differ from the key lists. These run the
// same compiler the build runs, on damaged copies of the shipped tables.
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Replaces each line that begins with the prefix, drops it when the replacement is empty, and
// writes the file back. The tab in a prefix such as "pause\t" ends the key, so longer keys
// starting with "pause" stay. A prefix that matches nothing leaves the table undamaged.
void replaceLine(const fs::path& p, const std::string& startsWith, const std::string& by) {
    std::stringstream in(readFile(p));
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.rfind(startsWith, 0) == 0) {
            if (!by.empty()) out += by + "\n";
            continue;
        }
        out += line + "\n";
    }
    writeFile(p, out);
}

struct CompilerRun {
    int exitCode;
    std::string errors;
};

CompilerRun runCompiler(const fs::path& textDir, const fs::path& out) {
    const fs::path errFile = out.parent_path() / "errors.txt";
    const std::string cmd = std::string("\"") + PLUMWICK_PYTHON + "\" \"" + PLUMWICK_SOURCE_DIR +
                            "/tools/compile_texts.py\" \"" + textDir.string() + "\" \"" + out.string() + "\" 2> \"" +
                            errFile.string() + "\"";
    // The result is a raw status: on Linux an exit code of 1 arrives as 256. Compare it only with
    // 0.
    const int status = std::system(cmd.c_str());
    return {status, readFile(errFile)};
}

struct Damage {
    // Becomes part of the gtest case name, so it may hold only letters, digits and underscores.
    const char* name;
    std::function<void(const fs::path&)> apply;
    const char* expected;
};

class TableCompilerTest : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        fs::copy(fs::path(PLUMWICK_SOURCE_DIR) / "assets" / "text", dir_.path() / "text", fs::copy_options::recursive);
    }
    testing_support::TempDir dir_;
};

// The undamaged baseline for the cases below. It runs without a parameter, so GetParam must not be
// called here.
TEST_F(TableCompilerTest, ShippedTablesCompile) {
    auto run = runCompiler(dir_.path() / "text", dir_.path() / "out.cpp");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::exists(dir_.path() / "out.cpp"));
}

TEST_P(TableCompilerTest, DamagedTablesFailTheBuild) {
    GetParam().apply(dir_.path() / "text");
    auto run = runCompiler(dir_.path() / "text", dir_.path() / "out.cpp");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find(GetParam().expected), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(dir_.path() / "out.cpp"));
}

// A replacement may hold a line break: "pause\tA\npause\tB" turns one line into two with the same
// key. The trailing blank in "Nivel " is the whole damage of its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCompilerTest,
    ::testing::Values(
        Damage{"KeyRemoved", [](const fs::path& d) { replaceLine(d / "fr" / "ingame.tsv", "pause\t", ""); },
               "fr/ingame.tsv: missing key \"pause\""},
        Damage{"KeyMisspelt",
               [](const fs::path& d) { replaceLine(d / "es" / "interface.tsv", "jugar\t", "jugr\tJugar"); },
               "unexpected key \"jugr\""},
        Damage{"ExtraKey",
               [](const fs::path& d) { replaceLine(d / "en" / "ingame.tsv", "pause\t", "pause\tPause\nfly1\tFly"); },
               "en/ingame.tsv: unexpected key \"fly1\""},
        Damage{"KeyWithBlank",
               [](const fs::path& d) { replaceLine(d / "de" / "ingame.tsv", "pause\t", "pau se\tPause"); },
               "bad key \"pau se\""},
        Damage{"LevelWordWithBlank",
               [](const fs::path& d) { replaceLine(d / "ru" / "ingame.tsv", "LeadLevel\t", "LeadLevel\tLe vel"); },
               "\"LeadLevel\" must be one word"},
        Damage{"InterfaceLevelWordWithBlank",
               [](const fs::path& d) { replaceLine(d / "es" / "interface.tsv", "nivel\t", "nivel\tNivel "); },
               "\"nivel\" must be one word"},
        Damage{"DuplicateKey",
               [](const fs::path& d) { replaceLine(d / "it" / "ingame.tsv", "pause\t", "pause\tA\npause\tB"); },
               "key \"pause\" twice"},
        Damage{"LineWithoutTab",
               [](const fs::path& d) { replaceLine(d / "pt" / "ingame.tsv", "pause\t", "pause"); },
               "no tab between key and text"},
        Damage{"MissingFile", [](const fs::path& d) { fs::remove(d / "ko" / "interface.tsv"); },
               "ko/interface.tsv: missing file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
