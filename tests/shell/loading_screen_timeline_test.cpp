/*
 * Drives the loading screen through simulated time and checks when it asks for its scene, shows
 * its spinner, speaks, shows an ad or banner and lets the next scene in. The tests prepare saved
 * progress, connectivity and the next ad's outcome first, then open the screen, because its
 * choices depend on them. The at() calls then move forward through the run, while whenFirst() and
 * whenLetIn() give the moment of an event, empty if it did not come, so that result is asserted
 * before it is read. Times count from start_, which the tests that reach the screen by another
 * road set themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "loading_screen_fixture.h"
#include "save/day_stamp.h"
#include "save/pref_keys.h"
#include "text/system_language.h"

namespace shell_tests {
namespace {

using Next = services::AdMediation::NextVideo;

constexpr double kNear = 0.03;  // two frames

class LoadingTimeline : public LoadingScreenTest {};

struct FirstLoading {
    const char* name;
    // Also sets how many finished levels are saved: 6 stores levels 1 to 5, and 1 stores none,
    // which makes the player new.
    int highest;  // highest unlocked level on the main map
    const char* locale;
    const char* scene;  // what the screen loads
    const char* voice;
};

class FirstStartUpLoading : public LoadingTimeline, public ::testing::WithParamInterface<FirstLoading> {};

// The road of a later run: the splash puts "IntroGame" on top of itself and lets it in.
TEST_P(FirstStartUpLoading, LoadsAtATenthSpinsAtAFifthAndLetsInAtThreePointTwoWithNoBanner) {
    const FirstLoading c = GetParam();
    text::SystemLanguage::ScopedOverride language(c.locale);
    writeLevel("td1 - 1", {{0, 7, 18}});
    for (int level = 1; level < c.highest; ++level) save::SqlQuery::insertLevel(level, 3, 1, 1, 1000);
    save::keys::ComicPlayed.set(1);
    save::keys::PolicyShown.set(1);
    load("Splash");
    ASSERT_TRUE(whenFirst([this] { return engine::GameObject::find("LoadingGameControll") != nullptr; }, 8.0));
    // The splash takes its own time before this screen appears, so the clock is set here and the
    // times below belong to the loading screen alone.
    start_ = engine::Time::time();
    EXPECT_EQ(engine().scenes().activeScene()->name(), "Splash") << "on top of the splash, so not the active scene";
    EXPECT_TRUE(controller().firstIntroLoad);
    // The two samples close in on a tenth of a second: nothing requested at 0.08, the scene
    // requested by 0.12.
    at(0.08);
    EXPECT_FALSE(requested(c.scene));
    at(0.12);
    EXPECT_TRUE(requested(c.scene));
    EXPECT_FALSE(active("selectedLoader"));
    EXPECT_FALSE(active("selectedTiger"));
    // Both pictures were still off at 0.12, so their start falls between there and 0.22, around a
    // fifth of a second.
    at(0.22);
    EXPECT_TRUE(active("selectedLoader"));
    EXPECT_TRUE(active("selectedTiger"));
    EXPECT_FALSE(audio().played(c.voice)) << "the voice waits for the splash background's fade";
    at(1.05);
    EXPECT_EQ(audio().playCount(c.voice), 1);
    const auto letInAt = whenLetIn();
    ASSERT_TRUE(letInAt);
    EXPECT_NEAR(*letInAt, 3.2, kNear);
    // True when the screen appeared and cleared by the let-in, so a later loading in the same run
    // is not taken for the first.
    EXPECT_FALSE(controller().firstIntroLoad);
    EXPECT_EQ(ads().bannerLoads, 0) << "no banner on the first loading of a run";
    EXPECT_EQ(ads().interstitialLoads, 0);
    EXPECT_EQ(controller().firstPlay, c.highest == 1);
    // The let-in only permits the scene change; a few frames pass before the new scene is active
    // and the splash is unloaded.
    step(3);
    EXPECT_EQ(engine().scenes().activeScene()->name(), c.scene);
    EXPECT_FALSE(loaded("Splash")) << "the first single load takes the splash away";
}

// The rows vary progress and language together: no finished level leads straight into Conquer1
// with the Spanish voice, five finished levels lead to Map with the English one.
INSTANTIATE_TEST_SUITE_P(
    NewAndReturningPlayers, FirstStartUpLoading,
    ::testing::Values(FirstLoading{"NewPlayerSpanishDevice", 1, "es_ES.UTF-8", "Conquer1", "plumwickSPA"},
                      FirstLoading{"ReturningPlayer", 6, "en_GB.UTF-8", "Map", "plumwickENG"}),
    [](const ::testing::TestParamInfo<FirstLoading>& info) { return info.param.name; });

TEST_F(LoadingTimeline, ANewPlayerEntersLevelOneByTheDefendRules) {
    writeLevel("td1 - 1", {{0, 7, 18}});
    save::keys::ComicPlayed.set(1);
    save::keys::PolicyShown.set(1);
    load("Splash");
    // Loaded alone is not enough, since a scene can be loaded while the splash is still the active
    // one. The 12 seconds cover the splash as well as the 3.2 of the loading.
    ASSERT_TRUE(whenFirst([this] { return loaded("Conquer1") && engine().scenes().activeScene()->name() == "Conquer1"; }, 12.0));
    EXPECT_EQ(controller().level, 1);
    EXPECT_EQ(controller().typeGameplay, game::GameControll::gamplayType::Defend);
    EXPECT_TRUE(controller().levelOn());
}

// The whole road in numbers: the ad is requested at 0.2, shown at 3.2, closed at 6.2 after three
// seconds open, and the map is let in at about 6.3.
TEST_F(LoadingTimeline, ComingHomeWithAnAdReadyShowsItMutedAndLetsInAfterItCloses) {
    game::GameControll& kept = returningPlayer(5);
    const int videosBefore = engine::prefs().getInt("VideosPlayedToday", 0);
    openSingly("IntroGame");
    ASSERT_EQ(engine().scenes().activeScene()->name(), "IntroGame");
    at(0.18);
    EXPECT_EQ(ads().interstitialLoads, 0);
    at(0.22);
    EXPECT_EQ(ads().interstitialLoads, 1);
    EXPECT_TRUE(log_.contains("*************** Show  interstitial"));
    EXPECT_FALSE(active("selectedLoader")) << "the interstitial path keeps the spinner hidden";
    const auto shownAt = whenFirst([this] { return active("SimulatedInterstitial"); });
    ASSERT_TRUE(shownAt);
    EXPECT_NEAR(*shownAt, 3.2, kNear);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    EXPECT_EQ(engine::prefs().getInt("ExtraMoveDay", 0), save::DayStamp::today());
    const auto closedAt = whenFirst([this] { return !active("SimulatedInterstitial"); });
    ASSERT_TRUE(closedAt);
    EXPECT_NEAR(*closedAt, 6.2, kNear);
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    const auto letInAt = whenLetIn();
    ASSERT_TRUE(letInAt);
    // Measured from the observed closing, not from the start, so a frame lost while the ad was
    // open does not count against this delay.
    EXPECT_NEAR(*letInAt - *closedAt, 0.1, kNear);
    EXPECT_EQ(kept.viewsReported, std::vector<std::string>{"INLOADING"});
    EXPECT_EQ(engine::prefs().getInt("VideosPlayedToday", 0), videosBefore) << "no video counted for the day";
    EXPECT_EQ(ads().bannerLoads, 0);
    // The screen must have taken its handlers off by now, or a later ad would call into a screen
    // that is gone.
    EXPECT_TRUE(ads().interstitialListeners.empty());
    step(3);
    EXPECT_EQ(engine().scenes().activeScene()->name(), "Map");
}

TEST_F(LoadingTimeline, AnAdThatFailsToShowRestoresTheSoundAndLetsInATenthLater) {
    game::GameControll& kept = returningPlayer(5);
    services::AdMediation::setNextVideo(Next::Failed);
    openSingly("IntroGame");
    const auto letInAt = whenLetIn();
    ASSERT_TRUE(letInAt);
    // The show is tried at 3.2 and fails at once, so the tenth that follows a closing runs from
    // there: 3.2 + 0.1.
    EXPECT_NEAR(*letInAt, 3.3, kNear);
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    EXPECT_TRUE(kept.viewsReported.empty()) << "no report for a failed show";
    EXPECT_EQ(ads().interstitialsShown, 0);
    EXPECT_TRUE(ads().interstitialListeners.empty());
}

// One road home with no ad to show; letInAt also fixes the banner's time, which comes three
// seconds earlier.
struct NoAd {
    const char* name;
    bool online;
    Next next;
    double letInAt;
    int interstitialLoads;
};

class ComingHomeWithoutAnAd : public LoadingTimeline, public ::testing::WithParamInterface<NoAd> {};

TEST_P(ComingHomeWithoutAnAd, ShowsTheBannerAndLetsInAfterTheWait) {
    const NoAd c = GetParam();
    returningPlayer(5);
    services::InternetClass::setCachedState(c.online);
    services::AdMediation::setNextVideo(c.next);
    openSingly("IntroGame");
    const auto bannerAt = whenFirst([this] { return ads().bannerLoaded; });
    ASSERT_TRUE(bannerAt);
    // Online with no ad ready, 6.2 - 3.0 puts the banner at 3.2, once the wait for the ad has run
    // out. Offline, 3.2 - 3.0 puts it at 0.2, with no wait at all.
    EXPECT_NEAR(*bannerAt, c.letInAt - 3.0, kNear);
    EXPECT_TRUE(active("selectedLoader"));
    EXPECT_TRUE(screen().bannerOnScene);
    const auto letInAt = whenLetIn();
    ASSERT_TRUE(letInAt);
    EXPECT_NEAR(*letInAt, c.letInAt, kNear);
    EXPECT_EQ(ads().interstitialLoads, c.interstitialLoads);
    EXPECT_EQ(ads().interstitialsShown, 0);
    // The two log lines exclude each other, so each row also proves that the other branch was not
    // taken.
    EXPECT_EQ(log_.contains("No Internet connection!"), !c.online);
    EXPECT_EQ(log_.contains("*************** No  interstitial ready"), c.online);
    step(3);
    EXPECT_EQ(engine().scenes().activeScene()->name(), "Map");
    EXPECT_FALSE(ads().bannerLoaded) << "the banner goes as the map comes in";
}

INSTANTIATE_TEST_SUITE_P(NoneReadyAndOffline, ComingHomeWithoutAnAd,
                         ::testing::Values(NoAd{"NoneReady", true, Next::Unready, 6.2, 1},
                                           NoAd{"Offline", false, Next::Closed, 3.2, 0}),
                         [](const ::testing::TestParamInfo<NoAd>& info) { return info.param.name; });

TEST_F(LoadingTimeline, LevelLoadingLetsTheLevelInAtThreePointOneAndAsksForOneBanner) {
    // Highest level 4 is enough for an interstitial on the way home, as AdGates shows, so the zero
    // interstitial loads below come from entering a level and not from the player's progress.
    game::GameControll& kept = returningPlayer(4);
    writeLevel("td1 - 3", {{0, 7, 18}});
    kept.loadLevelAsync(3, std::string("Defend"));
    step(1);
    start_ = engine::Time::time();
    ASSERT_EQ(engine().scenes().activeScene()->name(), "LoadingGame");
    at(0.08);
    EXPECT_FALSE(requested("Conquer1"));
    at(0.12);
    EXPECT_TRUE(requested("Conquer1"));
    EXPECT_TRUE(ads().bannerLoaded);
    const auto letInAt = whenLetIn();
    ASSERT_TRUE(letInAt);
    // The scene request at 0.1 plus the three-second wait.
    EXPECT_NEAR(*letInAt, 3.1, kNear);
    at(3.25);  // the second wait step's let-in, had the screen stayed
    EXPECT_EQ(log_.count("esta tratando de mostrar banner en el loadinggame"), 2);
    EXPECT_EQ(ads().bannerLoads, 1) << "the second request changes nothing";
    EXPECT_EQ(ads().interstitialLoads, 0) << "never an interstitial on the way into a level";
    EXPECT_EQ(engine().scenes().activeScene()->name(), "Conquer1");
    EXPECT_FALSE(ads().bannerLoaded);
    EXPECT_EQ(kept.level, 3);
}

struct AdGate {
    int highest;
    int purchases;
    bool banner;
    bool interstitial;
};

class AdGates : public LoadingTimeline, public ::testing::WithParamInterface<AdGate> {};

TEST_P(AdGates, BannerFromTheThirdLevelInterstitialFromTheFourthNeitherAfterAPurchase) {
    const AdGate c = GetParam();
    returningPlayer(c.highest);
    engine::prefs().setInt("KPI_purchases", c.purchases);
    // With an ad ready the banner is never loaded on this road, and the row for level 4 could not
    // see both kinds of request.
    services::AdMediation::setNextVideo(Next::Unready);  // so the banner follows a requested interstitial
    // The counter is a running total, so only the difference across this loading means anything.
    const int checksBefore = services::InternetClass::checks();
    openSingly("IntroGame");
    ASSERT_TRUE(whenLetIn());
    EXPECT_EQ(ads().bannerLoads > 0, c.banner);
    EXPECT_EQ(ads().interstitialLoads > 0, c.interstitial);
    if (c.purchases > 0) {
        EXPECT_EQ(services::InternetClass::checks(), checksBefore) << "no connectivity check";
    }
}

// Levels 2, 3 and 4 sit on either side of both thresholds. Level 9 is well past them, so its two
// refusals can only come from the purchase.
INSTANTIATE_TEST_SUITE_P(HighestLevelAndPurchases, AdGates,
                         ::testing::Values(AdGate{2, 0, false, false}, AdGate{3, 0, true, false},
                                           AdGate{4, 0, true, true}, AdGate{9, 1, false, false}));

TEST_F(LoadingTimeline, TornDownWithItsInterstitialOpenNoHandlerRunsAndTheSoundIsBack) {
    game::GameControll& kept = returningPlayer(5);
    openSingly("IntroGame");
    ASSERT_TRUE(whenFirst([this] { return active("SimulatedInterstitial"); }));
    ASSERT_FLOAT_EQ(volume(), 0.0f);
    load("Boot");  // the scene goes, as a back press or a quit would take it
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    EXPECT_TRUE(ads().interstitialListeners.empty());
    // The closing is reported after the screen has gone. A handler left behind would run now, and
    // the second that follows is far longer than the tenth it would need to let the scene in.
    services::AdMediation::reportInterstitialClosed();
    runFor(1.0);
    EXPECT_TRUE(kept.viewsReported.empty());
    EXPECT_FALSE(letIn());
}

}  // namespace
}  // namespace shell_tests
