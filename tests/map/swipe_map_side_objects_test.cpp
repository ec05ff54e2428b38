// What the main map shows beside its slots: the world present's freeze, the gift marker,
// the first-world gift, the screenshot button, the difficulty sign, the background and the
// look's effect, the first world's numbers and the bottom bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "game/game_controll.h"
#include "rewards/gift_box_controller.h"
#include "rewards/screen_shot_button.h"
#include "save/pref_keys.h"
#include "swipe_map_fixture.h"

namespace {

namespace keys = save::keys;
using map_tests::SwipeMapScene;

using SwipeMapSideObjects = SwipeMapScene;

// A due present stops the scroll handler, but a press must still count. Each of the two presents,
// the world's and the first world's, is tried due and given, and in the world-present cases
// FirstWorldReward is 1 so that the other gift cannot cause the freeze.
TEST_F(SwipeMapSideObjects, ADueWorldPresentFreezesScrollingButNotTaps) {
    struct Case {
        const char* name;
        int highest;
        int lastCompleted;
        int firstWorldReward;
        bool frozen;
    };
    for (const Case c : {Case{"world present due", 25, 24, 1, true}, Case{"first-world gift due", 12, 0, 0, true},
                         Case{"world present given", 25, 25, 1, false}, Case{"first-world gift given", 12, 0, 1, false}}) {
        SCOPED_TRACE(c.name);
        // freshStart empties the data folder, so the wins and preferences have to be written after
        // it and before load, whose controller reads them as it starts.
        freshStart();
        seed(c.highest);
        keys::LastCompletedLevel.set(c.lastCompleted);
        keys::FirstWorldReward.set(c.firstWorldReward);
        load();
        EXPECT_EQ(map().isItPresentTime, c.frozen);
        // The press comes before the scroll because clickLock is what a scroll step sets: still
        // false afterwards, the press can act as a tap; true, it was a drag.
        map().ClickDown2();  // a press
        const engine::Quat before = map().world->transform().localRotation();
        // No frame is stepped before the checks, so they see only what the value change did by
        // itself.
        map().scrollVert->setValue(0.5f);
        EXPECT_EQ(map().clickLock, !c.frozen);
        if (c.frozen) {
            EXPECT_EQ(map().world->transform().localRotation(), before);
        } else {
            // Half the scroll range gives 0.5 * 16560 - 36 = 8244 degrees, compared as a rotation,
            // so whole turns drop out.
            EXPECT_TRUE(wheelTurnedTo(0.5f * 16560.0f - 36.0f));
        }
    }
}

// Worlds are blocks of 25 levels, and the marker appears from the fifth level before a block's
// end: 21 in world 0, 46 in world 1. A last present at 21 hides it for 21, while one at 20 belongs
// to the world before and does not hide it for 46.
TEST_F(SwipeMapSideObjects, TheGiftMarkerShowsWhileTheProgressWorldsPresentWaits) {
    struct Case {
        int highest;
        int lastCompleted;
        bool shown;
    };
    for (const Case c : {Case{20, 0, false}, Case{21, 0, true}, Case{21, 21, false}, Case{45, 0, false}, Case{46, 20, true}}) {
        SCOPED_TRACE(c.highest);
        freshStart();
        seed(c.highest);
        keys::LastCompletedLevel.set(c.lastCompleted);
        load();
        EXPECT_EQ(map().GiftMarker->singleGift->activeSelf(), c.shown);
        // The preference holds the progress world after loading whether or not the marker shows: 0
        // for levels 20 and 21, 1 for 45 and 46.
        EXPECT_EQ(keys::LastWorldGift.get(), map::rules::worldOfLevel(c.highest));
    }
}

TEST_F(SwipeMapSideObjects, TheGiftMarkerFollowsTheLevelInView) {
    seed(50);  // world 1 won to its last level; its present not given
    keys::LastCompletedLevel.set(25);
    load();
    rewards::GiftBoxController& marker = *map().GiftMarker;
    struct Step {
        int level;
        bool shown;
    };
    // World 0 is before "LastWorldGift" (1): hidden. In world 1 past the last present:
    // shown. In world 2 (levelMaxPlayed is not its end) past it: shown.
    for (const Step s : {Step{10, false}, Step{30, true}, Step{60, true}, Step{20, false}}) {
        map().GiftCheck(s.level);
        EXPECT_EQ(marker.singleGift->activeSelf(), s.shown) << s.level;
    }
    // Its world's end won and the view before the last present: hidden again.
    keys::LastCompletedLevel.set(40);
    // Level 30 was shown above with the last present at 25 and is hidden with it at 40, so
    // GiftCheck has to read the preference at each call and not keep the value from the start.
    map().GiftCheck(45);
    EXPECT_TRUE(marker.singleGift->activeSelf());
    map().GiftCheck(30);
    EXPECT_FALSE(marker.singleGift->activeSelf());
}

// The gift needs both fewer than 13 levels won and its reward flag at 0.
TEST_F(SwipeMapSideObjects, TheFirstWorldGiftWaitsInTheFirstWorldUntilGiven) {
    struct Case {
        int highest;
        int firstWorldReward;
        bool atStart;
    };
    for (const Case c : {Case{0, 0, true}, Case{12, 0, true}, Case{13, 0, false}, Case{12, 1, false}}) {
        SCOPED_TRACE(c.highest);
        freshStart();
        seed(c.highest);
        keys::FirstWorldReward.set(c.firstWorldReward);
        load();
        engine::GameObject& gift = *map().FirstGiftInMap;
        EXPECT_EQ(gift.activeSelf(), c.atStart);
        // The check at 24 must neither hide a waiting gift nor bring out one that was absent at
        // the start; at 25 the gift is hidden in every case.
        map().GiftCheck(24);
        EXPECT_EQ(gift.activeSelf(), c.atStart);
        map().GiftCheck(25);
        EXPECT_FALSE(gift.activeSelf());
    }
}

// Two locks are told apart here. Too little progress locks the button with lockedAfterUse false;
// looking at a world beyond the one reached locks it with lockedAfterUse true, and returning to a
// reached world opens it again.
TEST_F(SwipeMapSideObjects, TheScreenshotButtonOpensAtThirteenWithinTheWorldReached) {
    seed(12);
    load();
    rewards::ScreenShotButton& button = *map().SceenshotButton;
    EXPECT_TRUE(button.IsLocked());
    EXPECT_FALSE(button.lockedAfterUse);
    EXPECT_EQ(button.unlockLvl, 13);
    map().ScreenshootCheck(30);
    EXPECT_TRUE(button.IsLocked());
    EXPECT_FALSE(button.lockedAfterUse);

    freshStart();
    seed(13);
    load();
    // The button is fetched again because freshStart replaced the engine, and the earlier
    // reference belongs to the old scene.
    rewards::ScreenShotButton& open = *map().SceenshotButton;
    EXPECT_FALSE(open.IsLocked());
    EXPECT_EQ(open.buttonState, shell::ButtonController::ButtonStates::Spin);
    map().ScreenshootCheck(30);  // world 1, beyond the world reached
    EXPECT_TRUE(open.IsLocked());
    EXPECT_TRUE(open.lockedAfterUse);
    map().ScreenshootCheck(5);
    EXPECT_FALSE(open.IsLocked());
}

TEST_F(SwipeMapSideObjects, TheDifficultySignStandsOnTheFirstHardLevelAboveProgressInSlotOrder) {
    seed(40);
    keys::levelPlayed.set(40);
    // Slot 0 shows 51 and comes before slot 19 (45) in slot order; 30 is won already.
    load([](map::SwipeMap_v4& m) { m.DificultLevels = {30, 45, 51}; });
    EXPECT_TRUE(map().alreadySelectedAHardLevel);
    // The choice goes by slot order, not by the lowest level: 45 is nearer to progress, but slot 0
    // is looked at first.
    EXPECT_EQ(map().difSingIndex, 51);
    engine::GameObject& sign = *map().dificultySign;
    EXPECT_LT(glm::distance(sign.transform().position(), slot(0).transform().position()), 1e-3f);
    struct Step {
        int level;
        bool shown;
    };
    // The sign shows up to 10 levels either side of its own: 51 - 41 = 10 and 61 - 51 = 10 show
    // it, while 40 and 62 are 11 away and hide it.
    for (const Step s : {Step{40, false}, Step{41, true}, Step{51, true}, Step{61, true}, Step{62, false}}) {
        map().DificultySingCheck(s.level);
        EXPECT_EQ(sign.activeSelf(), s.shown) << s.level;
    }
}

TEST_F(SwipeMapSideObjects, TheShippedStarFileMarksTheHardLevels) {
    load();
    // This has to stop the test when it fails, since front() below is undefined on an empty list.
    ASSERT_FALSE(map().DificultLevels.empty());
    // Its first hard level above a new player's progress carries the sign.
    EXPECT_EQ(map().difSingIndex, map().DificultLevels.front());
    EXPECT_TRUE(map().alreadySelectedAHardLevel);
}

TEST_F(SwipeMapSideObjects, AMissingOrShortStarFileMarksNoLevelHardWithOneLogLine) {
    const std::filesystem::path shipped = engine::Paths::assetsDir();
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no star file
        const char* logged;
    };
    for (const Case c : {Case{"missing", nullptr, "is missing; no level is marked hard"},
                         Case{"short", "8100,8150,8200\n9000,9100,9200\n", "has no column 4; no level is marked hard"}}) {
        SCOPED_TRACE(c.name);
        freshStart();
        // The substitute assets folder lies inside the data folder, so it is made after
        // freshStart, which would delete it.
        const std::filesystem::path assets = dataDir_.path() / (std::string("assets-") + c.name);
        std::filesystem::create_directories(assets / "TowerTemplates");
        // The stream is a temporary and closes at the end of this statement, so the rows are on
        // disk before readDificulty opens the file. The short file has three columns in each row.
        if (c.contents != nullptr) std::ofstream(assets / "TowerTemplates" / "stars.csv") << c.contents;
        engine::Paths::setAssetsDir(assets);
        testing_support::LogCapture log;
        map::SwipeMap_v4& probe = engine::GameObject::create("probe").addComponent<map::SwipeMap_v4>();
        probe.readDificulty();
        // The assets folder is set through a static call, not on the fixture's engine, so it is
        // put back as soon as the read is done.
        engine::Paths::setAssetsDir(shipped);
        EXPECT_TRUE(probe.DificultLevels.empty());
        EXPECT_EQ(log.count(c.logged), 1);
    }
}

