/*
 * Drives level 8 by taps: pause, repeat, then play or close in the window that opens. Each test
 * opens the window through openFromPause, then notes the life count or sets it, and keeps a handle
 * to the hud before the deciding tap. The handle reads false once its hud is gone, which tells a
 * level loaded again from one that still runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "booster_fixture.h"
#include "game/set_conditions.h"
#include "hud/hint.h"
#include "hud/hints_manager.h"
#include "map/load_level.h"
#include "shell/window_animation.h"

// The replay window: the level window shown again in the level, from the pause window's
// repeat; its play button replays the level for a life.
namespace {

using hud_tests::BoosterHudTest;

class ReplayWindow : public BoosterHudTest {
protected:
    // The repeat button belongs to the pause window, so the pause comes first. Each half second
    // lets a window open before the next tap or check.
    void openFromPause() {
        huds().onPause();
        runFor(0.5);
        tapWidget(huds().repeatButon);
        runFor(0.5);
    }
    // The handle is tested first, so a hud without the animation counts as not shown.
    bool windowShown() { return huds()._replayWindowAnimation && huds()._replayWindowAnimation->gameObject().activeSelf(); }
};

TEST_F(ReplayWindow, TheRepeatShowsTheLevelsGoalsAndStarsAndItsPlayButtonReplaysForALife) {
    game::GameControll& gc = play(boosters().at(8, 8));
    engine::prefs().setInt("coins", 75);
    // Set by hand before the window opens: two stars must light star1 and star2 and leave star3
    // dark.
    gc.stars = 2;
    openFromPause();
    ASSERT_TRUE(windowShown());
    EXPECT_EQ(text(huds().actualBoosterCoinsLabel), "75");
    EXPECT_EQ(text(huds().playReplayTxt), hud::guiText("jugar"));
    EXPECT_EQ(text(huds().boostersReplayTxt), hud::guiText("iniciar"));
    EXPECT_EQ(text(huds().objectivesReplayTxt), hud::inGameText("objectives"));
    game::SetConditions& conditions = *huds()._setConditions;
    EXPECT_EQ(conditions.txtLvl, hud::inGameText("LeadLevel") + " 8");
    EXPECT_TRUE(conditions.star1->activeSelf());
    EXPECT_TRUE(conditions.star2->activeSelf());
    EXPECT_FALSE(conditions.star3->activeSelf());
    // The level's one goal: 50 pillows of colour 1.
    const hud::HintsManager& goals = *conditions.objetivos;
    ASSERT_FALSE(goals.m_hintsArray.empty());
    const hud::Hint& first = *goals.m_hintsArray[0];
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_EQ(hud::textOf(first.m_amountText), "50");
    EXPECT_EQ(huds()._loadLevel->level, 8);

    const int lives = lifes();
    const engine::Handle<hud::GameHuds> before(&huds());
    tapWidget("ReplayPlayButton");
    step(3);
    EXPECT_FALSE(before) << "the level scene was loaded again";
    EXPECT_EQ(lifes(), lives - 1) << "the running level cost its life";
    EXPECT_EQ(activeScene(), "Conquer1");
    // Read through controller() and not gc, which was taken from the scene before the reload.
    EXPECT_EQ(controller().level, 8);
}

TEST_F(ReplayWindow, ItsCloseButtonLeavesTheLevelAsItWas) {
    play(boosters().at(8, 8));
    openFromPause();
    ASSERT_TRUE(windowShown());
    const int lives = lifes();
    const engine::Handle<hud::GameHuds> before(&huds());
    tapWidget("CloseReplayButton");
    runFor(0.5);
    EXPECT_TRUE(before);
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(lifes(), lives);
}

TEST_F(ReplayWindow, WithoutLivesThePlayButtonPlaysNothing) {
    play(boosters().at(8, 8));
    openFromPause();
    ASSERT_TRUE(windowShown());
    // Emptied only after the window is open, so it is the play button that meets the zero, not the
    // way into the window.
    engine::prefs().setInt("Lifes", 0);
    const engine::Handle<hud::GameHuds> before(&huds());
    tapWidget("ReplayPlayButton");
    step(3);
    EXPECT_TRUE(before) << "the level stays";
    EXPECT_EQ(lifes(), 0);
}

}  // namespace
