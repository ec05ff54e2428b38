/*
 * Plays the pause window through simulated taps and back-key presses on a loaded level, then
 * checks the HUD flags, the list of open windows, the stored preferences, the log and the active
 * scene. The fixture starts a level with videos allowed or not and supplies the pause step most
 * tests build on. Windows open and close over time, so tests let about 0.3 s pass before using
 * what a tap opened, while the paused flag changes at once. Tests that loop over cases call for a
 * fresh run first, so that one case leaves nothing to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/input/touch_input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/camera_controll.h"
#include "game/level_state.h"
#include "save/sql_query.h"
#include "hud_fixture.h"
#include "services/ad_mediation.h"
#include "shell/exit_script.h"
#include "shell/window_animation.h"

// The pause window and what hangs on it: the read-outs, the goal panel it takes over, its
// buttons, the sound switches, the banner and the back key, every button pressed by finger.
namespace {

using hud_tests::HudTest;

class PauseWindow : public HudTest {
protected:
    // The video permission is set after the start, on the controller of the loaded level. It
    // decides whether a pause can bring up the banner, so tests about the banner pass it on
    // purpose.
    game::GameControll& play(LevelSetUp s = {}, bool videos = true) {
        game::GameControll& gc = start(s);
        gc.setAllowAnyVideo(videos);
        return gc;
    }
    // A press of the pause button, then the window's show.
    void pause() {
        // The wait lets the opening finish; input that arrives while the window is still opening
        // can be ignored, as the back key test shows.
        tapWidget(huds().pauseButton);
        runFor(0.3);
    }
    // Names come in opening order, the newest last. A rig without the handler counts as having no
    // open windows.
    std::vector<std::string> openWindows() {
        const shell::ExitScript* exit = controller().ExitScript();
        return exit != nullptr ? exit->openWindowNames() : std::vector<std::string>{};
    }
    shell::WindowAnimation& menu() { return *huds().floatMenu; }
    bool menuShown() { return menu().gameObject().activeSelf(); }
    bool windowShown() { return shown(huds().pauseWindow); }
    void pressBack() {
        engine::TouchInput::source().pressBackKey();
        step(3);
    }
    bool bannerShown() { return services::AdMediation::bannerShown(); }
};

TEST_F(PauseWindow, APauseBeforeTheGameHasStartedOnlyTriesTheBannerAndClosesTheMenu) {
    game::GameControll& gc = play();
    // The menu is opened while the game still counts as started, so that the later press has
    // something to close.
    huds().onOpenFloatMenu();
    runFor(0.3);
    ASSERT_TRUE(menuShown());
    gc.gameStarted = false;
    tapWidget(huds().pauseButton);
    runFor(0.3);
    EXPECT_TRUE(log_.contains("esta tratando de mostrar banner en el gamehuds"));
    EXPECT_TRUE(bannerShown()) << "the banner does not wait for the start";
    EXPECT_FALSE(menuShown());
    EXPECT_FALSE(huds().paused);
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PauseWindow, TheReadOutsShowTheCountsAndConquerHidesTheWaves) {
    struct Case {
        Rules rules;
        bool wavesShown;
    };
    for (const Case& c : {Case{Rules::Defend, true}, Case{Rules::Conquer, false}}) {
        SCOPED_TRACE(c.wavesShown ? "Defend" : "Conquer");
        freshRun();
        useLanguage(0);
        LevelSetUp s;
        s.rules = c.rules;
        game::GameControll& gc = play(s);
        gc.leftChars = 2;
        gc.numChars = 3;
        gc.winChars = 1;
        gc.leftWaves = 3;
        gc.waves = 5;
        gc.stars = 2;
        // Called directly instead of by a tap, and the texts are read without a frame in between:
        // the call itself writes the read-outs, so the counts must be set before it.
        huds().onPause();
        EXPECT_EQ(text(huds().charsText), "2 / 3");
        EXPECT_EQ(text(huds().winersText), " X 1");
        EXPECT_EQ(text(huds().wavesText), "3 / 5");
        EXPECT_EQ(text(huds().starsText), "2 / 3");
        EXPECT_EQ(shown(huds().wavesText), c.wavesShown);
        EXPECT_EQ(shown(huds().iconWaves), c.wavesShown);
        EXPECT_TRUE(huds().paused);
        EXPECT_TRUE(windowShown());
        // One sound in both passes, as the fresh run also starts the sound count over.
        EXPECT_EQ(played("openWindow"), 1);
    }
}

TEST_F(PauseWindow, TheGoalPanelMovesIntoTheWindowAtHalfSizeAndStays) {
    play();
    engine::Transform& panel = huds().initialContionManager->transform();
    const engine::Transform& place = huds().initialConditionPosition->transform();
    pause();
    EXPECT_EQ(panel.parent(), &huds().pauseWindow->transform());
    EXPECT_EQ(panel.localScale(), engine::Vec3(0.5f));
    EXPECT_EQ(panel.localPosition(), place.localPosition());

    // 0.15 s after the opening the panel is put in its place again.
    tapWidget(huds().unpauseButon);
    runFor(0.3);
    huds().onPause();
    // Spoiled after the call, so whatever puts the panel back must be the delayed step. The checks
    // at 0.1 s and 0.2 s enclose its 0.15 s.
    panel.setLocalScale(engine::Vec3(1.0f));
    panel.setLocalPosition(engine::Vec3(40.0f, 0.0f, 0.0f));
    runFor(0.1);
    EXPECT_EQ(panel.localScale(), engine::Vec3(1.0f)) << "not before 0.15 s";
    runFor(0.1);
    EXPECT_EQ(panel.localScale(), engine::Vec3(0.5f));
    EXPECT_EQ(panel.localPosition(), place.localPosition());

    // Still there at half size at the next pause, with its slots.
    tapWidget(huds().unpauseButon);
    runFor(0.3);
    EXPECT_EQ(panel.parent(), &huds().pauseWindow->transform());
    pause();
    EXPECT_EQ(panel.localScale(), engine::Vec3(0.5f));
    EXPECT_TRUE(panel.gameObject().activeInHierarchy());
}

TEST_F(PauseWindow, ATapOnTheDimmedLevelReachesNoPillow) {
    play();
    int touches = 0;
    engine::TouchInput::onTouchStart().add(tower(), [&touches](engine::Gesture&) { ++touches; });
    // A pillow the finger could tap, beside the window rather than under it.
    pause();
    const engine::Rect window = engine::rectTransformOf(*huds().pauseWindow).screenRect();
    engine::Vec2 point;
    bool found = false;
    for (int r = 0; r < tower().getRen() - 1 && !found; ++r) {
        // The order in the condition matters: pickableAt fills the point, and only then can it be
        // compared with the window. The flag in both loop heads stops the scan at the first match,
        // so the point is not overwritten by a later pillow.
        for (int c = 0; c < tower().getCol() && !found; ++c) found = pickableAt(at(r, c), point) && !window.contains(point);
    }
    ASSERT_TRUE(found) << "no pillow in sight beside the window";
    EXPECT_TRUE(engine::UiSystem::current().takesPress(point));
    engine::TouchInput::source().tap(point);
    step(3);
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(tower().selectedBlocks.empty());
    EXPECT_TRUE(windowShown()) << "the dimming layer takes the tap without acting on it";
    EXPECT_TRUE(huds().paused);
}

TEST_F(PauseWindow, ResumingAStoppedLevelGoesHome) {
    game::GameControll& gc = play();
    pause();
    // Stopped only once the pause is open, so it is the resume that meets the stopped level and
    // leaves the scene instead of closing the window.
    gc.stop = true;
    tapWidget(huds().unpauseButon);
    step(3);
    EXPECT_EQ(activeScene(), "IntroGame");
    EXPECT_EQ(engine::prefs().getInt("levelEndsFine"), 2);
}

TEST_F(PauseWindow, ResumingClosesTheWindowAndClearsThePause) {
    play();
    pause();
    EXPECT_EQ(openWindows(), std::vector<std::string>{"pauseWindow"});
    tapWidget(huds().closeButon);
    // The flag clears with the tap, while the window stays up for its closing animation; hence the
    // wait before the window and the list are checked.
    EXPECT_FALSE(huds().paused);
    runFor(0.25);
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(openWindows().empty());
    EXPECT_EQ(played("closeWindow"), 1);
    EXPECT_EQ(activeScene(), "Conquer1");
}

TEST_F(PauseWindow, TheToggleSwitchesThisRunOnlyAndTheMenuSwitchesAreStored) {
    game::GameControll& gc = play();
    // Without this a key left from earlier would make the later check on the toggle meaningless.
    ASSERT_FALSE(engine::prefs().hasKey("SoundOff"));
    tapWidget(huds().soundButton);
    EXPECT_FALSE(gc.gameSound);
    EXPECT_TRUE(engine::AudioListener::paused());
    EXPECT_FALSE(engine::prefs().hasKey("SoundOff")) << "the toggle stores nothing";
    tapWidget(huds().soundButton);
    EXPECT_TRUE(gc.gameSound);
    EXPECT_FALSE(engine::AudioListener::paused());

    pause();
    struct Press {
        const char* button;
        const char* key;
        int stored;
        bool crossShown;
    };
    // The rows build on one another: the first press of a switch turns it off, the second on
    // again. Off is stored as 1 for both, but on is 2 for the sound and 0 for the music.
    for (const Press& p : {Press{"SoundSwitch", "SoundOff", 1, true}, Press{"SoundSwitch", "SoundOff", 2, false},
                           Press{"MusicSwitch", "MusicOff", 1, true}, Press{"MusicSwitch", "MusicOff", 0, false}}) {
        SCOPED_TRACE(std::string(p.button) + " -> " + std::to_string(p.stored));
        tapWidget("SoundMenuButton");
        runFor(0.3);
        ASSERT_TRUE(menuShown());
        EXPECT_EQ(openWindows(), (std::vector<std::string>{"pauseWindow", "floatMenu"}));
        tapWidget(p.button);
        // The default of -1 keeps a stored 0, the music's value for on, apart from a key that was
        // never written.
        EXPECT_EQ(engine::prefs().getInt(p.key, -1), p.stored);
        const auto& cross = std::string(p.key) == "SoundOff" ? huds().xSound : huds().xMusic;
        EXPECT_EQ(shown(cross), p.crossShown);
        runFor(0.3);
        EXPECT_FALSE(menuShown()) << "each switch closes the menu";
        EXPECT_EQ(openWindows(), std::vector<std::string>{"pauseWindow"});
    }
}

TEST_F(PauseWindow, TheBannerShowsOnlyWithVideosPastLevelTwoAndGoesOnResume) {
    struct Case {
        bool videos;
        int maxLevel;
        bool banner;
    };
    // Highest level 3 with videos gets the banner; level 7 without videos and level 2 with them do
    // not, so both conditions are needed.
    for (const Case& c : {Case{true, 3, true}, Case{false, 7, false}, Case{true, 2, false}}) {
        SCOPED_TRACE("videos " + std::to_string(c.videos) + ", highest level " + std::to_string(c.maxLevel));
        freshRun();
        useLanguage(0);
        LevelSetUp s;
        s.level = c.maxLevel;
        s.maxLevel = c.maxLevel;
        play(s, c.videos);
        // Counts are taken before the pause and compared as differences, since starting the level
        // may log the same lines. The two hide messages differ only in their first letter: the
        // lower-case one is logged on every resume here, the capital one only when a banner was
        // up.
        const int tries = log_.count("esta tratando de mostrar banner en el gamehuds");
        const int loads = log_.count("Entro al showbanner del gamehuds");
        const int hideTries = log_.count("entro al hidebanner del gamehuds");
        const int hides = log_.count("Entro al hidebanner del gamehuds");
        pause();
        EXPECT_EQ(log_.count("esta tratando de mostrar banner en el gamehuds"), tries + 1);
        EXPECT_EQ(log_.count("Entro al showbanner del gamehuds"), loads + (c.banner ? 1 : 0));
        EXPECT_EQ(bannerShown(), c.banner);
        tapWidget(huds().unpauseButon);
        EXPECT_EQ(log_.count("entro al hidebanner del gamehuds"), hideTries + 1);
        EXPECT_EQ(log_.count("Entro al hidebanner del gamehuds"), hides + (c.banner ? 1 : 0));
        EXPECT_FALSE(bannerShown());
    }
}

TEST_F(PauseWindow, ReplayAndExitTakeTheBannerDown) {
    for (const char* button : {"repeatButon", "exitButon"}) {
        SCOPED_TRACE(button);
        freshRun();
        useLanguage(0);
        LevelSetUp s;  // below the replay window's levels: the repeat replays at once
        s.level = 6;
        s.maxLevel = 6;
        play(s);
        pause();
        // Asserted first, or the check after the tap would also pass for a banner that never
        // appeared.
        ASSERT_TRUE(bannerShown());
        tapWidget(button);
        EXPECT_FALSE(bannerShown());
    }
}

TEST_F(PauseWindow, RepeatOpensTheReplayWindowReplaysAtOnceOrLeavesWithoutLives) {
    struct Case {
        const char* name;
        int level;
        int maxLevel;
        int lives;
        bool replayWindow;  // the replay window opened, the level stays
        const char* scene;
        int needLife;
    };
    // The replay window starts at highest level 7; at 6 the repeat reloads the level. With no
    // lives the same level 7 goes home and sets NeedLife instead.
    for (const Case& c : {Case{"highest level 6", 6, 6, 5, false, "Conquer1", 0},
                          Case{"highest level 7", 7, 7, 5, true, "Conquer1", 0},
                          Case{"no lives", 7, 7, 0, false, "IntroGame", 1}}) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        LevelSetUp s;
        s.level = c.level;
        s.maxLevel = c.maxLevel;
        play(s);
        engine::prefs().setInt("Lifes", c.lives);
        // A reload lands in a scene of the same name, so the name cannot tell a replay from a
        // level that stayed. The handle can: it turns false once the old HUD is destroyed.
        const engine::Handle<hud::GameHuds> before(&huds());
        pause();
        tapWidget(huds().repeatButon);
        step(3);
        EXPECT_EQ(static_cast<bool>(before), c.replayWindow) << "the level scene was left, or kept for the window";
        if (before) {
            EXPECT_TRUE(hud::isShown(engine::Handle<engine::GameObject>(engine::GameObject::find("replayWindow"))));
        }
        EXPECT_EQ(activeScene(), c.scene);
        EXPECT_EQ(engine::prefs().getInt("NeedLife", 0), c.needLife);
    }
}

TEST_F(PauseWindow, RepeatOnAnEndlessLevelReplaysAtOnce) {
    LevelSetUp s;
    s.level = 10001;
    s.maxLevel = 1;
    s.arcade = 1;
    game::GameControll& gc = play(s);
    // Raised after the load, on the controller alone; the level itself was set up with a highest
    // level of 1.
    gc.maxLevel = 20;  // high enough for the replay window, were it not endless
    pause();
    const engine::Handle<hud::GameHuds> before(&huds());
    tapWidget(huds().repeatButon);
    step(3);
    EXPECT_FALSE(before) << "replayed at once: the level scene was loaded anew";
}

TEST_F(PauseWindow, ExitEndsARunningEndlessRunOverAClosedWindowAndLeavesOtherLevels) {
    LevelSetUp s;
    s.level = 10001;
    s.maxLevel = 1;
    game::GameControll& gc = play(s);
    // Switched on after the load, since the set-up leaves the arcade setting at its default. This
    // is what turns the exit into the end of a run instead of a trip home.
    gc.arcadeMode = 1;
    pause();
    tapWidget(huds().exitButon);
    EXPECT_FALSE(huds().paused);
    runFor(0.3);
    EXPECT_TRUE(gc.stop);
    EXPECT_TRUE(tower().endSecuence);
    EXPECT_FALSE(windowShown()) << "closed before the run's end opens its own window";
    // The run's end takes its time: the pause window is gone by 0.3 s, and the reward window is up
    // by 1.3 s, still in the level scene.
    runFor(1.0);
    EXPECT_TRUE(shown(huds().claimDoubleOptions)) << "the run ends in the reward window";
    EXPECT_EQ(activeScene(), "Conquer1");

    freshRun();
    useLanguage(0);
    play();
    pause();
    tapWidget(huds().exitButon);
    step(3);
    EXPECT_EQ(activeScene(), "IntroGame");
    EXPECT_EQ(engine::prefs().getInt("levelEndsFine"), 2);
}

TEST_F(PauseWindow, TheBackKeyPausesResumesAndClosesTheNewestWindow) {
    play();
    pressBack();
    EXPECT_TRUE(huds().paused);
    EXPECT_TRUE(windowShown());
    // Without this wait the second press would find the window still opening and be ignored.
    runFor(0.3);
    pressBack();
    EXPECT_FALSE(huds().paused) << "the back key resumes through the window's own close";
    runFor(0.3);
    EXPECT_FALSE(windowShown());
    pressBack();
    EXPECT_TRUE(huds().paused) << "and the next press pauses again";
    runFor(0.3);

    // The sound menu over the window closes first, and alone.
    tapWidget("SoundMenuButton");
    runFor(0.3);
    pressBack();
    runFor(0.3);
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(windowShown());
    EXPECT_TRUE(huds().paused);
}

TEST_F(PauseWindow, TheBackKeyLeavesAnOpeningWindowAndTheEndSequencesAlone) {
    play();
    // The press pauses; its release, one frame later, finds the window still opening.
    engine::TouchInput::source().setBackKey(true);
    step(1);
    ASSERT_TRUE(huds().paused);
    engine::TouchInput::source().setBackKey(false);
    step(1);
    EXPECT_TRUE(huds().paused);
    EXPECT_TRUE(windowShown());
    // Waiting out the opening shows that the release was dropped, not kept back and acted on once
    // the window was ready.
    runFor(0.3);
    ASSERT_TRUE(windowShown());

    // Once the win or lose sequence has switched the handler off, nothing.
    tapWidget(huds().unpauseButon);
    runFor(0.3);
    // Disabling the handler directly gives the state the end sequences leave, without having to
    // play one.
    controller().ExitScript()->setEnabled(false);
    pressBack();
    runFor(0.3);
    EXPECT_FALSE(huds().paused);
    EXPECT_FALSE(windowShown());
}

TEST_F(PauseWindow, TheDeveloperOperationsDumpTheGridAndLeaveWithoutAResult) {
    play();
    huds().onPrintMatrix();
    EXPECT_TRUE(log_.contains("----------"));
    const std::string bottom = "<color=";
    int rows = 0;
    // rfind with position 0 can match only at the start of a line, so this counts lines that begin
    // with the colour tag and not those that merely contain it.
    for (const std::string& line : log_.lines()) rows += line.rfind(bottom, 0) == 0 ? 1 : 0;
    EXPECT_EQ(rows, tower().getRen()) << "one line per row";
    // Both values are read before leaving, as the checks below compare them with what is stored
    // once the home scene is active.
    const int lives = lifes();
    const int highest = save::SqlQuery::getMaxLevel();
    huds().onTMP();
    step(2);
    EXPECT_EQ(activeScene(), "IntroGame");
    EXPECT_EQ(lifes(), lives) << "no life taken";
    // The ordinary exit and the resume of a stopped level store 2 under this key; here it stays at
    // 1.
    EXPECT_EQ(engine::prefs().getInt("levelEndsFine"), 1) << "the level was not ended as the result path ends it";
    EXPECT_EQ(save::SqlQuery::getMaxLevel(), highest) << "no result saved";
}

TEST_F(PauseWindow, TheStateLinePrintsThePauseAndTheOpenWindows) {
    play();
    EXPECT_NE(game::levelStateJson().find("\"paused\":false,\"windows\":[]"), std::string::npos);
    pause();
    tapWidget("SoundMenuButton");
    runFor(0.3);
    // Compared as plain text, so the key order, the missing blanks and the opening order of the
    // windows all count. The full line is printed on failure.
    EXPECT_NE(game::levelStateJson().find("\"paused\":true,\"windows\":[\"pauseWindow\",\"floatMenu\"]"),
              std::string::npos)
        << game::levelStateJson();
}

}  // namespace
