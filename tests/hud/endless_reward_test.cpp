#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/obstacle_placement.h"
#include "effects/vfx_controll.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "hud_fixture.h"
#include "services/ad_mediation.h"
#include "services/internet_class.h"

// The endless run's silver coins: found on the tower, converted into gold at the run's end
// and counted up on the reward window, doubled by a rewarded video, and the exit from a
// running endless level. Times are game seconds from onLoose unless said.
namespace {

using hud_tests::HudTest;
using Next = services::AdMediation::NextVideo;

constexpr int kStartCoins = 100;

class EndlessReward : public HudTest {
protected:
    game::GameControll& startRun() {
        LevelSetUp s;
        s.level = 10001;
        s.maxLevel = 1;
        s.arcade = 1;
        game::GameControll& gc = start(s);
        gc.setAllowAnyVideo(true);
        gc.setAllowAnalyticsCollection(true);
        engine::prefs().setInt("coins", kStartCoins);
        paintBackground();
        return gc;
    }
    // A group of three beside a reward object at (r, c) opens it.
    void openRewardAt(int r, int c) {
        obstacle_tests::placeObstacle(tower(), r, c, "Reward");
        step(2);
        paintCells({{r, c - 3}, {r, c - 2}, {r, c - 1}}, kA);
        tapPillow(r, c - 2);
    }
    // A declined continue after a spent limit: the lose sequence then calls onLoose. Runs
    // to the frame of onLoose.
    void loseRun() {
        db().setLooseCondition("bbombs", 0);
        controller().stop = true;
        ASSERT_TRUE(runUntil([this] { return shown(huds().moreMovesWindow); }, 3.0));
        runFor(0.3);
        tapWidget("DeclineMovesButton");
        ASSERT_TRUE(runUntil([this] { return huds().lossResults > 0; }, 2.0));
        lossAt_ = engine::Time::time();
    }
    double since() const { return engine::Time::time() - lossAt_; }
    int coins() { return engine::prefs().getInt("coins", -1); }
    std::string goldLabel() { return text(huds().rewardResultGoldHintLabel); }

    // The gold label's changes and the closing voice, frame by frame for `seconds`.
    struct Watch {
        std::vector<std::pair<double, std::string>> labels;
        double closing = -1;
        std::string voice;
        bool punchedAtLastChange = false;
    };
    Watch watch(double seconds) {
        Watch w;
        std::string label = goldLabel();
        std::size_t seen = sounds().playedClips.size();
        const auto& voices = sounds().humanSounds;
        while (since() < seconds) {
            step(1);
            if (goldLabel() != label) {
                label = goldLabel();
                w.labels.emplace_back(since(), label);
                w.punchedAtLastChange = engine::Tween::isTweening(huds().rewardResultGoldHintImage->transform());
            }
            for (; seen < sounds().playedClips.size(); ++seen) {
                const std::string& clip = sounds().playedClips[seen];
                if (w.closing < 0 && std::find(voices.begin(), voices.end(), clip) != voices.end()) {
                    w.closing = since();
                    w.voice = clip;
                }
            }
        }
        return w;
    }
    std::string voiceLine(int k) { return sounds().humanSounds.at(static_cast<std::size_t>(k)); }

