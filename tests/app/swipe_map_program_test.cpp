// The main map's controller through the game program, headless over the start-up road:
// where a save with 40 wins opens the map, what its taps ask for, and the hidden object.
#include <gtest/gtest.h>

#include <string>

#include "app/game_program_fixture.h"
#include "app/pose_output.h"
#include "save/developer_build.h"

namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

// Over the start-up road to the map, with wins for levels 1 to 40.
// The jar's stars went into earlier jars ("LastStarsSaved"): a full first jar would take the
// first press for its prize.
constexpr const char* kToTheMapAt40 =
    "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nset-pref LastStarsSaved int 1000\nwins main 40\nwait 12\n";

int count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

TEST_F(GameProgram, AMapWithFortyWinsOpensOnFortyWithThePortraitOnFortyOne) {
    const ProgramRun r = run("--headless --seed 3 --script '" +
                                 script(std::string(kToTheMapAt40) + "scene\ntext Drimsel_Button15\nfind MapPortrait\npose MapWheel\n") +
                                 "'",
                             false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("scenes: Map (active)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text Drimsel_Button15 = \"41\"\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("find MapPortrait: active\n"), std::string::npos) << r.out;
    // 14.4 x 40 - 50.4, compared as rotations.
    EXPECT_TRUE(app_tests::turnedAboutX(app_tests::poseRotation(r.out, "MapWheel"), 525.6f)) << r.out;
}

TEST_F(GameProgram, TapsOnASlotAndOnThePortraitAskForTheirLevelsAndADragForNone) {
    const ProgramRun taps = run("--headless --seed 3 --script '" +
                                    script(std::string(kToTheMapAt40) +
                                           "tap-object Drimsel_Button13\nwait 0.5\ntap-object MapPortrait\nwait 0.5\n") +
                                    "'",
                                false);
    ASSERT_EQ(taps.exitCode, 0) << taps.err << taps.out;
    EXPECT_EQ(count(taps.err, "loadLevel 39"), 1) << taps.err;
    EXPECT_EQ(count(taps.err, "loadLevel 41"), 1) << taps.err;

    // A drag that starts and ends over slot 13 (level 39, low in the 1280 x 720 view), after
    // a tap on it that counts.
    const ProgramRun drag = run("--headless --seed 3 --script '" +
                                    script(std::string(kToTheMapAt40) +
                                           "tap-object Drimsel_Button13\nwait 0.5\n"
                                           "tap 640 180\nwait 0.5\n"
                                           "down 640 180\nmove 640 200\nmove 640 230\nmove 640 260\nmove 640 230\n"
                                           "move 640 200\nmove 640 180\nwait 0.3\nup 640 180\nwait 1\n") +
                                    "'",
                                false);
    ASSERT_EQ(drag.exitCode, 0) << drag.err << drag.out;
    EXPECT_EQ(count(drag.err, "loadLevel 39"), 2) << drag.err;  // the two taps, not the drag
    EXPECT_EQ(count(drag.err, "loadLevel "), 2) << drag.err;
}

TEST_F(GameProgram, TenTapsOnTheHiddenObjectOpenTheDeveloperSceneInDeveloperBuilds) {
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += "tap-object eGGameObject\n";
    const ProgramRun r = run("--headless --seed 3 --script '" +
                                 script(std::string(kToTheMapAt40) + nine + "wait 0.5\nscene\n" +
                                        "tap-object eGGameObject\nwait 0.5\nscene\n") +
                                 "'",
                             false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto first = r.out.find("scenes: ");
    ASSERT_NE(first, std::string::npos) << r.out;
    const auto second = r.out.find("scenes: ", first + 1);
    ASSERT_NE(second, std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(first, r.out.find('\n', first) - first), "scenes: Map (active)") << r.out;
    const std::string after = r.out.substr(second, r.out.find('\n', second) - second);
    EXPECT_EQ(after, save::kDeveloperBuild ? "scenes: s (active)" : "scenes: Map (active)") << r.out;
}

}  // namespace
