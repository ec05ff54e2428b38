// Scrolling the main map through the game program, headless over the start-up road: drags
// of at most two levels a move carry the map from level 1 to level 130 (world 5, look 5),
// and the slots, the halves and the wheel follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/game_program_fixture.h"
#include "app/pose_output.h"

namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

constexpr const char* kToTheMapAtOne = "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nwins main 1\nwait 12\n";
constexpr int kPixelsPerLevel = 48;

// One forward drag of `pixels` (downwards in the view's units; script pixels count from the
// top, so the pointer moves up), in moves of at most two levels, held still before its
// release (a second: the fling speed dies away) so it ends without a fling.
std::string dragForward(int pixels) {
    constexpr int kBottom = 680;
    std::string lines = "down 640 " + std::to_string(kBottom) + "\n";
    for (int moved = 0; moved < pixels;) {
        moved = std::min(pixels, moved + 2 * kPixelsPerLevel);
        lines += "move 640 " + std::to_string(kBottom - moved) + "\n";
    }
    return lines + "wait 1\nup 640 " + std::to_string(kBottom - pixels) + "\nwait 0.5\n";
}

TEST_F(GameProgram, DraggingTheMapToLevel130DressesTheWheelForWorldFive) {
    // 129.5 levels from the opening level 1: ten drags of 12 levels, one of 9.5.
    std::string drags;
    for (int i = 0; i < 10; ++i) drags += dragForward(12 * kPixelsPerLevel);
    drags += dragForward(19 * kPixelsPerLevel / 2);
    std::string reads;
    for (int s = 0; s < 25; ++s) reads += "text Drimsel_Button" + std::to_string(s) + "\n";
    reads += "find World11(Clone)\nfind World12(Clone)\nfind World01(Clone)\npose MapWheel\n";
    const ProgramRun r =
        run("--headless --seed 3 --script '" + script(std::string(kToTheMapAtOne) + drags + reads) + "'", false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;

    // Level 130 is slot 4 of world 5; the slots around it show the levels within 2 of it.
    for (int k = -2; k <= 2; ++k) {
        const std::string line =
            "text Drimsel_Button" + std::to_string(4 + k) + " = \"" + std::to_string(130 + k) + "\"\n";
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
    EXPECT_NE(r.out.find("find World11(Clone): active\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("find World12(Clone): active\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("find World01(Clone): absent\n"), std::string::npos) << r.out;
    // The wheel stands at 16560 v - 36 for the dragged value: level 1 plus 129.5 levels.
    const float value = (1.0f + 129.5f) / 1150.0f;
    EXPECT_TRUE(app_tests::turnedAboutX(app_tests::poseRotation(r.out, "MapWheel"), value * 16560.0f - 36.0f)) << r.out;
}

}  // namespace