    double lossAt_ = 0;
};

TEST_F(EndlessReward, EachFoundCoinCountsOnBothReadOutsAndACoinDuringAPunchGetsNone) {
    startRun();
    engine::Transform& icon = huds().rewardHintHudImage->transform();
    openRewardAt(4, 22);
    ASSERT_TRUE(runUntil([this] { return huds().rewardCounter == 1; }, 3.0));
    const double first = engine::Time::time();
    EXPECT_EQ(text(huds().rewardHintHudLabel), "1");
    EXPECT_EQ(text(huds().rewardHintWindowLabel), "1");
    EXPECT_FALSE(engine::Tween::isTweening(icon) && icon.localScale().x != 1.0f) << "the punch waits for the coin's flight";
    ASSERT_TRUE(runUntil([this] { return tower().touchCoolDown; }, 1.0));
    openRewardAt(2, 10);
    ASSERT_TRUE(runUntil([this] { return huds().rewardCounter == 2; }, 3.0));
    const double second = engine::Time::time();
    ASSERT_LT(second - first, 1.33) << "the second coin comes while the first one's punch is pending";
    EXPECT_EQ(text(huds().rewardHintHudLabel), "2");
    EXPECT_EQ(text(huds().rewardHintWindowLabel), "2");
    const auto& spawned = controller().vfxControll->spawnedEffects;
    EXPECT_EQ(std::count(spawned.begin(), spawned.end(), "updateConditionParticle"), 2) << "each coin flies to the HUD";
    // The first punch runs from 1 s to 1.33 s after its coin; none follows for the second.
    runFor(first + 1.2 - engine::Time::time());
    EXPECT_TRUE(engine::Tween::isTweening(icon));
    runFor(first + 1.4 - engine::Time::time());
    EXPECT_TRUE(huds().rewardAnimCoolDown);
    bool punchedAgain = false;
    while (engine::Time::time() < second + 1.4) {
        step(1);
        punchedAgain = punchedAgain || engine::Tween::isTweening(icon);
    }
    EXPECT_FALSE(punchedAgain);
    EXPECT_EQ(icon.localScale().x, 1.0f);
}

// One gold coin per five silver coins, rounded up, granted at once; the label counts one
// silver coin every 0.1 s from 1.1 s on, and the closing comes 0.45 s after the last.
TEST_F(EndlessReward, TheGoldIsGrantedAtOnceAndCountedUpOneSilverCoinAtATime) {
    using Labels = std::vector<std::pair<double, std::string>>;
    struct Case {
        int silver;
        int grant;
        Labels labels;  // every change, or only the first two and the last (long counts)
        bool everyChange;
        double closing;
        int voice;
    };
    const Case cases[] = {
        {7, 2, {{1.5, "1"}, {1.7, "2"}}, true, 2.15, 10},
        {10, 2, {{1.5, "1"}, {2.0, "2"}}, true, 2.45, 10},
        {70, 14, {{1.5, "1"}, {2.0, "2"}, {8.0, "14"}}, false, 8.45, 2},
        {0, 0, {}, true, 1.55, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.silver) + " silver coins");
        freshRun();
        useLanguage(0);
        game::GameControll& gc = startRun();
        huds().rewardCounter = c.silver;
        loseRun();
        EXPECT_EQ(coins(), kStartCoins + c.grant) << "granted with onLoose";
        EXPECT_EQ(text(huds().rewardResultSilverHintLabel), std::to_string(c.silver));
        EXPECT_EQ(text(huds().objectivesLabel), hud::inGameText("yourReward"));
        EXPECT_TRUE(shown(huds().rewardResultHint));
        EXPECT_FALSE(shown(huds().rewardHintWindow));
        const Watch w = watch(c.closing + 0.5);
        EXPECT_EQ(gc.endlessRewardsReported, std::vector<int>{c.silver}) << "the whole run's coins are reported";
        Labels got = w.labels;
        if (!c.everyChange && got.size() > 3) got.erase(got.begin() + 2, got.end() - 1);
        ASSERT_EQ(got.size(), c.labels.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].first, c.labels[k].first, 0.02) << "change " << k;
            EXPECT_EQ(got[k].second, c.labels[k].second);
        }
        if (c.silver % 5 == 0 && c.silver > 0) {
            EXPECT_TRUE(w.punchedAtLastChange) << "no rounding step: a punch";
        }
        EXPECT_NEAR(w.closing, c.closing, 0.02);
        EXPECT_EQ(w.voice, voiceLine(c.voice));
        EXPECT_EQ(text(huds().rewardResultSilverHintLabel), "0");
        EXPECT_EQ(huds().rewardResultSilverHintImage->transform().localScale().x, 0.0f);
        EXPECT_EQ(coins(), kStartCoins + c.grant) << "the count only shows the grant";
    }
}

