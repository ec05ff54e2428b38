/*
 * Runs the consent screen in its two settings, on top of the splash and loaded by itself, and
 * checks what it stores and where it leads. The toggles write the consent values as they change;
 * the buttons then decide whether those values stand, are refused or are left for the next run.
 * Leaving by a play button marks the policy as shown and loads IntroGame after a wait, while
 * quitting keeps the values but not the mark. A last group covers the privacy address read from
 * ads.conf.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/platform.h"
#include "save/pref_keys.h"
#include "start_up_fixture.h"

namespace shell_tests {
namespace {

class ConsentScreen : public StartUpTest {
protected:
    // The consent screen as the first run shows it: on top of the splash, let in at 6 s.
    shell::PrivacityScript& overTheSplash() {
        load("Splash");
        runFor(6.2);
        shell::PrivacityScript* screen = consent();
        if (screen == nullptr) ADD_FAILURE() << "no consent screen";
        // The extra frame lets the screen start before a test uses its buttons and toggles.
        step();
        return *screen;
    }
    // The consent screen loaded singly, as the map's privacy settings open it.
    shell::PrivacityScript& alone() {
        load("Policy");
        step();
        return *consent();
    }
    // Moves the toggles one after the other, so the stored consent passes through the values of
    // the half-set states before it reaches the final one.
    static void set(shell::PrivacityScript& s, bool accept, bool age15, bool age16) {
        s.AceptPolitc->setIsOn(accept);
        s.ageFifteen->setIsOn(age15);
        s.ageSixteen->setIsOn(age16);
    }
    bool shown(const engine::Handle<engine::Button>& b) { return b->gameObject().activeInHierarchy(); }
    // The three consent keys share one value. The key for videos of any kind is 1 either way: a
    // refusal limits tracking and targeting, not the videos themselves.
    void expectConsent(int c) {
        EXPECT_EQ(pref("allowDataCollection"), c);
        EXPECT_EQ(pref("allowAnalyticsCollection"), c);
        EXPECT_EQ(pref("allowTargetVideos"), c);
        EXPECT_EQ(pref("allowAnyVideo"), 1);
    }
};

// One row of the truth table: the three toggles and the consent they must give, 1 for yes and 0
// for no.
struct ToggleCase {
    bool accept, age15, age16;
    int consent;
};

class EvaluateToggle : public ConsentScreen, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(EvaluateToggle, StoresWhatTheTogglesGiveAndLetsTheAcceptChoicesBePressedOnlyForOne) {
    const ToggleCase c = GetParam();
    // Checks the rule on its own first; the rest of the test checks that the screen applies the
    // same rule through its toggles.
    EXPECT_EQ(shell::PrivacityScript::consentFor(c.accept, c.age15, c.age16), c.consent);
    shell::PrivacityScript& screen = alone();
    // From the opposite answer, so every key is written by this change.
    prefs().setInt("allowDataCollection", 1 - c.consent);
    set(screen, c.accept, c.age15, c.age16);
    // Flipping the toggle away and back makes a real change even where it already had the wanted
    // value.
    screen.ageSixteen->setIsOn(!c.age16);
    screen.ageSixteen->setIsOn(c.age16);  // the last change runs evaluateToggle with all three set
    expectConsent(c.consent);
    EXPECT_EQ(screen.AcceptButton->isInteractable(), c.consent == 1);
    EXPECT_EQ(screen.PlayNowButton->isInteractable(), c.consent == 1);
    EXPECT_EQ(pref("PolicyShown"), -1);  // not left
}

// Consent needs the acceptance and the older age without the younger one: of the eight
// combinations only true, false, true gives 1. Ticking both ages gives 0.
INSTANTIATE_TEST_SUITE_P(EightStates, EvaluateToggle,
                         ::testing::Values(ToggleCase{false, false, false, 0}, ToggleCase{false, false, true, 0},
                                           ToggleCase{false, true, false, 0}, ToggleCase{false, true, true, 0},
                                           ToggleCase{true, false, false, 0}, ToggleCase{true, false, true, 1},
                                           ToggleCase{true, true, false, 0}, ToggleCase{true, true, true, 0}));

// Follows one acceptance along the clock: the accept button closes within 0.35 s, the play button
// takes its place, and IntroGame arrives between 0.9 and 1.2 s after the press.
TEST_F(ConsentScreen, AcceptingClosesTheButtonShowsPlayNowAndPlayingLoadsIntroGameOnTopASecondLater) {
    shell::PrivacityScript& screen = overTheSplash();
    ASSERT_TRUE(screen.splashFound());
    EXPECT_FALSE(splash()->KorvaLogo->gameObject().activeSelf());
    runFor(1.05);
    EXPECT_FLOAT_EQ(splash()->KorvaBackground->alpha(), 0.0f);  // the screen shows through the splash
    set(screen, true, false, true);
    screen.AcceptButton->press();
    runFor(0.2);
    EXPECT_TRUE(shown(screen.AcceptButton));  // still closing
    runFor(0.15);
    EXPECT_FALSE(shown(screen.AcceptButton));
    EXPECT_FALSE(shown(screen.DeclineButton));
    ASSERT_TRUE(shown(screen.PlayNowButton));
    screen.PlayNowButton->press();
    // Must not start a second load: the single controller counted at the end is the proof.
    screen.PlayNowButton->press();  // a second tap in the wait
    expectConsent(1);
    EXPECT_EQ(pref("PolicyShown"), 1);
    runFor(0.9);
    EXPECT_FALSE(loaded("IntroGame"));
    EXPECT_NEAR(splash()->KorvaBackground->alpha(), 1.0f, 0.05f);  // covers the screen again
    runFor(0.3);
    ASSERT_TRUE(loaded("IntroGame"));
    EXPECT_FALSE(engine::GameObject::find("Policy") != nullptr);  // its object is hidden
    EXPECT_TRUE(loaded("Policy"));                                // its scene stays until a single load
    runFor(1.0);
    EXPECT_EQ(count("LoadingGameControll"), 1);
}

TEST_F(ConsentScreen, DecliningRevealsLetsPlayWhichStoresARefusal) {
    shell::PrivacityScript& screen = overTheSplash();
    set(screen, true, false, true);  // the toggles said yes; the choice says no
    // Declining swaps the buttons at once, without the closing time that accepting takes.
    screen.DeclineButton->press();
    EXPECT_FALSE(shown(screen.AcceptButton));
    EXPECT_FALSE(shown(screen.DeclineButton));
    ASSERT_TRUE(shown(screen.LetsPlayButton));
    // Stores 0 over the 1 the toggles had written, so the refusal wins whatever the toggles show.
    screen.LetsPlayButton->press();
    screen.LetsPlayButton->press();
    expectConsent(0);
    EXPECT_EQ(pref("PolicyShown"), 1);
    // Covers the wait and the load; one controller again means that the double press led to one
    // load.
    runFor(2.5);
    EXPECT_EQ(count("LoadingGameControll"), 1);
}

TEST_F(ConsentScreen, AcceptWithTheYoungerAgeDoesNothing) {
    shell::PrivacityScript& screen = overTheSplash();
    set(screen, true, true, false);
    // With the younger age set the consent is 0 and the button is not interactable, so this press
    // changes nothing.
    screen.AcceptButton->press();
    runFor(0.5);
    EXPECT_TRUE(shown(screen.AcceptButton));
    EXPECT_FALSE(shown(screen.PlayNowButton));
    expectConsent(0);
}

TEST_F(ConsentScreen, LoadedSinglyItSkipsEveryFadeAndLeavesToIntroGame) {
    shell::PrivacityScript& screen = alone();
    EXPECT_FALSE(screen.splashFound());
    EXPECT_EQ(screen.titleInfoTxt->text(), "Ready to Play?");
    EXPECT_EQ(screen.labelAge16->text(), "16 or more");
    // Called directly, as no button was pressed and the toggles were left alone. IntroGame must
    // come up without a splash to fade.
    screen.playGame(false);
    runFor(1.2);
    EXPECT_TRUE(loaded("IntroGame"));
    EXPECT_FALSE(loaded("Splash"));
}

TEST_F(ConsentScreen, QuittingLeavesItUnfinishedSoTheNextRunShowsItAgain) {
    shell::PrivacityScript& screen = overTheSplash();
    set(screen, true, false, true);  // the toggles' values are kept
    screen.ExitButton->press();
    EXPECT_TRUE(engine::Platform::quitRequested());
    // Without this mark the splash asks for the consent screen again, although the answers are
    // already stored.
    EXPECT_EQ(pref("PolicyShown"), -1);
    EXPECT_EQ(pref("ComicPlayed"), 1);
    restartEngine();
    EXPECT_EQ(pref("allowDataCollection"), 1);  // committed when quitting
    load("Splash");
    // The screen is let in only at 6 s, but its scene is requested earlier, so the request is
    // checked here and not a loaded scene.
    runFor(4.1);
    EXPECT_EQ(lastRequest().name, "Policy");
}

// One settings line and its outcome: whether the privacy button shows and whether the address is
// reported as refused.
struct AddressCase {
    const char* line;
    bool shown;
    bool logged;
};

class PrivacyAddress : public ConsentScreen, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(PrivacyAddress, AnUnsetOrRefusedAddressHidesItsButton) {
    const AddressCase c = GetParam();
    // The tested line is the second of the file and the unknown key the third, which is where the
    // numbers in the log messages come from. The file is written before the screen loads, since
    // the screen decides then which buttons to show.
    std::ofstream(engine::Paths::dataDir() / "ads.conf") << "appKey=abc\n" << c.line << "\nnoSuchKey=1\n";
    shell::PrivacityScript& screen = alone();
    EXPECT_EQ(shown(screen.PolicyButton), c.shown) << c.line;
    EXPECT_FALSE(shown(screen.TermsButton));
    // An empty address means "not set" and is passed over in silence; one with another scheme is
    // reported.
    EXPECT_EQ(log_.contains("ads.conf:2: privacyUrl is not an http:// or https:// address"), c.logged) << c.line;
    EXPECT_TRUE(log_.contains("ads.conf:3: unknown setting \"noSuchKey\""));
    screen.PolicyButton->press();  // as a tap: a hidden button takes none
    // The second way to the address, past the button. It has to obey the same rule, so there are
    // two openings for an accepted address and none otherwise.
    screen.SendPrivacy();
    const auto& opened = engine::Platform::openedUrls();
    if (c.shown) {
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], "https://example.org/privacy");
    } else {
        EXPECT_TRUE(opened.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, PrivacyAddress,
                         ::testing::Values(AddressCase{"privacyUrl=", false, false},
                                           AddressCase{"privacyUrl=ftp://example.org/privacy", false, true},
                                           AddressCase{"privacyUrl=https://example.org/privacy", true, false}));

}  // namespace
}  // namespace shell_tests
