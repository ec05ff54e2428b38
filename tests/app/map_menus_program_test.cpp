// The map's settings panel through the game program, headless over the start-up road of a
// later run: a yes to the personalised-ads question is stored at once, and the consent entry
// opens the consent screen, whose play goes on to the loading screen.
#include <gtest/gtest.h>

#include <string>

#include "app/game_program_fixture.h"

namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

constexpr const char* kToTheMap =
    "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nset-pref allowDataCollection int 1\n"
    "set-pref allowAnalyticsCollection int 1\nset-pref allowTargetVideos int 1\nwins main 5\nwait 12\n";
constexpr const char* kOpenSettings = "tap-object MenuButton\nwait 1\ntap-object SettingsButton\nwait 1\n";

TEST_F(GameProgram, TheSettingsPanelsYesStopsPersonalisedAdsAndItsConsentEntryOpensTheConsentScreen) {
    const ProgramRun r = run("--headless --seed 5 --script '" +
                                 script(std::string(kToTheMap) + "scene\n" + kOpenSettings +
                                        "find AdPrivacy\ntap-object AdPrivacyYes\nwait 0.5\npref allowTargetVideos\n"
                                        "pref allowAnalyticsCollection\ntap-object ConsentButton\nwait 0.5\nscene\n"
                                        "tap-object AceptPolitc\ntap-object ageSixteen\ntap-object AcceptButton\nwait 0.5\n"
                                        "tap-object PlayNowButton\nwait 2\nscene\n") +
                                 "'",
                             false);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto map = r.out.find("scenes: Map (active)\nfind AdPrivacy: active\npref allowTargetVideos = 0\n"
                                "pref allowAnalyticsCollection = 1\nscenes: Policy (active)\n");
    EXPECT_NE(map, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("IntroGame", map == std::string::npos ? 0 : map), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("NO CONSENT DENY TARGET VIDEOS"), std::string::npos) << r.err;
}

}  // namespace
