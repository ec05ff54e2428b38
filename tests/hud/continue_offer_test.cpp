/*
 * Loses a level on purpose, waits for the continue offer and presses its buttons, then checks
 * coins, limits, reports and which windows are open. play starts the level and lose ends it; a
 * test may call lose again after a continue, which is how the price and the video option of the
 * next offer are checked. Coins and day stamps live in the preferences, while connection and next
 * video outcome are set on the ad services before they are needed. A continue shows as stop
 * turning false, a decline as the lose sequence having run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/core/paths.h"
#include "engine/input/touch_input.h"
#include "engine/prefs/prefs.h"
#include "hud_fixture.h"
#include "save/day_stamp.h"
#include "services/ad_mediation.h"
#include "services/ad_settings.h"
#include "services/internet_class.h"
#include "shell/window_animation.h"

// The continue offer after a loss, its rewarded video and the shop stand-ins it opens,
// every button pressed by finger.
namespace {

using hud_tests::HudTest;
using Next = services::AdMediation::NextVideo;

class ContinueOffer : public HudTest {
protected:
    // A level the test then loses; `lives` is read for the video option at the HUD's start.
    game::GameControll& play(int coins = 100, int lives = 5) {
        LevelSetUp s;
        // Stored through the hook before loading, because a value written after start would come
        // too late for the HUD's reading of it.
        s.beforeLoad = [lives](game::GameControll&) { engine::prefs().setInt("Lifes", lives); };
        game::GameControll& gc = start(s);
        gc.setAllowAnalyticsCollection(true);  // so an absent report means none was sent
        engine::prefs().setInt("coins", coins);
        // The paid continue is checked by the last of these names, voice4.
        sounds().humanSounds = {"voice0", "voice1", "voice2", "voice3", "voice4"};
        return gc;
    }
    // The level stops with that limit spent; the offer opens a second later, fully open
    // a moment after.
    void lose(const char* key = "moves") {
        // With a null key no limit is touched and the level merely stops.
        if (key != nullptr) db().setLooseCondition(key, 0);
        controller().stop = true;
        runFor(1.4);
    }
    bool offerOpen() { return shown(huds().moreMovesWindow); }
    // The default of -1 tells a missing entry from a balance of 0.
    int coins() { return engine::prefs().getInt("coins", -1); }
    void pressBack() {
        engine::TouchInput::source().pressBackKey();
        step(3);
    }
};

TEST_F(ContinueOffer, EachCauseNamesItselfAndTheContinueGivesTheSameWhateverTheCause) {
    struct Case {
        const char* name;
        const char* limit;  // the limit spent, or none
        bool invasion;      // the invaders at the top reach the tower's health
        const char* cause;
        const char* remedy;
        bool chanceBadge;
        const char* pose;
    };
    const Case cases[] = {
        {"moves", "moves", false, "NoMoves", "AddFiveMoves", false, "moves"},
        {"bomb", "bbombs", false, "BBomb", "AddFiveMoves", false, "bbombs"},
        {"eight ball", "pool8s", false, "pool8", "AddFiveMoves8", true, "pool8s"},
        {"balloons", "voodieBallons", false, "voodieBallons", "AddFiveMovesB", true, "voodieBallons"},
        {"invasion", nullptr, true, "invasion", "AddFiveMovesV", false, "voodie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        game::GameControll& gc = play();
        // Gives the other causes moves to spare. In the moves row lose sets the limit to 0
        // afterwards.
        db().setLooseCondition("moves", 12);
        // The invasion has no limit to spend; it is told by the winners reaching the tower's
        // health, and lose then gets a null key.
        if (c.invasion) gc.winChars = gc.towerHealt;
        lose(c.limit);
        ASSERT_TRUE(offerOpen());
        EXPECT_EQ(text(huds().noMoreMovesLabel), hud::inGameText(c.cause));
        EXPECT_EQ(text(huds().addFiveMovesLabel), hud::inGameText(c.remedy));
        EXPECT_EQ(shown(huds().plusChance), c.chanceBadge);
        // The two badges exclude each other, so each row checks that one is shown and the other
        // hidden.
        EXPECT_EQ(shown(huds().plusFive), !c.chanceBadge);
        EXPECT_EQ(huds().offerHeroPose, c.pose);
        tapWidget(huds().addMovesButton);
        EXPECT_FALSE(gc.stop);
        // The continue lifts the moves from 0 to 5 but does not add to the 12: the grant fills up
        // an empty limit.
        EXPECT_EQ(limit("moves"), std::string(c.name) == "moves" ? 5 : 12) << "12 moves left stay 12";
    }

    // A loss no row names keeps the last offer's texts.
    freshRun();
    useLanguage(0);
    play();
    lose("pool8s");
    tapWidget(huds().addMovesButton);
    runFor(0.3);
    // The eight ball loss was continued, so this second loss has no spent limit and no invasion to
    // name. The texts and the badge must still be those of the first offer.
    lose(nullptr);
    ASSERT_TRUE(offerOpen());
    EXPECT_EQ(text(huds().noMoreMovesLabel), hud::inGameText("pool8"));
    EXPECT_TRUE(shown(huds().plusChance));
}

TEST_F(ContinueOffer, ThePriceClimbsAndAPaidContinueTakesItAndGrantsTheContinue) {
    // Exactly the first price, the smallest balance that can pay: 40 less 40 leaves 0.
    game::GameControll& gc = play(40);
    lose();
    EXPECT_EQ(text(huds().newMovesCost), "40");
    EXPECT_EQ(text(huds().actualCoinsLabel), "40");
    tapWidget(huds().addMovesButton);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(limit("moves"), 5);
    EXPECT_FALSE(tower().endSecuence);
    EXPECT_EQ(played("voice4"), 1);
    ASSERT_EQ(gc.extraMovesReported.size(), 1u);
    EXPECT_EQ(gc.extraMovesReported[0].cost, 40);
    runFor(0.3);
    EXPECT_FALSE(offerOpen());

    engine::prefs().setInt("coins", 100);
    lose();
    // One paid continue has raised the price from 40 to 60; the 100 coins would cover it, so the
    // decline is a free choice.
    EXPECT_EQ(text(huds().newMovesCost), "60");
    tapWidget("DeclineMovesButton");
    EXPECT_TRUE(gc.stop);
    runFor(1.0);
    EXPECT_EQ(huds().lossResults, 1) << "the decline runs the lose sequence";
    EXPECT_EQ(coins(), 100);
}

TEST_F(ContinueOffer, ShortCoinsOpenTheShopOrTheFlashSaleOverTheOffer) {
    // One coin below the price of 40, which leads to the shop; 24 coins further down lead to the
    // flash sale instead.
    play(39);
    lose();
    tapWidget(huds().addMovesButton);
    runFor(0.3);
    EXPECT_TRUE(shown(huds().shopWindow));
    EXPECT_TRUE(offerOpen()) << "the offer stays open beneath";
    EXPECT_EQ(coins(), 39);
    // Stands in for a purchase in the shop. The label is expected to follow when the shop closes,
    // without the offer being reopened.
    engine::prefs().setInt("coins", 45);  // bought meanwhile
    tapWidget("ShopCloseButton");
    runFor(0.3);
    EXPECT_FALSE(shown(huds().shopWindow));
    EXPECT_EQ(text(huds().actualCoinsLabel), "45");
    EXPECT_TRUE(offerOpen());

    freshRun();
    useLanguage(0);
    play(24);
    lose();
    tapWidget(huds().addMovesButton);
    runFor(0.3);
    ASSERT_TRUE(shown(huds().specialOfferWindow));
    EXPECT_FALSE(shown(huds().shopWindow));
    engine::prefs().setInt("coins", 30);
    tapWidget("SpecialOfferCloseButton");
    // Closing the sale stamps today's date, with nothing bought through the window itself.
    EXPECT_EQ(engine::prefs().getInt("FlashSaleDay", 0), save::DayStamp::today());
    EXPECT_EQ(text(huds().actualCoinsLabel), "30");
    runFor(0.3);
    EXPECT_FALSE(shown(huds().specialOfferWindow));
    EXPECT_TRUE(offerOpen());
}

TEST_F(ContinueOffer, TheVideoOptionAndEachOutcomeOfItsVideo) {
    struct Case {
        const char* name;
        int lives;
        bool online;
        Next next;
        bool option;     // the video panel in place of the pay button
        bool continued;  // the level goes on
    };
    // The first two rows each lack one condition of the option: a life count below five, or a
    // connection. The other four have both and differ only in what the video does.
    const Case cases[] = {
        {"five lives", 5, true, Next::Rewarded, false, false},
        {"offline", 4, false, Next::Rewarded, false, false},
        {"rewarded", 4, true, Next::Rewarded, true, true},
        {"failed", 4, true, Next::Failed, true, false},
        {"closed", 4, true, Next::Closed, true, false},
        {"unready", 4, true, Next::Unready, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        services::InternetClass::setCachedState(c.online);
        game::GameControll& gc = play(100, c.lives);
        // Has to be set before the tap, since the button asks for the video at once.
        services::AdMediation::setNextVideo(c.next);
        lose();
        ASSERT_TRUE(offerOpen());
        EXPECT_EQ(shown(huds().addMovesByVideoPanel), c.option);
        EXPECT_EQ(shown(huds().addMovesButton), !c.option);
        if (!c.option) continue;
        tapWidget("VideoMovesButton");
        // Only the rewarded row puts up a simulated video and mutes the sound; the other three
        // outcomes leave the volume at 1.
        const bool plays = c.next == Next::Rewarded;
        EXPECT_EQ(engine::GameObject::find("SimulatedVideo") != nullptr, plays);
        EXPECT_EQ(engine::AudioListener::volume(), plays ? 0.0f : 1.0f);
        // Time enough for the simulated video to run to its end and give its reward.
        runFor(3.2);
        EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
        EXPECT_TRUE(services::AdMediation::state().videoListeners.empty()) << "every result drops the subscription";
        EXPECT_EQ(gc.stop, !c.continued);
        EXPECT_EQ(coins(), 100) << "a video touches no coins";
        EXPECT_TRUE(gc.extraMovesReported.empty()) << "and reports no coin purchase";
        // A failed or closed video uses up the day's stamp as a rewarded one does; one that was
        // not ready leaves it at 0. The count of videos below rises only with a reward.
        EXPECT_EQ(engine::prefs().getInt("ExtraMoveDay", 0), c.next == Next::Unready ? 0 : save::DayStamp::today());
        EXPECT_EQ(engine::prefs().getInt("VideosPlayedToday", 0), c.continued ? 1 : 0);
        EXPECT_EQ(gc.viewsReported, c.continued ? std::vector<std::string>{"INGAME"} : std::vector<std::string>{});
        if (c.continued) {
            EXPECT_EQ(limit("moves"), 5);
            lose();
            // A paid continue would have made this 60.
            EXPECT_EQ(text(huds().newMovesCost), "40") << "the video's raise is taken back";
            EXPECT_TRUE(shown(huds().addMovesButton)) << "the option stays hidden for this play";
        } else {
            EXPECT_TRUE(offerOpen()) << "the offer stays with its pay button";
            EXPECT_TRUE(shown(huds().addMovesButton));
            EXPECT_FALSE(shown(huds().addMovesByVideoPanel));
        }
    }
}

TEST_F(ContinueOffer, AResultAfterTheLevelHasGoneDoesNothing) {
    play(100, 4);
    lose();
    tapWidget("VideoMovesButton");
    ASSERT_EQ(engine::AudioListener::volume(), 0.0f);
    // The scene changes while the video is still playing, so the level must give back the sound
    // and its subscription on the way out.
    load("Map");
    step(2);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(services::AdMediation::state().videoListeners.empty());
    // Sent by hand after the level has gone: with no listener left, it must change neither the
    // coins nor the scene.
    services::AdMediation::reportRewarded({"Reward", 1});
    step(1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(activeScene(), "Map");
}

TEST_F(ContinueOffer, TheBackKeyDeclinesClosesAShopAndLeavesAVideoAlone) {
    play(39, 4);
    lose();
    tapWidget("VideoMovesButton");
    pressBack();
    EXPECT_TRUE(offerOpen()) << "a playing video is left alone";
    EXPECT_TRUE(services::AdMediation::videoPlaying());
    services::AdMediation::setNextVideo(Next::Rewarded);
    engine::GameObject* closer = engine::GameObject::find("SimulatedVideoClose");
    ASSERT_NE(closer, nullptr);
    // Closed before its end, the video gives no reward, so the level stays stopped and the offer
    // is left with its pay button.
    tapWidget(*closer);
    EXPECT_FALSE(services::AdMediation::videoPlaying());
    EXPECT_TRUE(controller().stop);

    // 39 coins are one short of 40, so the pay button opens the shop over the offer.
    tapWidget(huds().addMovesButton);
    runFor(0.3);
    ASSERT_TRUE(shown(huds().shopWindow));
    engine::prefs().setInt("coins", 50);
    // With the shop on top the key closes that alone and refreshes the coin label; the next press
    // reaches the offer and declines it.
    pressBack();
    runFor(0.3);
    EXPECT_FALSE(shown(huds().shopWindow));
    EXPECT_EQ(text(huds().actualCoinsLabel), "50");
    EXPECT_TRUE(offerOpen());

    pressBack();
    EXPECT_FALSE(huds().extraMovesOfferOpen);
    runFor(1.0);
    EXPECT_EQ(huds().lossResults, 1) << "the back key declines";

    // From the lose sequence on the back key does nothing: the result window stays.
    ASSERT_TRUE(shown(huds().pauseWindow));
    pressBack();
    runFor(0.3);
    EXPECT_TRUE(shown(huds().pauseWindow));
    EXPECT_EQ(activeScene(), "Conquer1");
}

TEST_F(ContinueOffer, TheSettingsFileStartsTheRunOfflineAndABadLineKeepsTheDefaults) {
    // The temporary stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before the settings are read. Each write replaces the former content.
    const auto write = [](const std::string& text) { std::ofstream(engine::Paths::dataDir() / "ads.conf") << text; };
    write("network=sideways\ncolour=blue\n");
    const services::AdConfig config = services::AdSettings::read();
    EXPECT_TRUE(config.networkOnline);
    EXPECT_TRUE(log_.contains("ads.conf:1: network is \"sideways\""));
    EXPECT_TRUE(log_.contains("ads.conf:2: unknown setting \"colour\""));

    write("network=offline\n");
    // The connection state is taken from the file when the engine starts, so each new text needs a
    // restart to count.
    restartEngine();
    EXPECT_FALSE(services::InternetClass::hasConnection());
    write("# nothing set\n");
    restartEngine();
    EXPECT_TRUE(services::InternetClass::hasConnection()) << "connected by default";
}

}  // namespace
