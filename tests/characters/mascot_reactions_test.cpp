// The HUD mascot's reactions, read from its skeleton's track 0, its bubble and the silent
// audio back end's record, on a running level.
#include <string>
#include <vector>

#include "board/moves_fixture.h"
#include "characters/tiger_control.h"
#include "characters/tiger_dialogs.h"
#include "characters/tiger_hud_control.h"
#include "engine/render/screen.h"
#include "shell/sound_control.h"
#include "game/mascot_watch.h"

namespace mascot_tests {
namespace {

namespace mascot = game_tests::mascot;
using characters::TigerControl;

// The base of these tests. They drive the mascot's methods directly on a running level, then read
// what it played. Its state is shared between calls: a motion lock that drops late reactions, and
// a voice counter that picks the speaker, so each test starts from a known calm state and waits
// out locks between reactions.
class MascotTest : public moves_tests::MovesTest {
protected:
    // A level whose greeting has played out: the tutorial is off and the lock free.
    void startCalm(LevelSetUp s = {}) {
        // A level without a goal is won as it starts, so only a goal of 0 is replaced and a test's
        // own goal stays.
        s.goal = s.goal == 0 ? 500 : s.goal;  // the level runs on
        start(s);
        ASSERT_TRUE(runUntil([&] { return tower().introDone; }, 8.0));
        // The intro's end still leaves the greeting's motion lock running. 1.6 s outlasts it, and
        // without the wait a test's first reaction could be dropped.
        runFor(1.6);
        ASSERT_FALSE(tiger().motionInProgress);
        // The greeting has already spoken, and its voice would otherwise be counted by the tests
        // that expect exact lists or counts.
        audio().clearRecord();
        tiger().soundSelector = 0;  // count from the level's first line again
    }
    TigerControl& tiger() { return *huds().tigerControl; }
    engine::NullAudioBackend& audio() { return *engine::AudioSystem::current().recorder(); }
    // The mascot's voice lines in the order they started.
    std::vector<std::string> voices() {
        // The record also holds sound effects, so clips are kept by their name's prefix. Both
        // speakers are kept, which lets a test check whose turn it was.
        std::vector<std::string> lines;
        for (const auto& v : audio().voices()) {
            if (v.clip.rfind("tigerVoice", 0) == 0 || v.clip.rfind("heroVoice", 0) == 0) lines.push_back(v.clip);
        }
        return lines;
    }
    // Turns only the mascot's layout, leaving the screen size alone, for tests whose expected
    // animations exist in the portrait set.
    void portrait() {
        tiger().MoveTigerVertical();
        ASSERT_FALSE(tiger().horizontal);
    }
    float bubbleAlpha() { return tiger().tigerDialog->gameObject().getComponent<engine::Image>()->color().a; }
};

TEST_F(MascotTest, CombosAboveEightCheerASecondLaterWithTheVoiceAndBubbleOfTheirSize) {
    startCalm();
    struct Case {
        int size;
        int line;  // 0: no reaction
    };
    const Case cases[] = {{8, 0}, {9, 9}, {16, 9}, {17, 6}, {40, 6}, {41, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const int before = c.line > 0 ? mascot::linesPlayed(c.line) : 0;
        // After a mark the track reads "Out" until something new is played, so "Out" below means
        // that no reaction has begun.
        mascot::mark(huds());
        tiger().playCombo(c.size);
        runFor(0.9);
        EXPECT_EQ(mascot::plays(huds()), "Out") << "not before a second";
        // 0.9 s and 0.2 s make 1.1 s, just past the one-second delay.
        runFor(0.2);
        if (c.line == 0) {
            EXPECT_EQ(mascot::plays(huds()), "Out");
            EXPECT_FALSE(tiger().motionInProgress);
            // A combo of 8 takes no lock, so there is nothing to wait for before the next case.
            continue;
        }
        // The animation is the same for all sizes that cheer. Only the voice and the bubble tell
        // them apart.
        EXPECT_EQ(mascot::plays(huds()), "Festejo (combo)");
        EXPECT_EQ(mascot::linesPlayed(c.line), before + 1);
        EXPECT_EQ(mascot::bubble(huds()), mascot::bubblePicture(c.line));
        runFor(1.6);  // the lock ends
    }
}

TEST_F(MascotTest, VoiceLinesTakeTurnsAndASkippedRandomPitchLineStillCounts) {
    startCalm();
    // The counter runs 0 to 3 here: the tiger speaks at 0 and 3, the hero at 1 and 2.
    for (int i = 0; i < 4; ++i) tiger().playWinSound();
    EXPECT_EQ(voices(), (std::vector<std::string>{mascot::tigerVoice(3), mascot::heroVoice(3), mascot::heroVoice(3),
                                                  mascot::tigerVoice(3)}));
    // The silent dialog does not advance the counter either, which the final count depends on.
    tiger().tigerTutorialSound();  // the level's first tutorial dialog is silent
    EXPECT_EQ(voices().size(), 4u);
    tiger().tigerTutorialSound();  // the 5th line, the hero's, on the sound player's own source
    ASSERT_EQ(voices().size(), 5u);
    EXPECT_EQ(voices().back().rfind("heroVoice", 0), 0u);
    tiger().tigerTutorialSound();  // the 6th: the source still sounds, nothing plays
    EXPECT_EQ(voices().size(), 5u);
    tiger().playWinSound();  // so the 7th is the tiger's
    EXPECT_EQ(voices().back(), mascot::tigerVoice(3));
    // Four win lines, two tutorial lines of which one went unheard, and one more win line make 7.
    // The silent first dialog would have made it 8.
    EXPECT_EQ(tiger().soundSelector, 7);
}

TEST_F(MascotTest, AGoalWithinAKillsDelayPlaysAtOnceAndTheKillIsDropped) {
    startCalm();
    tiger().playKill();
    // Halfway into the kill's delay, so the kill is still pending when the goal arrives.
    runFor(0.5);
    mascot::mark(huds());
    tiger().playCondition();
    EXPECT_EQ(mascot::plays(huds()), "Festejo (combo)");
    EXPECT_EQ(mascot::linesPlayed(8), 1);
    EXPECT_EQ(mascot::bubble(huds()), mascot::bubblePicture(8));
    runFor(1.2);  // the kill's delay has ended inside the goal's lock
    // 2.2 s after the goal its lock is over, so a kill that had merely been postponed would have
    // shown by now.
    runFor(1.0);
    EXPECT_EQ(mascot::linesPlayed(1), 0) << "the kill reaction was dropped";
    EXPECT_TRUE(mascot::idles(huds())) << "the lock ended with an idle";
}

TEST_F(MascotTest, WhileTheTutorialRunsIdlesStarsAndCombosWaitButTheGreetingPlays) {
    startCalm();
    // startCalm left the tutorial off. Clearing this flag alone makes the mascot treat it as
    // running.
    huds().gameTutorial->disableTutorial = false;
    mascot::mark(huds());
    tiger().playIdle();
    tiger().playStar(1);
    tiger().playCombo(30);
    // Longer than the combo's one-second delay, so a combo that was only late would be caught.
    runFor(1.1);
    EXPECT_EQ(mascot::plays(huds()), "Out");
    EXPECT_EQ(mascot::linesPlayed(6), 0);
    tiger().playCheers();
    EXPECT_EQ(mascot::plays(huds()), tiger().horizontal ? "Saludo (inicio)2" : "In");
    EXPECT_EQ(mascot::linesPlayed(11), 1);
}

TEST_F(MascotTest, FewMovesWarnOnceAndTheWorriedChainFollowsTheMovesLeft) {
    startCalm();
    portrait();
    // Eight moves left select the idle_4 chain when the lock ends. Five, further down, select the
    // idle_5 chain.
    db().setLooseCondition("moves", 8);
    tiger().playLastMoves();
    EXPECT_EQ(mascot::plays(huds()), "Preocupado (pocos movimientos)");
    EXPECT_EQ(mascot::linesPlayed(12), 1);
    EXPECT_EQ(mascot::bubble(huds()), mascot::bubblePicture(12));
    runFor(1.6);
    EXPECT_EQ(mascot::plays(huds()), "Preocupado Idle") << "the lock ends in the worried idle";
    EXPECT_EQ(mascot::queue(huds()),
              (std::vector<std::string>{"idle_4.0", "idle_4.1", "idle_4.0B", "Preocupado Idle"}));

    // The flag set by the first warning is still up, so the second call must add neither an
    // animation nor a voice line.
    mascot::mark(huds());
    tiger().playLastMoves();  // no calm-down since: only the worried state stays
    EXPECT_EQ(mascot::plays(huds()), "Out");
    EXPECT_EQ(mascot::linesPlayed(12), 1);
    EXPECT_TRUE(tiger().lastMovesAchived);

    db().setLooseCondition("moves", 5);
    tiger().playIdle();
    EXPECT_EQ(mascot::plays(huds()), "Preocupado Idle");
    EXPECT_EQ(mascot::queue(huds()), (std::vector<std::string>{"idle_5.1", "idle_5.0B", "Preocupado Idle"}));

    // Clearing the flag also starts a calm idle at once, which replaces the worried chain.
    tiger().calmDown();
    EXPECT_FALSE(tiger().lastMovesAchived);
    EXPECT_TRUE(mascot::plays(huds()).rfind("idle_", 0) == 0) << mascot::plays(huds());
}

TEST_F(MascotTest, TheCalmPortraitIdleRotatesAndLandscapeLoopsOne) {
    startCalm();
    portrait();
    // The rotation has three sets, so starting from 0 the fourth call is back at the first.
    tiger().idleSelection = 0;
    std::vector<std::string> sets;
    for (int i = 0; i < 4; ++i) {
        tiger().playIdle();
        sets.push_back(mascot::plays(huds()));
    }
    EXPECT_EQ(sets, (std::vector<std::string>{"idle_1.1", "idle_2.0", "idle_3.0", "idle_1.1"}));
    tiger().MoveTigerHorizontal();
    EXPECT_EQ(mascot::plays(huds()), "idle2");
    EXPECT_TRUE(tiger().skeletonTiger->state().isLooping(0));
}

TEST_F(MascotTest, DuringTheEndSequenceTheVoicesSpeakWithoutABubble) {
    startCalm();
    // With this flag up the five calls below must each speak a line of their own, yet none may
    // open the bubble.
    tower().endSecuence = true;
    tiger().playSad();
    tiger().playWinSound();
    for (int stars : {1, 2, 3}) tiger().playStarSound(stars);
    for (int line : {13, 3, 10, 5, 2}) EXPECT_EQ(mascot::linesPlayed(line), 1) << line;
    EXPECT_EQ(mascot::bubble(huds()), "");
    // Catches a bubble that would open with a delay instead of at once.
    runFor(0.3);
    EXPECT_EQ(mascot::bubble(huds()), "");
    tower().endSecuence = false;
}

TEST_F(MascotTest, ASecondBubbleTakesThePictureAndTheFadeOutTakesOverFromTheFadeIn) {
    startCalm();
    characters::TigerDialogs& dialog = *tiger().tigerDialog;
    dialog.showDialog(5);
    runFor(0.5);
    // Taken near the end of the fade-in, since 0.1 s later the alpha must already be lower.
    const float reached = bubbleAlpha();
    EXPECT_GT(reached, 0.5f);
    runFor(0.1);
    EXPECT_LT(bubbleAlpha(), reached) << "fading out from where the fade-in stood";
    // The first bubble is still fading out, 0.6 s after it was shown. The new picture must replace
    // it and stay up 0.3 s later.
    dialog.showDialog(9);
    EXPECT_EQ(mascot::bubble(huds()), mascot::bubblePicture(9));
    runFor(0.3);
    EXPECT_EQ(mascot::bubble(huds()), mascot::bubblePicture(9));
    runFor(1.1);  // 1.25 s after the second
    EXPECT_EQ(mascot::bubble(huds()), "") << "hidden again";
    // Hiding leaves the picture opaque again, although it was faded out before.
    EXPECT_FLOAT_EQ(bubbleAlpha(), 1.0f);
}

TEST_F(MascotTest, ShortVoiceSetsAndBubbleListsStaySilentWithOneLogLine) {
    startCalm();
    controller().soundControll->tigerSounds.resize(3);
    tiger().tigerDialog->dialogs.resize(3);
    tiger().playWinSound();  // the tiger's turn: line 3 of 3 clips
    tiger().playStarSound(1);  // line 10, the hero's
    tiger().playStarSound(1);
    tiger().playStarSound(1);  // the tiger's again
    EXPECT_EQ(voices().size(), 2u) << "the hero's two lines";
    EXPECT_EQ(mascot::bubble(huds()), "");
    // The tiger's turn comes twice and four bubbles are asked for, yet each shortage is logged
    // once.
    EXPECT_EQ(log_.count("voice set has 3 clips"), 1);
    EXPECT_EQ(log_.count("3 bubble pictures"), 1);
}

TEST_F(MascotTest, TheWinPlaysOnceTapsAlternateAndTheFirstTutorialDialogIsSilent) {
    startCalm();
    portrait();
    tiger().playWin();
    EXPECT_EQ(mascot::plays(huds()), "idle_6.0");
    EXPECT_EQ(mascot::queue(huds()), (std::vector<std::string>{"idle_6.1", "idle_6.2", "idle_6.1"}));
    mascot::mark(huds());
    tiger().playWin();
    EXPECT_EQ(mascot::plays(huds()), "Out") << "once per level";
    // Lifts the once-per-level guard by hand so that the landscape win can be seen on the same
    // level.
    tiger().playWinFired = false;
    tiger().MoveTigerHorizontal();
    tiger().playWin();
    EXPECT_EQ(mascot::plays(huds()), "Festejo (combo)");
    EXPECT_TRUE(mascot::queue(huds()).empty());

    tiger().soundSelector = 1;  // the hero's turn: the tap voice is the tiger's all the same
    tiger().fireKvReaction();
    EXPECT_EQ(mascot::plays(huds()), "idle_3.0");
    // The first tap's lock has to end, or the second tap would not get its reaction.
    runFor(1.6);
    tiger().fireKvReaction();
    EXPECT_EQ(mascot::plays(huds()), "idle_2.0");
    // The whole list is compared, so this also shows that playWin itself adds no voice line.
    EXPECT_EQ(voices(), (std::vector<std::string>{mascot::tigerVoice(1), mascot::tigerVoice(1)}));
}

TEST_F(MascotTest, TheHudMascotRisesForTheWinAndRoarsThroughItsMegaphone) {
    startCalm();
    characters::TigerHudControl& hudMascot = *huds().tigerHudControl;
    hudMascot.gameObject().setActive(true);
    // One frame lets the newly activated mascot settle at its hiding place before the heights are
    // read.
    step(1);
    const float rest = hudMascot.hidePosition->transform().position().y;
    const float top = hudMascot.winPosition->transform().position().y;
    ASSERT_LT(rest, top);
    EXPECT_FLOAT_EQ(hudMascot.transform().position().y, rest);
    hudMascot.playTigerCelebration();
    const std::string cheer = hudMascot.skeletonTiger->state().currentName(0);
    // Two cheers exist and either one is accepted.
    EXPECT_TRUE(cheer == "Cheer" || cheer == "Cheer_v2") << cheer;
    runFor(0.25);
    EXPECT_GT(hudMascot.transform().position().y, rest);
    EXPECT_LT(hudMascot.transform().position().y, top);
    // 0.52 s in all, by which time the rise is complete.
    runFor(0.27);
    EXPECT_NEAR(hudMascot.transform().position().y, top, 0.01f);
    runFor(3.9);  // 4.42 s
    EXPECT_NEAR(hudMascot.transform().position().y, top, 0.01f);
    runFor(0.1);
    EXPECT_NEAR(hudMascot.transform().position().y, rest, 0.01f) << "back at rest at 4.5 s";

    const engine::Vec3 roar = hudMascot.megaphonePosition->transform().position();
    hudMascot.playTigerMegaphone();
    runFor(0.35);
    // The whole distance is measured, not just the height as for the win, so a sideways error
    // shows too.
    EXPECT_NEAR(glm::length(hudMascot.transform().position() - roar), 0.0f, 0.01f);
    EXPECT_EQ(hudMascot.skeletonTiger->state().currentName(0), "Megafono");
    EXPECT_EQ(audio().playCount("megaphonePU"), 1);
    runFor(0.95);  // 1.3 s
    EXPECT_NEAR(glm::length(hudMascot.transform().position() - roar), 0.0f, 0.01f);
    runFor(0.05);
    EXPECT_GT(glm::length(hudMascot.transform().position() - roar), 0.0f) << "on its way back";
    // 1.7 s in all: about 0.33 s to get there, away again from 1.33 s, and back at about 1.66 s.
    runFor(0.35);  // 1 s + 0.33 s after the roar
    EXPECT_NEAR(hudMascot.transform().position().y, rest, 0.01f);
}

// --- Through the level ------------------------------------------------------------------------

TEST_F(MascotTest, AfterTheIntroTheMascotGreetsInItsOrientation) {
    struct Case {
        int width, height;
        const char* first;
    };
    for (const Case& c : {Case{720, 1280, "In"}, Case{1280, 720, "Saludo (inicio)2"}}) {
        SCOPED_TRACE(c.first);
        // Set before the level starts, so that the mascot takes its orientation from this size.
        // startCalm would not do here, as it waits until the greeting is over.
        engine::Screen::setSize(c.width, c.height);
        LevelSetUp s;
        s.goal = 500;
        start(s);
        // Idles are passed over, so the wait ends on the greeting's first animation.
        ASSERT_TRUE(runUntil([&] { return !mascot::plays(huds()).empty() && !mascot::idles(huds()); }, 6.0));
        EXPECT_EQ(mascot::plays(huds()), c.first);
        EXPECT_TRUE(huds().gameTutorial->disableTutorial) << "the tutorial's step switched it off";
        EXPECT_EQ(mascot::bubble(huds()), mascot::bubblePicture(11));
        // Only the portrait greeting has two parts. The second follows within 0.7 s.
        if (std::string(c.first) == "In") {
            runFor(0.7);
            EXPECT_EQ(mascot::plays(huds()), "Saludo (inicio)");
        }
        freshRun();
    }
}

TEST_F(MascotTest, AGroupOfNineTappedBringsTheCheerASecondLater) {
    startCalm();
    std::vector<std::pair<int, int>> group;
    // Columns 4 to 12 make nine pillows, the smallest group that is cheered.
    for (int c = 4; c < 13; ++c) group.emplace_back(3, c);
    paintCells(group, kA);
    mascot::mark(huds());
    tapPillow(3, 8);
    ASSERT_TRUE(runUntil([&] { return mascot::plays(huds()) == "Festejo (combo)"; }, 1.5));
    EXPECT_EQ(mascot::linesPlayed(9), 1);
}

TEST_F(MascotTest, FiveMovesWorryTheOfferSaddensAndTheWinCelebrates) {
    LevelSetUp s;
    // One tapped move takes this to 5, which brings on the warning.
    s.moves = 6;
    startCalm(s);
    paintCells({{2, 5}, {3, 5}, {4, 5}}, kA);
    tapPillow(3, 5);
    ASSERT_TRUE(runUntil([&] { return tiger().lastMovesAchived; }, 2.0));
    EXPECT_EQ(mascot::plays(huds()), tiger().horizontal ? "Preocupado (pocos movimientos)2" : "Preocupado (pocos movimientos)");

    // Running out is set by hand instead of playing the five remaining moves.
    db().setLooseCondition("moves", 0);
    controller().stop = true;
    // Matched by its beginning, so the check holds in either orientation.
    ASSERT_TRUE(runUntil([&] { return mascot::plays(huds()).rfind("Triste", 0) == 0; }, 2.0)) << "the continue offer";

    freshRun();
    LevelSetUp won;  // no goal: the level is won as it starts
    // Started directly, because startCalm would fill in a goal of 500 and the level would not be
    // won.
    start(won);
    ASSERT_TRUE(runUntil([&] { return tiger().playWinFired; }, 8.0));
    EXPECT_EQ(mascot::plays(huds()), tiger().horizontal ? "Festejo (combo)" : "idle_6.0");
}

}  // namespace
}  // namespace mascot_tests
