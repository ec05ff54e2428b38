/*
 * Plays a level to its end and measures when the window, the save, the stars and the voice first
 * show, in game seconds from the win or the loss. A test sets the level up with play, brings the
 * end about by a tap or by setting the controller's state, and then calls watchEnding, which steps
 * frame by frame and notes first sightings. A moment not seen stays at -1. The time given to
 * watchEnding must therefore reach past the last moment a test expects, or that moment reads as
 * missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/touch_input.h"
#include "game/in_game_text.h"
#include "result_fixture.h"
#include "tutorial/game_tutorial.h"

// The victory and defeat windows on the engine clock: what each shows, when it opens, the
// result stars one by one and the mascot's voice, measured from the end of the level in
// game time (the ending's faster clock is back to the base rate before the end).
namespace {

using hud_tests::ResultTest;

constexpr double kFrame = 1.0 / 60.0;
// About 0.042 s: two frames late passes, three fail. The stars come 0.4 s apart, so one cannot be
// taken for the next.
constexpr double kSlack = 2.5 * kFrame;  // a wait ends on the first frame at or past its time

class ResultWindows : public ResultTest {
protected:
    // A moment that was not seen arrives as -1, far from the positive times expected here, so a
    // missing step fails as well as a late one.
    void expectAt(double seen, double expected, const char* what) {
        EXPECT_NEAR(seen, expected, kSlack) << what;
    }
};

TEST_F(ResultWindows, ANewestLevelWinOpensTheShareWindowAndScalesInThreeStars) {
    game::GameControll& gc = play({});
    winningTap();
    const Moments m = watchEnding(7.0);
    ASSERT_GE(m.end, 0) << "the level was not won";
    EXPECT_EQ(gc.stars, 3);
    EXPECT_EQ(text(huds().titleText), game::inGameText("victory"));
    EXPECT_TRUE(shown(huds().fbOptions)) << "the share group";
    EXPECT_FALSE(shown(huds().repeatButon));
    EXPECT_FALSE(shown(huds().exitButon));
    EXPECT_FALSE(shown(huds().closeButon));
    EXPECT_TRUE(shown(huds().unpauseButon)) << "the resume keeps what the scene gave it";

    expectAt(m.since(m.window), 4.5, "the window");
    expectAt(m.since(m.saved), 4.5, "the save");
    EXPECT_LE(m.saved, m.window) << "saved before the window opens";
    EXPECT_EQ(log_.count("SaveChallenge"), 1) << "the result is saved once";
    EXPECT_EQ(save::SqlQuery::getStars(10), 3);
    // The first star follows the window by 0.5 s and the others come 0.4 s apart: 4.5 + 0.5 = 5.0,
    // then 5.4 and 5.8. The voice is 0.3 s after the last, at 6.1.
    expectAt(m.since(m.stars[0]), 5.0, "star 1");
    expectAt(m.since(m.stars[1]), 5.4, "star 2");
    expectAt(m.since(m.stars[2]), 5.8, "star 3");
    expectAt(m.since(m.voice), 6.1, "the star voice");
    EXPECT_GE(m.since(m.mainCharacter), 0.0) << "the main character celebrates";
    EXPECT_TRUE(shown(huds().starsBG));
    EXPECT_FALSE(huds().spriteSwitchStars->transform().parent()->gameObject().activeSelf())
        << "the hero's group makes way for the stars";

    // A star is noted as soon as its tween starts, so its final scale can be read only after this
    // further wait.
    runFor(1.0);  // the elastic scale-in has ended
    EXPECT_FLOAT_EQ(resultStar(0).transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(resultStar(2).transform().localScale().x, -1.0f) << "the third star is mirrored";
    EXPECT_FLOAT_EQ(resultStar(2).transform().localScale().y, 1.0f);
    EXPECT_EQ(huds().mainCharacterCelebration->transform().localScale().x, 0.0f) << "hidden again at 4.25 s";
    EXPECT_EQ(huds().gameTutorial->towerMaskRequests, 1);
    EXPECT_EQ(huds().gameTutorial->towerUnmaskRequests, 1);
    // The fixture starts the play with 40 coins, and 40 * 1.75 = 70.
    EXPECT_EQ(gc.coinsCount, 70) << "three new stars: the coins times 1.75";
}

TEST_F(ResultWindows, ATapOnTheSkipButtonBringsTheWindowAndStarsAtOnce) {
    play({});
    winningTap();
    // Shown is not enough: the button must also be interactable before the tap.
    ASSERT_TRUE(runUntil([&] { return shown(huds().skipButton) && huds().skipButton->interactable(); }, 10.0))
        << "the skip button";
    EXPECT_EQ(text(huds().tapToSkipTxt), game::inGameText("tapSkip"));
    tapWidget(huds().skipButton);
    EXPECT_FALSE(huds().skipButton->interactable());
    EXPECT_TRUE(shown(huds().skipButton)) << "it stays, captioned as done";
    EXPECT_EQ(text(huds().tapToSkipTxt), game::inGameText("CompletedLevelSub"));

    const Moments m = watchEnding(2.5);
    ASSERT_GE(m.end, 0) << "the level was not won";
    // Counted from the end of the level, not from the tap. Only the wait for the window shrinks,
    // from 4.5 s to 0.25 s; the steps after it keep their spacing: 0.25 + 0.5 = 0.75, then 1.15
    // and 1.55, and the voice at 1.55 + 0.3 = 1.85.
    expectAt(m.since(m.window), 0.25, "the window");
    expectAt(m.since(m.stars[0]), 0.75, "star 1");
    expectAt(m.since(m.stars[1]), 1.15, "star 2");
    expectAt(m.since(m.stars[2]), 1.55, "star 3");
    expectAt(m.since(m.voice), 1.85, "the star voice");
    EXPECT_LT(m.mainCharacter, 0) << "no main character after a skip";
    EXPECT_EQ(huds().gameTutorial->towerUnmaskRequests, 1);
}

TEST_F(ResultWindows, AOneStarReplayOfAThreeStarLevelShowsThreeStarsAndTheResume) {
    // One move left, which the ending only spends: the play earns one star.
    game::GameControll& gc = play({.level = 10, .maxLevel = 12, .moves = 1, .storedStars = 3});
    // The stored result has to be known before the win, or the unchanged coins below would prove
    // nothing.
    ASSERT_EQ(gc.lastPlayStars, 3);
    // Puts the play on the first star line, well short of the second at 2000, so three stars can
    // come only from the stored result.
    gc.actualPoints = 1000;
    winningTap();
    const Moments m = watchEnding(7.0);
    ASSERT_GE(m.end, 0);
    EXPECT_EQ(gc.stars, 3) << "the better of the play and the stored result";
    EXPECT_FALSE(shown(huds().fbOptions));
    EXPECT_TRUE(shown(huds().unpauseButon));
    EXPECT_EQ(gc.coinsCount, 40) << "no new star: the coins are not multiplied";
    for (int k = 0; k < 3; ++k) EXPECT_GE(m.stars[static_cast<std::size_t>(k)], 0) << "star " << k + 1;
}

TEST_F(ResultWindows, AWinWithNoStarShowsNoResultStarAndTheVoiceComesEarly) {
    // The winning tap spends the only move, so no moves are left to turn into points and the score
    // stays under the first line of 1000.
    game::GameControll& gc = play({.moves = 1});
    winningTap();
    const Moments m = watchEnding(7.0);
    ASSERT_GE(m.end, 0);
    EXPECT_EQ(gc.stars, 0);
    for (int k = 0; k < 3; ++k) EXPECT_LT(m.stars[static_cast<std::size_t>(k)], 0) << "star " << k + 1;
    // With no stars to wait for, the voice comes 0.6 s before the 6.1 s of a three-star win.
    expectAt(m.since(m.voice), 5.5, "the voice for no star");
}

TEST_F(ResultWindows, AConquerWinWithTheNextLevelLockedHidesTheResumeAndStartsTheHint) {
    play({.rules = Rules::Conquer});
    // The locked next level is what this test depends on, so it is checked before the win.
    ASSERT_FALSE(db().nextLevelAvalible);
    // A climber at the top and the goals met, as the controller's check finds them.
    controller().winChars = 1;
    // Only goals still open are brought to 0; counts at zero or below keep their value.
    for (auto& [key, count] : db().winConditions) count = count > 0 ? 0 : count;
    controller().stop = true;
    const Moments m = watchEnding(5.0);
    ASSERT_EQ(huds().winResults, 1) << "the level was not won";
    EXPECT_GE(m.window, 0);
    EXPECT_FALSE(shown(huds().unpauseButon));
    EXPECT_FALSE(shown(huds().fbOptions)) << "no share in Conquer";
    tutorial::GameTutorial& tutorial = *huds().gameTutorial;
    EXPECT_EQ(tutorial.noNPCExplains, 1);
    EXPECT_TRUE(tutorial.tutorialBusy);
    EXPECT_EQ(tutorial.guideDialog, "nochar1");
    // The waits run on from where watchEnding stopped, 5 s past the end. Another duration there
    // would shift which hint line is up at each check.
    runFor(7.0);
    EXPECT_EQ(tutorial.guideDialog, "nochar2");
    runFor(7.1);
    EXPECT_EQ(tutorial.guideDialog, "");
    EXPECT_FALSE(tutorial.tutorialBusy);
}

TEST_F(ResultWindows, ADeclinedContinueOpensTheDefeatWindowHalfASecondAfterTheLoss) {
    play({});
    // No moves left and a stopped controller lead to the offer of extra moves first; the defeat
    // comes once that is declined.
    db().setLooseCondition("moves", 0);
    controller().stop = true;
    ASSERT_TRUE(runUntil([&] { return huds().extraMovesOfferOpen; }, 3.0));
    runFor(0.6);  // fully open
    tapWidget("DeclineMovesButton");
    // The watch can start after the tap because the loss is counted only when the declined offer
    // has closed the sequence. Its 1.5 s reach past the window at 0.5 s and leave a second in
    // which a result star would be noticed.
    const Moments m = watchEnding(1.5);
    ASSERT_GE(m.end, 0) << "the lose sequence did not end";
    expectAt(m.since(m.window), 0.5, "the window");
    EXPECT_LE(m.saved, m.window);
    EXPECT_EQ(text(huds().titleText), "Defeat") << "the defeat title, in English";
    EXPECT_EQ(text(huds().messageText), game::inGameText("NoMoves"));
    EXPECT_TRUE(shown(huds().exitButon));
    EXPECT_TRUE(shown(huds().repeatButon));
    EXPECT_FALSE(shown(huds().unpauseButon));
    EXPECT_FALSE(shown(huds().closeButon));
    EXPECT_FALSE(shown(huds().fbOptions));
    EXPECT_FALSE(shown(huds().starsBG)) << "no result stars";
    for (int k = 0; k < 3; ++k) EXPECT_LT(m.stars[static_cast<std::size_t>(k)], 0);
}

}  // namespace
