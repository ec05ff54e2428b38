#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/render/png_file.h"
#include "game_program_fixture.h"

// The endless run's reward window, the win's celebration and the achievement banner through
// scenario scripts, headless and in a window. The endless run plays level 10000 on a copy of
// the assets whose endless files (every variant) place ten reward objects beside two groups
// of three; the celebration plays level 24, won by its first tap; the banner comes from the
// invaders' level 3 with the knock-down count preset one short of its tenth.
namespace {

namespace fs = std::filesystem;
using app_tests::GameProgram;
using app_tests::ProgramRun;

// Achievement 27 (ten invaders knocked down) at 9 of 10; every other progress at 0.
constexpr const char* kNineKnockDowns =
    "AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

class PresentationsProgram : public GameProgram, public ::testing::WithParamInterface<bool> {
protected:
    bool window() const { return GetParam(); }
    std::string shot(const std::string& name) {
        if (!window()) return "";
        shots_.push_back(dir_.path() / (name + ".png"));
        return "screenshot " + shots_.back().string() + "\n";
    }
    // The endless test file under the plain name and every variant's.
    std::string endlessEnvironment() {
        const std::string env = environmentWith("endless", "td1 - 10000.csv");
        const fs::path levels = dir_.path() / "assets" / "TowerTemplates";
        for (char v = 'a'; v <= 'f'; ++v) {
            fs::copy_file(levels / "td1 - 10000.csv", levels / (std::string("td1 - 10000") + v + ".csv"),
                          fs::copy_options::overwrite_existing);
        }
        return env;
    }
    ProgramRun runScript(const std::string& options, const std::string& text, const std::string& env) {
        return run(std::string(window() ? "" : "--headless ") + options + " --seed 7 --script '" + script(text) + "'",
                   window(), env);
    }
    void expectShots() {
        for (const fs::path& p : shots_) EXPECT_TRUE(fs::exists(p)) << p;
    }
    std::vector<fs::path> shots_;
};

TEST_P(PresentationsProgram, AnEndlessRunEndsInTheRewardWindowWhoseDoublePaysTheGrantAgain) {
    const ProgramRun r = runScript(
        "--level 10000",
        "set-pref PolicyShown int 1\nset-pref coins int 10\nwait 6\nturn-to 5\ntap-cell 0 5\nwait 1.5\n"
        "turn-to 15\ntap-cell 0 15\nwait 2\ntext rewardHintHudLabel\ntap-object pauseButton\nwait 0.5\n"
        "tap-object exitButon\nwait 1.2\nfind claimDoubleOptions\ntext messageText\ntext titleText\npref coins\n"
        "wait 1\n" + shot("counting") +
        "ad-next rewarded\ntap-object DoubleButton\nwait 5\nfind claimOptions\ntext rewardResultGoldHintLabel\n"
        "pref coins\n" + shot("doubled") + "tap-object ClaimButton2\nwait 0.5\nscene\n",
        endlessEnvironment());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto found = r.out.find("text rewardHintHudLabel = \"10\"\n");
    ASSERT_NE(found, std::string::npos) << r.out;
    const auto window = r.out.find("find claimDoubleOptions: active\ntext messageText = \"", found);
    ASSERT_NE(window, std::string::npos) << r.out;
    const auto granted = r.out.find("text titleText = \"Defeat\"\npref coins = 12\n", window);
    ASSERT_NE(granted, std::string::npos) << r.out;
    const auto doubled =
        r.out.find("find claimOptions: active\ntext rewardResultGoldHintLabel = \"4\"\npref coins = 14\n", granted);
    ASSERT_NE(doubled, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("IntroGame", doubled), std::string::npos) << r.out;
    expectShots();
}

// The logo's lettering, pale yellow, in the middle of the screen where the logo stands.
std::size_t letteringPixels(const fs::path& file) {
    app::RgbaImage image;
    std::string error;
    if (!app::readPng(file, image, error)) {
        ADD_FAILURE() << error;
        return 0;
    }
    std::size_t n = 0;
    for (int y = image.height * 3 / 10; y < image.height / 2; ++y) {
        for (int x = image.width * 3 / 10; x < image.width * 7 / 10; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
            const int red = image.pixels[i], green = image.pixels[i + 1], blue = image.pixels[i + 2];
            n += red > 200 && green > 190 && green <= red && blue > 90 && blue < 170 ? 1 : 0;
        }
    }
    return n;
}

TEST_P(PresentationsProgram, AWinBouncesTheLogoInAndAnAchievementSlidesInItsBanner) {
    // One shot at a time: the order of a sum's operands is not fixed.
    const std::string before = shot("before");
    const std::string during = shot("celebration");
    const ProgramRun win = runScript("--level 24 --max-level 24",
                                     "wait 6\n" + before + "turn-to 5\ntap-cell 0 5\nwait 0.55\n" + during + "audio\n",
                                     environmentWith("results", "td1 - 24.csv"));
    ASSERT_EQ(win.exitCode, 0) << win.err << win.out;
    EXPECT_NE(win.out.find("doDrimsel"), std::string::npos) << win.out;
    EXPECT_NE(win.out.find("voiceDrimsel"), std::string::npos) << win.out;
    if (window()) {
        ASSERT_EQ(shots_.size(), 2u);
        EXPECT_LT(letteringPixels(shots_[0]), 20u) << "the logo at scale 0 shows nothing, its name neither";
        EXPECT_GT(letteringPixels(shots_[1]), 500u) << "the logo's name in view during the celebration";
    }

    const ProgramRun banner = runScript("--level 3",
                                        std::string("set-pref Achivements text ") + kNineKnockDowns +
                                            "\nwait 0.1\nturn-to 21\ntap-cell 3 20\nwait 1\n" + shot("banner") +
                                            "text achivementTitleTxt\ntext achivementDescriptionTxt\n",
                                        environmentWith("invaders", "td1 - 3.csv"));
    ASSERT_EQ(banner.exitCode, 0) << banner.err << banner.out;
    EXPECT_NE(banner.err.find("WIN ACHIVEMENT 26"), std::string::npos) << banner.err;
    EXPECT_EQ(banner.out.find("text achivementTitleTxt = \"\""), std::string::npos) << banner.out;
    expectShots();
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindow, PresentationsProgram, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
