/*
 * Hands argument lists straight to the parser, with no game started, and checks the fields or the
 * error text that come back. An empty error means the arguments were accepted. A refusal is
 * recognised by a fragment of its message, so the rest of the wording can change without breaking
 * a case.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "parse_args.h"

namespace {

using testing_support::parseArgs;

// Takes the list by value and moves it on, so the tests can pass braced lists directly.
app::CommandLine parse(std::vector<std::string> args) { return parseArgs(std::move(args)); }

TEST(CommandLine, DefaultsToTheWindowAtTheDefaultSize) {
    const auto cl = parse({});
    EXPECT_TRUE(cl.error.empty());
    EXPECT_EQ(cl.mode, app::CommandLine::Mode::Window);
    EXPECT_EQ(cl.width, 1280);
    EXPECT_EQ(cl.height, 720);
    EXPECT_DOUBLE_EQ(cl.after, 4.0);
    EXPECT_FALSE(cl.stats);
    // The level is optional, so leaving it out can be told apart from any number given.
    EXPECT_FALSE(cl.level.has_value());
    EXPECT_FALSE(cl.demo);
}

TEST(CommandLine, ReadsEveryOption) {
    // The mode must come out as headless although --script stands before --headless.
    const auto cl = parse({"--script", "a.txt", "--headless", "--size", "720x1280", "--seed", "42", "--data-dir",
                           "/tmp/d", "--stats", "--level", "3", "--map", "se", "--seconds", "2.5"});
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.mode, app::CommandLine::Mode::Headless);
    EXPECT_EQ(cl.script, "a.txt");
    EXPECT_EQ(cl.width, 720);
    EXPECT_EQ(cl.height, 1280);
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_TRUE(cl.stats);
    EXPECT_EQ(cl.level, 3);
    EXPECT_EQ(cl.map, "se");
    EXPECT_DOUBLE_EQ(cl.seconds, 2.5);
    EXPECT_TRUE(cl.secondsGiven);
    // This needs a parse of its own, because a screenshot needs a window and the options above ask
    // for a headless run.
    const auto shot = parse({"--screenshot", "s.png", "--after", "1.5"});
    EXPECT_EQ(shot.screenshot, "s.png");
    EXPECT_DOUBLE_EQ(shot.after, 1.5);
    EXPECT_TRUE(parse({"--demo"}).demo);
    // A save of its own with wins below M, for the level, a script or a screenshot.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--level", "25", "--max-level", "25"},
                                                                  {"--script", "a.txt", "--max-level", "9"},
                                                                  {"--screenshot", "s.png", "--max-level", "4"}}) {
        const auto withSave = parse(args);
        EXPECT_TRUE(withSave.error.empty()) << args[0] << ": " << withSave.error;
        EXPECT_TRUE(withSave.maxLevel.has_value()) << args[0];
    }
    EXPECT_EQ(parse({}).rules, "defend");
    // Both values are accepted here because a level is named and no other map is chosen; the
    // refusal cases cover the combinations without that.
    for (const char* rules : {"defend", "conquer"}) {
        const auto conquer = parse({"--script", "s.txt", "--level", "2", "--rules", rules, "--headless"});
        EXPECT_TRUE(conquer.error.empty()) << conquer.error;
        EXPECT_EQ(conquer.rules, rules);
    }
}

TEST(CommandLine, RefusesWhatItCannotDo) {
    // Several values sit right at a limit: 319 and 16385 are each one outside the range for a
    // side, and 86400.5 is just over the longest run. The value nan needs its own case, since it
    // compares false with both bounds and would slip past a test for too small or too large. For
    // -1 the parser must complain about the number, not about a missing value, although it starts
    // with a dash. The autoplay case with defend shows that a --rules given with its default value
    // still counts as given.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--size", "100"}, "--size takes"},
        {{"--size", "10x10"}, "--size takes"},
        {{"--seconds", "-1"}, "--seconds takes"},
        {{"--seconds", "1e300"}, "--seconds takes"},
        {{"--seconds", "86400.5"}, "--seconds takes"},
        {{"--seconds", "nan"}, "--seconds takes"},
        {{"--size", "319x480"}, "from 320 to 16384"},
        {{"--size", "200x200"}, "from 320 to 16384"},
        {{"--size", "480x16385"}, "from 320 to 16384"},
        {{"--after", "soon"}, "--after takes"},
        {{"--level", "0"}, "--level takes"},
        {{"--map", "moon"}, "--map takes"},
        {{"--script"}, "needs a value"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--screenshot", "a.png", "--headless"}, "needs a window"},
        {{"--map", "se"}, "--map goes with --level or --autoplay"},
        {{"--map", "dlc", "--headless"}, "--map goes with --level or --autoplay"},
        {{"--screenshot", "a.png", "--script", "s"}, "cannot be combined"},
        {{"--demo", "--level", "2"}, "cannot be combined"},
        {{"--max-level", "3"}, "--max-level goes with --autoplay, --level, --screenshot or --script"},
        {{"--demo", "--script", "s", "--max-level", "3"}, "--max-level cannot be combined with --demo"},
        {{"--level", "2", "--rules", "climb"}, "--rules takes defend or conquer"},
        {{"--autoplay", "2", "--rules", "conquer"}, "cannot be combined with --autoplay"},
        {{"--level", "2", "--rules", "conquer", "--map", "se"}, "main map"},
        {{"--level", "2", "--rules", "conquer", "--map", "dlc"}, "main map"},
        {{"--autoplay", "2", "--rules", "defend"}, "--rules goes with --level"},
        {{"--rules", "conquer"}, "--rules goes with --level"},
    };
    for (const auto& [args, fragment] : cases) {
        const auto cl = parse(args);
        // The first argument alone does not identify a case, as many share it, so the error text
        // is printed beside it.
        EXPECT_NE(cl.error.find(fragment), std::string::npos) << args[0] << ": " << cl.error;
    }
}

}  // namespace
