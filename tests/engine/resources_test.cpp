/*
 * Writes two files into a temporary assets folder and checks that text loads by a relative path
 * without extension, while missing files and paths outside the folder give no value.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/paths.h"
#include "engine/resources/resources.h"
#include "support/engine_fixture.h"

namespace {

TEST(ResourcesTest, TextAssetsByPathWithoutExtension) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "TowerTemplates");
    std::ofstream(assets.path() / "TowerTemplates" / "td1 - 7.csv") << "1,2,3\n";
    std::ofstream(assets.path() / "TowerTemplates" / "stars.txt") << "5000\n";
    // The assets folder is process-wide state, so it must be set before the first load.
    engine::Paths::setAssetsDir(assets.path());
    testing_support::LogCapture log;

    EXPECT_EQ(engine::Resources::loadText("TowerTemplates/td1 - 7").value_or(""), "1,2,3\n");
    EXPECT_EQ(engine::Resources::loadText("TowerTemplates/stars").value_or(""), "5000\n");
    EXPECT_FALSE(engine::Resources::loadText("TowerTemplates/td1 - 8").has_value());
    EXPECT_FALSE(engine::Resources::loadText("../secret").has_value());
    EXPECT_FALSE(engine::Resources::loadText("/etc/passwd").has_value());
    EXPECT_TRUE(log.contains("leaves the assets folder"));
    // Cleared again because the temporary folder does not outlive this test.
    engine::Paths::setAssetsDir({});
}

}  // namespace