TEST_F(SwipeMapSideObjects, BackgroundsAndEffectsFollowTheWorldsLook) {
    load();
    // Indexed by look, the world modulo 16, giving the image's number. Several looks share image
    // 0, and worlds 16 and 17 wrap round to looks 0 and 1.
    const int order[16] = {0, 0, 1, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11};
    for (int w = 0; w <= 17; ++w) {
        map().changeBG(w, false);
        step(1);
        EXPECT_EQ(map().backImage, "Backgrounds/RX_" + std::to_string(order[w % 16])) << w;
        EXPECT_EQ(map().lastVisitedWorld, w);
        for (int k = 0; k < 16; ++k) {
            engine::GameObject* effect = map().WorldParticules[static_cast<std::size_t>(k)].get();
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->activeSelf(), k == w % 16) << w << " " << k;
        }
    }
    // World 46 is one past the last. Its image still follows the modulo, 46 % 16 = 14 and
    // order[14] = 10, but no effect is lit, not even look 14's.
    map().changeBG(46, false);
    step(1);
    EXPECT_EQ(map().backImage, "Backgrounds/RX_10");
    for (const auto& effect : map().WorldParticules) EXPECT_FALSE(effect->activeSelf());
    map().changeBG(3, true);  // ascending: the next world
    step(1);
    EXPECT_EQ(map().lastVisitedWorld, 4);
}

