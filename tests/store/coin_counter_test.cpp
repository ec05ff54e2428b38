/*
 * Builds GetCoins counters on a new engine for each test and checks what they show against the
 * saved keys. Keys a counter must see at its start are written before makeCounter, which runs one
 * frame. A purchase is imitated by writing the old amount and the new wallet and then calling
 * addCoins, after which countFrames steps the engine and records the values shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "save/first_run.h"
#include "save/pref_keys.h"
#include "store/get_coins.h"
#include "store/set_coins.h"
#include "support/engine_fixture.h"

// The coin counters: the one-time 25 starting coins, the count-up after a purchase and the
// older result counter.
namespace {

using store::GetCoins;
namespace keys = save::keys;

class CoinCounter : public testing_support::EngineTest {
protected:
    // Nothing here assigns the counter's text field, so the counter has to pick up the Text on its
    // own object. The single frame lets it do so before a test reads the text.
    GetCoins& makeCounter() {
        engine::GameObject& object = engine::GameObject::create("Coins");
        object.addComponent<engine::Text>();
        GetCoins& counter = object.addComponent<GetCoins>();
        step();
        return counter;
    }
    static std::string shown(const GetCoins& counter) { return counter.coins->text(); }
    // Each new value the counter shows over that many frames, and in how many frames.
    std::vector<int> countFrames(const GetCoins& counter, int frames, int& r_changedFrames) {
        // Only changes are recorded, while r_changedFrames keeps the 1-based number of the last
        // frame that changed. From 30, frames showing 40, 40, 50 give {40, 50} and 3, so the two
        // sizes agree only if no frame was idle.
        std::vector<int> seen;
        int last = std::stoi(shown(counter));
        r_changedFrames = 0;
        for (int i = 0; i < frames; ++i) {
            step();
            const int value = std::stoi(shown(counter));
            if (value == last) continue;
            seen.push_back(value);
            last = value;
            r_changedFrames = i + 1;
        }
        return seen;
    }
};

TEST_F(CoinCounter, TheFirstCounterGivesTwentyFiveOnceWhateverTheFirstRunWriters) {
    using W = save::FirstRunWriter;
    const std::vector<std::vector<W>> orders = {
        {W::LivesClock, W::LivesReadout, W::ResetTool},
        {W::LivesReadout, W::ResetTool, W::LivesClock},
        {W::ResetTool, W::LivesReadout, W::LivesClock},
    };
    for (const auto& order : orders) {
        // Clearing the preferences makes each order begin as a new player; otherwise the gift mark
        // of the previous order would hold back the 25 coins.
        engine::prefs().deleteAll();
        for (W writer : order) save::FirstRun::apply(writer);
        GetCoins& first = makeCounter();
        EXPECT_EQ(shown(first), "25");
        // The second counter finds FirstCoins at 1 and adds nothing, so the wallet stays at 25
        // instead of reaching 50.
        GetCoins& second = makeCounter();
        EXPECT_EQ(shown(second), "25");
        EXPECT_EQ(keys::coins.get(), 25);
        EXPECT_EQ(keys::FirstCoins.get(), 1);
    }
}

TEST_F(CoinCounter, InstanceIsTheLastCounterAndAbsentOnceItIsGone) {
    // Marks the starting gift as given, so the counters leave the wallet alone.
    keys::FirstCoins.set(1);
    makeCounter();
    GetCoins& last = makeCounter();
    EXPECT_EQ(GetCoins::_instance.get(), &last);
    engine::GameObject::destroy(&last.gameObject());
    step();
    // The first counter still exists here: the instance becomes null and does not fall back to it.
    EXPECT_EQ(GetCoins::_instance.get(), nullptr);
}

TEST_F(CoinCounter, ResetTextShowsTheWallet) {
    keys::FirstCoins.set(1);
    keys::coins.set(70);
    GetCoins& counter = makeCounter();
    // The wallet changes after the counter's start, so the 90 can only come from resetText.
    keys::coins.set(90);
    counter.resetText();
    EXPECT_EQ(shown(counter), "90");
}

TEST_F(CoinCounter, ThePurchaseCountsUpAFrameAStepAndEndsOnTheWallet) {
    struct Case {
        const char* name;
        int before;  // "coinsAux"
        int added;   // the purchase
        int wallet;  // "coins" after it
        std::vector<int> expected;
    };
    // The first case covers 1250 coins in tens, which is 125 values from 40 to 1280. The second
    // goes in fives up to 120 and then shows 123, because the last step is cut to the wallet
    // instead of reaching 125. In the third the old amount is already above the wallet, so the
    // counter goes straight to 300.
    std::vector<int> byTens;
    for (int v = 40; v <= 1280; v += 10) byTens.push_back(v);
    std::vector<int> byFives;
    for (int v = 5; v <= 120; v += 5) byFives.push_back(v);
    byFives.push_back(123);
    const Case cases[] = {
        {"1250 over 30", 30, 1250, 1280, byTens},
        {"123, step 5", 0, 123, 123, byFives},
        {"coinsAux above coins", 500, 1250, 300, {300}},
    };
    for (const Case& c : cases) {
        keys::FirstCoins.set(1);
        keys::coins.set(c.before);
        GetCoins& counter = makeCounter();
        // Written after the counter's start, so addCoins works from these values whatever the
        // start did to the keys.
        keys::coinsAux.set(c.before);
        keys::coins.set(c.wallet);
        counter.addCoins(c.added);
        int frames = 0;
        // Five frames more than needed are run, so a counter that overshoots or keeps changing
        // after the wallet value fails too.
        EXPECT_EQ(countFrames(counter, static_cast<int>(c.expected.size()) + 5, frames), c.expected) << c.name;
        EXPECT_EQ(frames, static_cast<int>(c.expected.size())) << c.name << ": one step a frame";
        EXPECT_TRUE(log_.contains("Prev " + std::to_string(c.before) + " coinsTotal " + std::to_string(c.wallet)))
            << c.name;
    }
}

TEST_F(CoinCounter, TheCountUpTableSetsStepAndPace) {
    struct Case {
        int added;
        int step;
        double wait;
    };
    // The step grows with the amount: 1850 coins take 185 steps of 10, while 2000 take only 100
    // steps of 20. The wait is not fixed by the step, as 260 and 350 both go in fives with
    // different waits.
    const Case cases[] = {{25, 1, 0.05},   {45, 1, 0.001},  {125, 1, 0.0000001}, {260, 5, 0.00000000001},
                          {1850, 10, 0.0}, {2000, 20, 0.0}, {350, 5, 0.0000000000001}};
    for (const Case& c : cases) {
        const store::CoinCountStep pace = store::coinCountStepFor(c.added);
        EXPECT_EQ(pace.step, c.step) << c.added;
        // This compares within a few units in the last place, so a wait of 0.00000000001 is still
        // told apart from 0.0, which a fixed tolerance could let pass.
        EXPECT_DOUBLE_EQ(pace.wait, c.wait) << c.added;
    }
}

TEST_F(CoinCounter, TheOlderResultCounterMovesTheWalletIntoTheOlderTotal) {
    keys::coins.set(40);
    keys::totalcoins.set(100);
    engine::GameObject& object = engine::GameObject::create("Result");
    auto& counter = object.addComponent<store::SetCoins>();
    // The text is set before the frame runs, since the sum of 40 and 100 is made and shown in that
    // one frame. The wallet ends at 0 because the coins are moved, not copied.
    counter.coinsTxt = &object.addComponent<engine::Text>();
    step();
    EXPECT_EQ(counter.coinsTxt->text(), "140");
    EXPECT_EQ(keys::totalcoins.get(), 140);
    EXPECT_EQ(keys::coins.get(), 0);
}

}  // namespace
