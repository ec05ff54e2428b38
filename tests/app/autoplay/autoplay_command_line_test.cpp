/*
 * Turns argument lists into an app::CommandLine and checks the fields or the error text, with no
 * game started. A list that is accepted leaves cl.error empty, and a refused one puts its reason
 * there, so the tests of accepted values assert the empty error before they read a field. The last
 * test searches the usage text for the options and the result line format.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "../parse_args.h"

namespace {

using testing_support::parseArgs;

app::CommandLine parse(std::vector<std::string> args) { return parseArgs(std::move(args)); }

TEST(AutoplayCommandLine, ReadsTheLevelMapSeedAndCaps) {
    const auto cl = parse({"--autoplay", "12", "--map", "dlc", "--seed", "7", "--max-level", "20", "--move-cap", "9",
                           "--time-cap", "60", "--skip-ending", "--headless"});
    // Stops here on a refused list, so the field checks below don't report values that were never
    // set.
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.mode, app::CommandLine::Mode::Autoplay);  // headless by itself; --headless changes nothing
    EXPECT_EQ(cl.autoplay, 12);
    EXPECT_EQ(cl.map, "dlc");
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.maxLevel, 20);
    EXPECT_EQ(cl.moveCap, 9);
    EXPECT_DOUBLE_EQ(cl.timeCap, 60.0);
    EXPECT_TRUE(cl.skipEnding);
    // --help wins even after a complete --autoplay 3.
    EXPECT_EQ(parse({"--autoplay", "3", "--help"}).mode, app::CommandLine::Mode::Help);
}

TEST(AutoplayCommandLine, RefusesWhatItCannotDo) {
    // Each case needs at least two arguments, because the failure message prints args[0] and
    // args[1]. The 9999 case pins the boundary: a valid letter is still refused one level below
    // 10000.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--autoplay", "0"}, "--autoplay takes a level number"},
        {{"--autoplay", "x"}, "--autoplay takes a level number"},
        {{"--autoplay", "3", "--level", "4"}, "cannot be combined"},
        {{"--autoplay", "3", "--script", "s.txt"}, "cannot be combined"},
        {{"--max-level", "5"}, "--max-level goes with --autoplay, --level, --screenshot or --script"},
        {{"--autoplay", "3", "--move-cap", "-1"}, "--move-cap takes"},
        {{"--autoplay", "3", "--time-cap", "never"}, "--time-cap takes"},
        {{"--autoplay", "10000", "--variant", "g"}, "--variant takes an endless variant"},
        {{"--autoplay", "10000", "--variant", "ab"}, "--variant takes an endless variant"},
        {{"--autoplay", "10000", "--variant", "A"}, "--variant takes an endless variant"},
        {{"--autoplay", "9999", "--variant", "a"}, "--variant goes with --autoplay 10000"},
        {{"--level", "10000", "--variant", "a"}, "--variant goes with --autoplay 10000"},
        {{"--variant", "a"}, "--variant goes with --autoplay 10000"},
    };
    for (const auto& [args, fragment] : cases) {
        const auto cl = parse(args);
        // An accepted list fails here too, since its empty error contains no fragment.
        EXPECT_NE(cl.error.find(fragment), std::string::npos) << args[0] << " " << args[1] << ": " << cl.error;
    }
}

TEST(AutoplayCommandLine, AVariantIsTheEndlessFileToPlay) {
    // The number is the letter's place in the alphabet, so c gives 3, and an empty letter gives 0.
    const std::vector<std::pair<std::string, int>> cases = {{"", 0}, {"a", 1}, {"c", 3}, {"f", 6}};
    for (const auto& [letter, variant] : cases) {
        const auto cl = parse({"--autoplay", "10000", "--variant", letter});
        ASSERT_TRUE(cl.error.empty()) << letter << ": " << cl.error;
        EXPECT_EQ(cl.endlessVariant, variant) << letter;
    }
    // No --variant leaves the optional unset, which differs from the 0 of an empty letter.
    EXPECT_FALSE(parse({"--autoplay", "10000"}).endlessVariant.has_value());
}

TEST(AutoplayCommandLine, TheHelpTextNamesTheMode) {
    const std::string usage = app::usageText();
    EXPECT_NE(usage.find("--autoplay N"), std::string::npos);
    EXPECT_NE(usage.find("--variant X"), std::string::npos);
    EXPECT_NE(usage.find("result: win|lose level=N score=S stars=K moves_left=M"), std::string::npos);
}

}  // namespace
