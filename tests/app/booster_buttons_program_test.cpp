/*
 * Plays one script in both modes and follows the area booster from an empty stock through the
 * purchase of three to the use of one. Each later search of the output starts at the previous
 * match, so the lines have to appear in the order of the script. The count is read from the
 * preference and from the label, which ties the stored value to the shown one.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_program_fixture.h"

// The booster buttons through a scenario script, headless and in a window: the area
// booster bought in its offer, armed, and fired on the tower.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

class BoosterButtonsProgram : public GameProgram, public ::testing::WithParamInterface<bool> {};

// The 130 coins set at the start equal the price shown, so buying leaves 0 coins and 3 boosters,
// and firing one takes the label to 2.
TEST_P(BoosterButtonsProgram, ThreeAreaBoostersBoughtThenOneFired) {
    const bool window = GetParam();
    const ProgramRun r =
        run(std::string(window ? "" : "--headless ") + "--level 18 --max-level 22 --seed 7 --script '" +
                script("set-pref coins int 130\nset-pref AreaPowerUp int 0\nwait 6\n"
                       "tap-object areaPUButton\nwait 0.5\nfind morePUPWindow\ntext newPUCost\n"
                       "tap-object BuyThreeButton\nwait 0.5\npref coins\npref AreaPowerUp\ntext areaPUText\n"
                       "tap-object areaPUButton\nwait 0.2\nfind areaPUSeection\n"
                       "turn-to 5\ntap-cell 0 5\nwait 3\ntext areaPUText\n") +
                "'",
            window);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto offer = r.out.find("find morePUPWindow: active\ntext newPUCost = \"130\"\n");
    ASSERT_NE(offer, std::string::npos) << r.out;
    const auto bought = r.out.find("pref coins = 0\npref AreaPowerUp = 3\ntext areaPUText = \"3\"\n", offer);
    ASSERT_NE(bought, std::string::npos) << r.out;
    const auto armed = r.out.find("find areaPUSeection: active\n", bought);
    ASSERT_NE(armed, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("text areaPUText = \"2\"\n", armed), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, BoosterButtonsProgram, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