TEST_F(SwipeMapSideObjects, TheBackgroundFadesInOverAboutASecond) {
    load();
    // Lets the fade begun by loading finish, so that the alpha measured below comes from this
    // change alone.
    runFor(2.0);
    engine::Image& background = *map().backgroundRenderer;
    map().changeBG(5, false);
    runFor(0.5);
    EXPECT_GT(background.color().a, 0.3f);
    EXPECT_LT(background.color().a, 0.7f);
    runFor(0.6);
    const float settled = background.color().a;
    EXPECT_GT(settled, 0.95f);
    runFor(0.5);
    // Exact equality shows that the fade has ended and no longer writes the alpha.
    EXPECT_EQ(background.color().a, settled);
}

// A rewrite at level 20 is not repeated until the view has been above 21. Slot 3 is spoiled with
// 99 before each call, so a "4" there can only come from a new rewrite.
TEST_F(SwipeMapSideObjects, TheFirstWorldsNumbersComeBackOncePerVisitToIt) {
    load();
    const auto scribble = [this] { slot(3).transform().child(0)->gameObject().getComponent<engine::TextMesh>()->setText("99"); };
    struct Step {
        int level;
        const char* slot3;
    };
    for (const Step s : {Step{20, "4"}, Step{21, "99"}, Step{22, "99"}, Step{20, "4"}}) {
        scribble();
        map().fixFirstWorldNumbers(s.level);
        EXPECT_EQ(shown(3), s.slot3) << s.level;
    }
}

TEST_F(SwipeMapSideObjects, TheBottomBarHidesOnTheFirstLevelOfALongScreen) {
    struct Case {
        int width, height;
        int level;
        bool bar, panel;
    };
    // 2340 x 1080 counts as long, 1280 x 720 does not. The panel appears only on the long screen
    // and there goes with the bar; the short screen keeps the bar even on level 1.
    for (const Case c : {Case{2340, 1080, 1, false, false}, Case{2340, 1080, 2, true, true}, Case{1280, 720, 1, true, false},
                         Case{1280, 720, 2, true, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " level " + std::to_string(c.level));
        freshStart();
        load(c.width, c.height);
        map().BotombarCheck(c.level);
        EXPECT_EQ(map().BottomBarObject->activeSelf(), c.bar);
        EXPECT_EQ(map().BottomBarImage->activeSelf(), c.bar);
        EXPECT_EQ(map().BottomPanelIphone->activeSelf(), c.panel);
    }
}

TEST_F(SwipeMapSideObjects, TheMapsWorldRuleAndTheControllersDifferPastTheLastBlock) {
    load();
    // The map's rule knows one block beyond the 1150 levels: (1151 - 1) / 25 = 46, and only 1176,
    // which would be 47, falls back to 0. The controller's rule falls back already at 1151, so the
    // two cannot be exchanged for levels past 1150.
    EXPECT_EQ(map().worldNumberReturn(1151), 46);
    EXPECT_EQ(map().worldNumberReturn(1176), 0);
    ASSERT_NE(game::GameControll::instance(), nullptr);
    EXPECT_EQ(game::GameControll::instance()->GetWorldNumber(1151), 0);
    EXPECT_EQ(game::GameControll::instance()->GetWorldNumber(1150), 45);
}

}  // namespace
