#include <gtest/gtest.h>

#include <string>

#include "game_program_fixture.h"

// The language choice through headless scripts over the start-up road of a later run (the
// consent screen passed, one level won), on a device in the "C" locale.
namespace {

using app_tests::GameProgram;
using app_tests::ProgramRun;

constexpr const char* kToTheMap =
    "set-pref ComicPlayed int 1\nset-pref PolicyShown int 1\nwins main 1\nwait 12\n";
// The language button lies in the settings panel, opened through the side menu.
constexpr const char* kOpenSettings = "tap-object MenuButton\nwait 1\ntap-object SettingsButton\nwait 1\n";

class LanguageProgram : public GameProgram {
protected:
    ProgramRun headless(const std::string& text) {
        return run("--headless --seed 5 --script '" + script(text) + "'", false, "LANG=C LC_ALL= LC_MESSAGES= ");
    }
};

TEST_F(LanguageProgram, ConfirmingSpanishStoresItAndTheReloadedMapSpeaksIt) {
    const ProgramRun r = headless(std::string(kToTheMap) +
                                  "scene\ntext jugar\n" + kOpenSettings + "tap-object LanguageButton\nwait 1\ntap-object LanguageEntry1\n"
                                  "wait 1\ntap-object LanguageYes\nwait 1\ntext jugar\nwait 3\npref SelectedLanguage\n"
                                  "pref DefaultLanguage\ntext jugar\ntext BottomLabel1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out,
              "scenes: Map (active)\ntext jugar = \"Play\"\n"
              // Filled labels keep their language until the map loads again.
              "text jugar = \"Play\"\n"
              "pref SelectedLanguage = 1\npref DefaultLanguage = 1\ntext jugar = \"Jugar\"\ntext BottomLabel1 = \"Mapas\"\n");
    // A later run on the same data folder starts in Spanish.
    const ProgramRun again = headless(std::string(kToTheMap) + "text jugar\ntext ExitQuestion\n");
    ASSERT_EQ(again.exitCode, 0) << again.err << again.out;
    EXPECT_EQ(again.out, "text jugar = \"Jugar\"\ntext ExitQuestion = \"¿Quieres salir del juego?\"\n");
}

TEST_F(LanguageProgram, DecliningTheConfirmationStoresNothing) {
    const ProgramRun r = headless(std::string(kToTheMap) +
                                  kOpenSettings + "tap-object LanguageButton\nwait 1\ntap-object LanguageEntry1\nwait 1\n"
                                  "tap-object LanguageNo\nwait 4\npref SelectedLanguage\npref DefaultLanguage\n"
                                  "text jugar\nfind LanguageConfirm\nfind LoadingOverlay\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out,
              "pref SelectedLanguage absent\npref DefaultLanguage absent\ntext jugar = \"Play\"\n"
              "find LanguageConfirm: inactive\nfind LoadingOverlay: inactive\n");
}

TEST_F(LanguageProgram, TheSoundSwitchSetBeforeTheRoadPausesTheListenerOnTheMap) {
    const ProgramRun r = headless("set-pref SoundOff int 1\n" + std::string(kToTheMap) + "scene\naudio\n");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("scenes: Map (active)\naudio listener paused=yes"), std::string::npos) << r.out;
}

}  // namespace
