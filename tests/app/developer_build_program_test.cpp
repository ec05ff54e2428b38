// The developer switches through the game program: a release build plays at full speed
// with its effects and its HUD whatever the stored switches say, a developer build obeys
// them (slow motion, the emptied effect slots, the HUD moved off screen).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "game_program_fixture.h"
#include "save/developer_build.h"

namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

// The screen rectangle of a "rect NAME = x y w h shown" line, and whether it lies on the
// 1280 x 720 screen at all.
bool onScreen(const std::string& out, const std::string& name) {
    const std::string head = "rect " + name + " = ";
    const auto at = out.find(head);
    if (at == std::string::npos) return false;
    std::istringstream in(out.substr(at + head.size()));
    float x = 0, y = 0, w = 0, h = 0;
    std::string shown;
    in >> x >> y >> w >> h >> shown;
    return shown == "shown" && x < 1280.0f && x + w > 0.0f && y < 720.0f && y + h > 0.0f;
}

TEST_F(GameProgram, TheDeveloperSwitchesActOnlyInADeveloperBuild) {
    // Level 1 opens with a group of colour 1 at (1, 23), in front of the camera; its pillows
    // pop a quarter second after the tap, each with the destruction effect of its colour.
    const std::string text =
        "set-pref slow int 1\nset-pref slowValue float 0.25\nset-pref vfx int 1\nset-pref hideUI int 1\n"
        "wait 6\nstate\nrect movesGO\ntap-cell 1 23\nwait 0.35\nfind particleOnDestroyBlockByColor1\n";
    const ProgramRun r = run("--headless --level 1 --seed 7 --size 1280x720 --script '" + script(text) + "'", false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const bool destructionShown = r.out.find("find particleOnDestroyBlockByColor1: active") != std::string::npos;
    if (save::kDeveloperBuild) {
        EXPECT_NE(r.out.find("\"timeScale\":0.25"), std::string::npos) << r.out;
        EXPECT_FALSE(destructionShown) << "\"vfx\" 1 plays the empty effect in its place\n" << r.out;
        EXPECT_NE(r.out.find("find particleOnDestroyBlockByColor1: absent"), std::string::npos) << r.out;
        EXPECT_FALSE(onScreen(r.out, "movesGO")) << "\"hideUI\" 1 moves the HUD off screen\n" << r.out;
    } else {
        EXPECT_NE(r.out.find("\"timeScale\":1,"), std::string::npos) << r.out;
        EXPECT_TRUE(destructionShown) << r.out;
        EXPECT_TRUE(onScreen(r.out, "movesGO")) << r.out;
    }
}

}  // namespace
