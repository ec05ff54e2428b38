/*
 * Taps the booster buttons of a running level and checks what the HUD, the controller and the
 * sound log then hold. Each test describes stocks, free time and level with boosters(), and play()
 * stores them before the level loads, because the level's start reads them. Later changes, such as
 * clearing the started flag, are made on the controller that play() returns. Tests with several
 * cases begin each with a fresh run, since stocks and timers are written to shared prefs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booster_fixture.h"
#include "engine/ui/button.h"

// The five booster buttons, tapped by finger: arming, disarming, switching, the offer in
// place of an arm, and the tutorial's step on a booster's introduction level.
namespace {

using hud_tests::BoosterHudTest;

class BoosterButtons : public BoosterHudTest {};

TEST_F(BoosterButtons, TheArmedBoosterDisarmsWithTheDeselectSoundAndItsWindowSlidesOut) {
    play(boosters().withStock({{2, 2}}));
    // Marks the number of clips played so far, so that clipsSince() returns only what the next tap
    // adds.
    std::size_t mark = sounds().playedClips.size();
    tapBooster(2);
    ASSERT_TRUE(armed(2));
    // Outlines and markers count from 0 while boosters count from 1, so booster 2 is at index 1.
    EXPECT_TRUE(huds().boosterOutlineOn(1));
    EXPECT_TRUE(huds().boosterMarkerShown(1));
    // Arming plays the deselect clip first even with nothing armed before; the select clip after
    // it is what tells arming from disarming.
    EXPECT_EQ(clipsSince(mark), (std::vector<std::string>{"deselectPowerUp", "selectPowerUp"}));
    runFor(0.6);
    EXPECT_TRUE(near(descriptionAt(), besideMascot())) << "the description window stands by the mascot";
    EXPECT_EQ(text(huds().puTitle2), hud::inGameText("r_plane"));
    EXPECT_EQ(huds().powerUpImage2->sprite(), "Sprites/HUD/booster_2");

    mark = sounds().playedClips.size();
    tapBooster(2);
    EXPECT_FALSE(armed(2));
    EXPECT_FALSE(huds().boosterOutlineOn(1));
    EXPECT_FALSE(huds().boosterMarkerShown(1));
    EXPECT_EQ(clipsSince(mark), std::vector<std::string>{"deselectPowerUp"});
    EXPECT_FALSE(offerOpen());
    // The window slides, so its place is compared only after time has run; the armed state and the
    // marks change at once.
    runFor(0.4);
    EXPECT_TRUE(near(descriptionAt(), outOfView())) << "the description window went out of view";
}

TEST_F(BoosterButtons, WithTheRowBoosterArmedATapOnTheAreaBoosterSwitchesToIt) {
    // Both boosters are in stock, so the second tap can arm and does not end in the offer.
    play(boosters().withStock({{2, 1}, {4, 1}}));
    tapBooster(2);
    ASSERT_TRUE(armed(2));
    tapBooster(4);
    EXPECT_FALSE(armed(2));
    EXPECT_TRUE(armed(4));
    // The first booster must lose its outline and marker as well as its armed state, so that only
    // one button looks chosen.
    EXPECT_FALSE(huds().boosterOutlineOn(1));
    EXPECT_FALSE(huds().boosterMarkerShown(1));
    EXPECT_TRUE(huds().boosterOutlineOn(3));
    EXPECT_TRUE(huds().boosterMarkerShown(3));
    runFor(0.6);
    EXPECT_EQ(text(huds().puTitle2), hud::inGameText("nameTNT"));
    EXPECT_EQ(text(huds().newPUCost), "130");
}

TEST_F(BoosterButtons, DuringAWorkingHammerATapOnAnyButtonChangesNothing) {
    // Every booster has stock, so a tap that does nothing cannot be put down to an empty one.
    play(boosters().withStock({{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}}));
    tapBooster(3);
    ASSERT_TRUE(armed(3));
    tapPillow(0, tower().col / 2);
    ASSERT_TRUE(rig().boosterWorking()) << "the hammer falls";
    // Takes three flags for each booster, fifteen in all; those of booster 3 are at positions 6 to
    // 8. Comparing the whole list catches a tap that changes a button other than the one tapped.
    const auto look = [this] {
        std::vector<bool> marks;
        for (int id = 1; id <= 5; ++id) {
            marks.push_back(armed(id));
            marks.push_back(huds().boosterOutlineOn(id - 1));
            marks.push_back(huds().boosterMarkerShown(id - 1));
        }
        return marks;
    };
    const std::vector<bool> during = look();
    const std::size_t mark = sounds().playedClips.size();
    for (int id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        tapBooster(id);
        EXPECT_EQ(look(), during);
        EXPECT_FALSE(offerOpen());
    }
    // The hammer may play clips of its own meanwhile, so only the two button clips are ruled out.
    for (const std::string& clip : clipsSince(mark)) {
        EXPECT_NE(clip, "selectPowerUp");
        EXPECT_NE(clip, "deselectPowerUp");
    }
}

TEST_F(BoosterButtons, WithoutStockTheOfferOpensUnlessTheBoosterIsFreeForATime) {
    struct Case {
        const char* name;
        std::vector<int> timed;
        bool arms;
    };
    // Both cases have a stock of 0 and differ only in the free time, which alone must turn the
    // offer into an arm.
    for (const Case& c : {Case{"no stock, no free time", {}, false}, Case{"no stock, free for a time", {5}, true}}) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        play(boosters().withStock({{5, 0}}).freeFor(c.timed));
        tapBooster(5);
        EXPECT_EQ(armed(5), c.arms);
        EXPECT_EQ(huds().boosterOutlineOn(4), c.arms);
        // The offer is given time to open before it is looked for, which also makes its absence in
        // the free case mean something.
        runFor(0.5);
        EXPECT_EQ(offerOpen(), !c.arms);
        if (!c.arms) {
            EXPECT_EQ(huds().idPUPBuy, 5);
            EXPECT_EQ(text(huds().puTitle), hud::inGameText("unicorn"));
            EXPECT_EQ(text(huds().newPUCostOne), "60");
            EXPECT_EQ(huds().powerUpImage->sprite(), "Sprites/HUD/booster_5");
        }
    }
}

TEST_F(BoosterButtons, ArmingOnTheBlockBoostersIntroductionLevelRunsTheTutorialStepOnReplaysToo) {
    struct Case {
        const char* name;
        int level;
        int maxLevel;
        int steps;  // tutorial steps the arming runs
    };
    // The step depends on the level played and not on the highest one reached: level 9 gives one
    // step with a highest level of 9 or 14, and level 10 gives none.
    for (const Case& c : {Case{"level 9, the newest", 9, 9, 1}, Case{"level 9 replayed", 9, 14, 1},
                          Case{"level 10", 10, 14, 0}}) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        play(boosters().at(c.level, c.maxLevel).withStock({{1, 2}}));
        // Steps run while the level was starting are taken off, so only those caused by the tap
        // count.
        const int before = tutorial().defendSteps;
        tapBooster(1);
        EXPECT_TRUE(armed(1));
        EXPECT_EQ(tutorial().defendSteps - before, c.steps);
    }
}

TEST_F(BoosterButtons, BeforeTheGameHasStartedATapOpensTheOffer) {
    game::GameControll& gc = play(boosters().withStock({{1, 3}}));
    // Cleared after play() and with three in stock, so the flag alone is what keeps the tap from
    // arming.
    gc.gameStarted = false;
    tapBooster(1);
    EXPECT_FALSE(armed(1));
    runFor(0.5);
    EXPECT_TRUE(offerOpen());
    EXPECT_EQ(huds().idPUPBuy, 1);
}

TEST_F(BoosterButtons, TheOlderPowerUpsPassOnOnceTheGameHasStartedAndThePushAlsoOnLevelSix) {
    struct Case {
        const char* name;
        int level;
        bool started;
        std::vector<std::string> cleaned;
    };
    // Once started, all six calls pass on in the order they are made below. Before the start
    // nothing passes on level 7, and only the push on level 6.
    for (const Case& c : {Case{"started", 7, true, {"freeze", "reverse", "slow", "swap", "chain", "push"}},
                          Case{"not started", 7, false, {}}, Case{"not started, level 6", 6, false, {"push"}}}) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        game::GameControll& gc = play(boosters().at(c.level, 7));
        gc.gameStarted = c.started;
        // The handlers are called directly because the older buttons are hidden and cannot be
        // tapped.
        huds().onFreeze();
        huds().onReverse();
        huds().onSlow();
        huds().onSwap();
        huds().onChain();
        huds().onPush();
        EXPECT_EQ(tutorial().cleanedPowerUps, c.cleaned);
        EXPECT_FALSE(huds().pushButton->gameObject().activeInHierarchy()) << "no flow shows the older buttons";
    }
}

TEST_F(BoosterButtons, HidePushClosesTheGapAndDisablePanelsHidesTheButtons) {
    play(boosters());
    // Taken before hidePush() moves the buttons: chain goes to swap's old place, swap to slow's
    // and slow to push's, so each one shifts by one place.
    const engine::Vec3 push = huds().pushButton->transform().position();
    const engine::Vec3 slow = huds().slowButton->transform().position();
    const engine::Vec3 swap = huds().swapButton->transform().position();
    huds().hidePush();
    EXPECT_TRUE(near(huds().chainButton->transform().position(), swap));
    EXPECT_TRUE(near(huds().swapButton->transform().position(), slow));
    EXPECT_TRUE(near(huds().slowButton->transform().position(), push));
    EXPECT_FALSE(huds().pushButton->gameObject().activeSelf());

    // Two separate stages: the first leaves the buttons taking no taps, the second hides them
    // along with both panels.
    huds().disablePowerUps();
    for (int id = 1; id <= 5; ++id) EXPECT_FALSE((huds().*row(id).button)->interactable()) << id;
    huds().disablePUPanels();
    EXPECT_FALSE(shown(huds().PUWindowH));
    EXPECT_FALSE(shown(huds().PUWindowV));
    for (int id = 1; id <= 5; ++id) EXPECT_FALSE(shown(huds().*row(id).button)) << id;
}

}  // namespace
