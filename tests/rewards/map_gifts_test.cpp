// The main map's presents: the world present, the first-world gift, the star jar's prize
// and the bonus map's present, each granted once with its keys, and the map's freeze.
#include <vector>

#include "engine/input/touch_input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/game_controll.h"
#include "map/swipe_map_fixture.h"
#include "rewards/gifts_manager.h"
#include "rewards/map_gifts.h"
#include "rewards/prize_texts.h"
#include "rewards/show_gift.h"
#include "rewards/star_count.h"
#include "save/pref_keys.h"
#include "save/stack_sql.h"
#include "support/lives_pause.h"

namespace rewards_tests {
namespace {

namespace keys = save::keys;

// Runs on the map scene. A test first writes the save, then calls load, and only then uses the
// accessors, which look up live objects and dereference them without a check.
class MapGiftsTest : public map_tests::SwipeMapScene {
protected:
    MapGiftsTest() { setUp(); }
    // Kept apart from the constructor because the table tests call freshStart in a loop and must
    // write these keys again each time.
    void setUp() {
        keys::FirstTime.set(1);
        keys::PolicyShown.set(1);
        keys::ComicPlayed.set(1);
        keys::Lifes.set(5);
        testing_support::storeLivesPauseNow();
    }
    // Wins up to `highest` with no stars, so the jar stays empty.
    void seedStarless(int highest) {
        seed(highest, [](int) { return 0; });
    }
    rewards::MapGifts& gifts() { return *named("Get_giftlvl")->getComponent<rewards::MapGifts>(); }
    rewards::ShowGift& presentation() { return *rewards::GiftsManager::giftsManager()->presentation; }
    rewards::StarCount& jar() { return *rewards::StarCount::current(); }
    int pref(const char* key) { return engine::prefs().getInt(key, 0); }
    // A press on the map and a scroll, as a drag does; says whether the wheel turned.
    bool dragTurnsTheWheel() {
        // The press comes before the scroll, since a scroll alone would not be a drag.
        map().ClickDown2();
        const engine::Quat before = map().world->transform().localRotation();
        // The new value lies on the other side of the middle, so the scroll position changes
        // wherever it stood: 0.7 goes to 0.3, and 0.5 or less goes to 0.7.
        map().scrollVert->setValue(map().scrollVert->value() > 0.5f ? 0.3f : 0.7f);
        return map().world->transform().localRotation() != before;
    }
    void claim() {
        runFor(1.0);
        presentation().Claim();
        runFor(1.0);  // the icons reach their counters, the window closes and hands on
    }
};

// A present is due when the highest level is 25 or 50 and lies above the last completed one, or
// when it is 12 and the first-world reward is still open. Level 50 after 25 gives 50 coins and a
// row power-up and moves the last completed level to 50; level 40 after 25 gives nothing and
// leaves it at 25.
TEST_F(MapGiftsTest, ThePresentDueAtTheHighestLevelIsGivenOnceWithItsKeys) {
    struct Case {
        int highest;
        int lastCompleted;
        int firstWorldReward;
        int coins;  // added
        const char* booster;
        int unlimited;
        int lastCompletedAfter;
    };
    const Case cases[] = {
        {12, 0, 0, 0, nullptr, 1, 12},     // the first-world gift: 30 minutes of lives
        {12, 0, 1, 0, nullptr, 0, 0},      // already given
        {25, 0, 0, 50, "BlockPowerUp", 0, 25},
        {25, 25, 1, 0, nullptr, 0, 25},    // equal: given before
        {50, 25, 1, 50, "RowPowerUp", 0, 50},
        {50, 50, 1, 0, nullptr, 0, 50},
        {40, 25, 1, 0, nullptr, 0, 25},    // no world ends at 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.highest) + " after " + std::to_string(c.lastCompleted));
        freshStart();
        setUp();
        seedStarless(c.highest);
        // The keys are written before load, so the map starts with them in place.
        keys::LastCompletedLevel.set(c.lastCompleted);
        keys::FirstWorldReward.set(c.firstWorldReward);
        load();
        // The coins are compared as a difference, so the balance a fresh save starts with does not
        // matter.
        const int coinsBefore = keys::coins.get();
        gifts().ShowPresentWindow();
        EXPECT_EQ(keys::coins.get() - coinsBefore, c.coins);
        if (c.booster != nullptr) {
            EXPECT_EQ(pref(c.booster), 1);
        }
        EXPECT_EQ(keys::Unlimited.get(), c.unlimited);
        EXPECT_EQ(keys::LastCompletedLevel.get(), c.lastCompletedAfter);
        // Each present in the table brings either coins or lives, so these two columns decide
        // whether the window should open.
        const bool given = c.coins > 0 || c.unlimited > 0;
        EXPECT_EQ(presentation().isShowing(), given);
        if (given) {
            // The first-world reward is marked as given by the level 25 present too, not only by
            // the gift at level 12.
            EXPECT_EQ(keys::FirstWorldReward.get(), 1);
            EXPECT_EQ(keys::LastGift.get(), c.highest);
            EXPECT_FALSE(map().isItPresentTime);
            if (c.highest == 12) {
                EXPECT_EQ(presentation().prizeTexts(), std::vector<std::string>{"x30 " + rewards::inGameText("Time_Minutes")});
            }
            claim();
        }
        // Asked again (a second queue pass, a reload): nothing more.
        const int coinsAfter = keys::coins.get();
        // The second request finds the last completed level equal to the highest, or the
        // first-world reward already marked, and grants nothing.
        gifts().ShowPresentWindow();
        EXPECT_EQ(keys::coins.get(), coinsAfter);
        if (c.booster != nullptr) {
            EXPECT_EQ(pref(c.booster), 1);
        }
        EXPECT_FALSE(presentation().isShowing());
    }
}

// The map is frozen from loading until the present is granted. The same drag is tried before and
// after, so the present is what makes the difference.
TEST_F(MapGiftsTest, WhileAPresentIsDueADragTurnsNothingAndAfterItsGrantItTurnsTheWheel) {
    seedStarless(25);
    load();
    ASSERT_TRUE(map().isItPresentTime);
    EXPECT_FALSE(dragTurnsTheWheel());
    gifts().ShowPresentWindow();
    claim();
    EXPECT_FALSE(map().isItPresentTime);
    EXPECT_TRUE(dragTurnsTheWheel());
}

TEST_F(MapGiftsTest, AtTheClaimTheCoinsIconTravelsToTheCoinCounter) {
    seedStarless(25);
    load();
    gifts().ShowPresentWindow();
    runFor(1.0);
    engine::GameObject* coin = named("Present8");
    engine::GameObject* counter = named("CoinsIcon");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(counter, nullptr);
    // The target is read before the claim and used for both distances.
    const engine::Vec3 target = counter->transform().position();
    // The icon must start well away from the counter, or the closeness checked after the claim
    // would not prove that it travelled.
    EXPECT_GT(glm::distance(coin->transform().position(), target), 50.0f);
    presentation().Claim();
    runFor(0.45);  // the wand leaves first, then the coins
    EXPECT_LT(glm::distance(coin->transform().position(), target), 1.0f);
}

TEST_F(MapGiftsTest, TheBackKeyOnAPresentClaimsItAsItsButtonDoes) {
    seedStarless(25);
    load();
    gifts().ShowPresentWindow();
    runFor(1.0);
    ASSERT_TRUE(presentation().isShowing());
    engine::TouchInput::source().pressBackKey();
    // A few frames let the key press reach the window.
    step(3);
    EXPECT_FALSE(presentation().isShowing());
    runFor(2.0);
    EXPECT_FALSE(presentation().gameObject().activeSelf());
    EXPECT_TRUE(rewards::GiftsManager::giftsManager()->DidUserAlreadyClaimedPresent);
    // The present is granted when the window is shown, and closing it with the back key must not
    // take it back.
    EXPECT_EQ(keys::coins.get() >= 50, true);
    EXPECT_EQ(keys::BlockPowerUp.get(), 1);
}

TEST_F(MapGiftsTest, TheBonusMapGivesItsPresentOnceAtItsLevel25) {
    for (const int dlcReward : {0, 1}) {
        SCOPED_TRACE(dlcReward);
        freshStart();
        setUp();
        std::vector<save::SqlQuery::LevelRow> rows;
        // Levels 1 to 25 are entered as won, which brings the bonus map to the level where its
        // present is due.
        for (int level = 1; level <= 25; ++level) rows.push_back({level, 3, 1, 1, 100});
        save::SqlQuery::insertLevelsWithoutStars(2, rows);
        keys::DlcReward.set(dlcReward);
        load();
        // This flag selects the bonus map's present over the main map's. It is cleared at the end
        // of the round, so the next one does not begin with it set.
        game::GameControll::instance()->dlcMap = true;
        const int coins = keys::coins.get();
        gifts().ShowPresentWindow();
        // The second call must add nothing: the total stays at 100 coins and one of each booster.
        gifts().ShowPresentWindow();
        EXPECT_EQ(keys::coins.get() - coins, dlcReward == 0 ? 100 : 0);
        EXPECT_EQ(keys::ColorPowerUp.get(), dlcReward == 0 ? 1 : 0);
        EXPECT_EQ(keys::AreaPowerUp.get(), dlcReward == 0 ? 1 : 0);
        EXPECT_EQ(keys::DlcReward.get(), 1);
        game::GameControll::instance()->dlcMap = false;
    }
}

// Follows one jar from 29 stars through full to emptied. Filling it only sets a flag and announces
// it; the prize is granted later, after a press on the screen.
TEST_F(MapGiftsTest, TheStarJarFillsOnceAndItsPrizeComesThroughTheQueueAfterAPress) {
    // 29 stars over levels 1 to 10.
    seed(10, [](int level) { return level == 10 ? 2 : 3; });
    load();
    // Nine levels with 3 stars and one with 2 make 29, one short of the 30 the jar holds.
    EXPECT_EQ(rewards::StarCount::starsInJar(), 29);
    EXPECT_EQ(jar().starsLabel->text(), "29/30");
    EXPECT_FALSE(jar().rewardLabel->gameObject().activeSelf());
    EXPECT_EQ(keys::WinStars.get(), 0);

    // Level 10 goes from 2 stars to 3, so the total rises by one and not by three.
    save::SqlQuery::insertLevel(10, 3, 1, 1, 5000);  // 30
    jar().refresh();
    EXPECT_EQ(keys::WinStars.get(), 1);
    EXPECT_EQ(jar().starJarTutorialCalls, 1);
    EXPECT_TRUE(jar().rewardLabel->gameObject().activeSelf());
    EXPECT_EQ(jar().playMoreLabel->text(), rewards::inGameText("playMore") + " ( 30/30 )");

    save::SqlQuery::insertLevel(11, 1, 1, 1, 100);  // 31
    jar().refresh();
    // The 31st star arrives while the jar is still full, and the announcement is not repeated.
    EXPECT_EQ(jar().starJarTutorialCalls, 1);
    EXPECT_EQ(keys::Unlimited.get(), 0);  // nothing yet: the prize waits for the press

    engine::TouchInput::source().tap({20, 20});
    step(3);
    EXPECT_EQ(keys::WinStars.get(), 0);
    EXPECT_EQ(keys::Unlimited.get(), 1);  // the first jar: 15 minutes of lives
    // Granting takes 30 stars out of the count and keeps the surplus: 31 minus the 30 saved leaves
    // 1 for the next jar.
    EXPECT_EQ(rewards::StarCount::starsInJar(), 1);
    EXPECT_EQ(keys::LastStarsSaved.get(), 30);
    EXPECT_TRUE(presentation().isShowing());
    claim();
    EXPECT_EQ(keys::IsThePrizeFromTheJar.get(), 0);
    // The label shows the new count once the window has closed.
    EXPECT_EQ(jar().starsLabel->text(), "1/30");

    // Once only: asked again, nothing more.
    gifts().ShowPresentWindow();
    // The saved count would read 60 if a second jar had been taken.
    EXPECT_EQ(keys::LastStarsSaved.get(), 30);
    EXPECT_EQ(keys::xbottlepref.get(), 1);
    EXPECT_FALSE(presentation().isShowing());
}

}  // namespace
}  // namespace rewards_tests