// The double pays the grant once more, and its count on the label starts once the count-up
// is over, one coin every 0.25 s.
TEST_F(EndlessReward, TheDoublePaysTheGrantAgainAndCountsItAfterTheCountUp) {
    struct Case {
        const char* name;
        int silver;
        const char* askAt;   // the label when the double is asked for
        bool rewardAtOnce;   // the network reports the reward as soon as it is asked
        int grant;
        std::vector<std::string> doubling;  // the label's values after the reward
    };
    const Case cases[] = {
        {"after a count ending at 3", 15, "3", false, 3, {"4", "5", "6"}},
        {"asked at 1 of 2", 7, "1", false, 2, {"3", "4"}},
        {"rewarded at 1 of 14", 70, "1", true, 14, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        startRun();
        huds().rewardCounter = c.silver;
        services::AdMediation::setNextVideo(Next::Rewarded);
        loseRun();
        const std::string askAt = c.askAt;
        ASSERT_TRUE(runUntil([&] { return goldLabel() == askAt; }, 12.0));
        if (askAt == std::to_string(c.grant)) runFor(0.6);  // the count-up has ended
        tapWidget("DoubleButton");
        EXPECT_TRUE(shown(huds().claimOptions));
        EXPECT_FALSE(shown(huds().claimDoubleOptions));
        if (c.rewardAtOnce) services::AdMediation::reportRewarded({});
        ASSERT_TRUE(runUntil([&] { return coins() == kStartCoins + 2 * c.grant; }, 4.0)) << "paid the grant again";
        const double reward = engine::Time::time();
        std::vector<std::pair<double, std::string>> changes;
        std::string label = goldLabel();
        bool stepsOfOne = true;
        for (int frame = 0; frame < 20 * 60 && goldLabel() != std::to_string(2 * c.grant); ++frame) {
            step(1);
            if (goldLabel() == label) continue;
            stepsOfOne = stepsOfOne && std::stoi(goldLabel()) == std::stoi(label) + 1;
            label = goldLabel();
            changes.emplace_back(engine::Time::time() - reward, label);
        }
        EXPECT_EQ(goldLabel(), std::to_string(2 * c.grant)) << "twice the grant";
        EXPECT_TRUE(stepsOfOne) << "one chain writes the label at a time";
        for (std::size_t k = 0; k < c.doubling.size() && k < changes.size(); ++k) {
            EXPECT_EQ(changes[k].second, c.doubling[k]);
            EXPECT_NEAR(changes[k].first, 0.25 * static_cast<double>(k + 1), 0.02);
        }
        runFor(1.0);
        EXPECT_EQ(coins(), kStartCoins + 2 * c.grant);
        EXPECT_EQ(goldLabel(), std::to_string(2 * c.grant));
    }
}

TEST_F(EndlessReward, AFailedClosedOrMissingVideoPaysNothingAndLeavesTheClaim) {
    struct Case {
        const char* name;
        Next next;
        bool online;
    };
    for (const Case& c : {Case{"failed", Next::Failed, true}, Case{"closed", Next::Closed, true},
                          Case{"offline", Next::Rewarded, false}}) {
        SCOPED_TRACE(c.name);
        freshRun();
        useLanguage(0);
        startRun();
        huds().rewardCounter = 10;
        loseRun();
        runFor(2.0);
        services::InternetClass::setCachedState(c.online);
        services::AdMediation::setNextVideo(c.next);
        tapWidget("DoubleButton");
        runFor(3.5);
        EXPECT_EQ(coins(), kStartCoins + 2);
        EXPECT_EQ(goldLabel(), "2");
        EXPECT_TRUE(shown(huds().claimOptions));
        EXPECT_FALSE(shown(huds().claimDoubleOptions));
        EXPECT_TRUE(shown(huds().pauseWindow)) << "the reward window stays";
        EXPECT_FALSE(shown(huds().moreMovesWindow));
        EXPECT_TRUE(services::AdMediation::state().videoListeners.empty());
        services::InternetClass::setCachedState(true);
    }
}

// A voice set without the closing line plays nothing and says so once; the buy-item sound
// the scene's animations may ask for plays.
TEST_F(EndlessReward, AShortVoiceSetPlaysNoClosingVoiceAndSaysSo) {
    startRun();
    sounds().humanSounds = {"voice0", "voice1", "voice2"};
    loseRun();
    const std::size_t before = sounds().playedClips.size();
    runFor(2.0);
    for (std::size_t k = before; k < sounds().playedClips.size(); ++k) {
        EXPECT_NE(sounds().playedClips[k].rfind("voice", 0), 0u) << sounds().playedClips[k];
    }
    EXPECT_EQ(log_.count("the voice set has no line 14"), 1);
    huds().playSoundCoins();
    EXPECT_EQ(played("buyItem"), 1);
}

// The exit button of a running endless run's pause window: the run ends as lost and the
// reward window opens 1.15 s after the tap, without a continue offer; claim leaves.
TEST_F(EndlessReward, TheExitEndsTheRunInTheRewardWindowAndClaimLeaves) {
    startRun();
    huds().rewardCounter = 6;
    tapWidget(huds().pauseButton);
    runFor(0.3);
    tapWidget(huds().exitButon);
    const double tap = engine::Time::time();
    bool offered = false;
    double opened = -1;
    while (engine::Time::time() - tap < 3.5) {
        step(1);
        offered = offered || shown(huds().moreMovesWindow);
        if (opened < 0 && huds().paused) opened = engine::Time::time() - tap;
    }
    EXPECT_NEAR(opened, 1.15, 0.04);
    EXPECT_FALSE(offered) << "no continue offer";
    EXPECT_EQ(text(huds().titleText), hud::inGameText("defeat"));
    EXPECT_EQ(text(huds().messageText), hud::inGameText("keepEndless"));
    EXPECT_TRUE(shown(huds().claimDoubleOptions));
    for (const auto* hidden : {&huds().exitButon, &huds().repeatButon, &huds().unpauseButon, &huds().closeButon}) {
        EXPECT_FALSE(shown(*hidden));
    }
    EXPECT_EQ(goldLabel(), "2");
    EXPECT_EQ(coins(), kStartCoins + 2);
    tapWidget("ClaimButton");
    step(3);
    EXPECT_EQ(activeScene(), "IntroGame");
    EXPECT_EQ(coins(), kStartCoins + 2);
}

}  // namespace
