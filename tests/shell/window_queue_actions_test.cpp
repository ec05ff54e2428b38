// What the pop-up queue does for each tag, seen through the recording stand-ins of the
// windows, the preferences and the queue's rows.
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/prefs.h"
#include "engine/input/touch_input.h"
#include "engine/ui/rect_transform.h"
#include "map/move_on_path.h"
#include "map/show_event.h"
#include "rewards/claim_coins.h"
#include "rewards/daily_reward_controller.h"
#include "rewards/map_gifts.h"
#include "services/internet_class.h"
#include "services/rate_dialog.h"
#include "store/close_window_sale.h"
#include "store/life_show_get.h"
#include "store/sell_item_iap_promo.h"
#include "store/set_promos.h"
#include "store/show_new_store.h"
#include "store/show_win_offer.h"
#include "support/lives_pause.h"
#include "window_stack_fixture.h"

namespace {

using shell_test::WindowStack;
using Calls = std::vector<std::string>;
namespace keys = save::keys;

class WindowQueueActions : public WindowStack {
public:
    Calls storeCalls() {
        // The list is grouped by component: everything from SetPromos comes first, then everything
        // from SellItemIAP_Promo. It keeps the order within each component but says nothing about
        // the order between the two.
        Calls calls = manager().newStore->getComponent<store::SetPromos>()->calls();
        const auto* prices = manager().newStore->getComponent<store::SellItemIAP_Promo>();
        calls.insert(calls.end(), prices->calls().begin(), prices->calls().end());
        return calls;
    }
    map::MoveOnPath& portrait() { return *manager().portrait->getComponent<map::MoveOnPath>(); }
    // A player's tap on the middle of the window's close button.
    void tapClose(const std::string& tag) {
        engine::GameObject* close = engine().scenes().activeScene()->findNamed(tag + "Close");
        // A fatal assertion leaves only this helper, not the calling test, so the caller goes on
        // without a tap having been made. It also needs the function to return void.
        ASSERT_NE(close, nullptr) << tag;
        const engine::Vec2 at = engine::rectTransformOf(*close).screenRect().center();
        // Press and release each get a step of their own, so the input code sees them in different
        // frames.
        engine::TouchInput::source().pointerDown(at);
        step(1);
        engine::TouchInput::source().pointerUp(at);
        step(1);
    }
    void pressBack() {
        engine::TouchInput::source().pressBackKey();
        step(2);
    }
};

TEST_F(WindowQueueActions, FirstWinRowsAreConsumedWithoutAWindowWhileBackflvlIsZero) {
    for (const char* tag : {"LevelWindow", "RateUs", "Store"}) {
        SCOPED_TRACE(tag);
        // The two strings of a row are its level list and its date range, where "0" sets no
        // condition, and the last number is its availability.
        useRows({{tag, 1, 1, "0", "0", 1}, {"Deeplink", 4, 3, "0", "0", 1}});
        // Level 7 is one at which the store promotes pack 1, so the empty store calls below must
        // come from backflvl being 0.
        setHighestLevel(7);
        keys::backflvl.set(0);
        loadAndStart();
        // Longer than the three seconds the level window waits before it opens, so a late window
        // would be caught too.
        runFor(4.0);
        EXPECT_EQ(available(tag), 0);
        // The queue waits: the next due row is not taken.
        EXPECT_EQ(available("Deeplink"), 1);
        EXPECT_TRUE(portrait().levelWindowsShown().empty());
        EXPECT_FALSE(windowShown("RateUs"));
        EXPECT_TRUE(callsOf<store::ShowNewStore>("Store").empty());
        EXPECT_TRUE(storeCalls().empty());
        EXPECT_EQ(services::RateDialog::asks(), 0);
        restartEngine();
    }
}

TEST_F(WindowQueueActions, TheRateUsRowAsksTheDialogAndClearsBackflvl) {
    for (const bool rated : {false, true}) {
        SCOPED_TRACE(rated ? "rated" : "not rated");
        useRows({{"RateUs", 3, 4, "0", "0", 1}});
        keys::backflvl.set(1);
        services::RateDialog::setRated(rated);
        loadAndStart();
        // Exactly one ask is expected in both passes, so the count must not carry over from the
        // first.
        EXPECT_EQ(services::RateDialog::asks(), 1);
        EXPECT_EQ(keys::backflvl.get(), 0);
        // A player who has already rated is spared only the window; the ask, the cleared backflvl
        // and the consumed row are the same.
        EXPECT_EQ(windowShown("RateUs"), !rated);
        EXPECT_EQ(available("RateUs"), 0);
        restartEngine();
    }
}

TEST_F(WindowQueueActions, TheStorePromotesThePackOfTheHighestLevel) {
    struct Case {
        int highest;
        int pack;
    };
    // Packs do not rise with the level: 62 gives pack 2 while 48 gives pack 3. They belong to
    // particular levels, not to ranges, and 30 has none.
    for (const Case c : {Case{7, 1}, Case{14, 1}, Case{21, 2}, Case{62, 2}, Case{48, 3}, Case{109, 4}, Case{160, 4},
                         Case{30, 0}}) {
        SCOPED_TRACE(c.highest);
        useRows({{"Store", 3, 5, "0", "0", 1}});
        setHighestLevel(c.highest);
        keys::backflvl.set(1);
        loadAndStart();
        // The store window opens whether or not the level has a pack; only the promotion depends
        // on it.
        EXPECT_EQ(callsOf<store::ShowNewStore>("Store"), Calls{"ShowNewStore.ShowWindow"});
        EXPECT_TRUE(windowShown("Store"));
        EXPECT_EQ(keys::backflvl.get(), 0);
        // newStore, whose components record the promotion, is not the window that was just shown,
        // and it stays inactive.
        EXPECT_FALSE(manager().newStore->activeSelf());
        if (c.pack > 0) {
            EXPECT_EQ(keys::promo.get(), 1);
            // Each pack has a numbered key that holds the pack's own number, so pack 3 is stored
            // as 3.
            EXPECT_EQ(keys::promoNumber.get(c.pack), c.pack);
            EXPECT_EQ(storeCalls(), (Calls{"SetPromos.setPromos", "SetPromos.saveTimePromo(" + std::to_string(c.pack) + ")"}));
        } else {
            EXPECT_FALSE(keys::promo.exists());
            // With pack 0 nothing may be written, not even a key numbered 0.
            EXPECT_FALSE(engine::prefs().hasKey("promo0"));
            EXPECT_TRUE(storeCalls().empty());
        }
        restartEngine();
        // The restart keeps the preferences and the saved levels. Without this, the promo key of
        // an earlier pack would still exist in the last case, which expects none.
        engine::prefs().deleteAll();
        save_test::exec(save::SaveFile::savedPath(save::SaveFileId::Main), "DELETE FROM Level;");
    }
}

TEST_F(WindowQueueActions, TheAfterWinOfferComesOncePerNewHighestLevel) {
    useRows({{"WindowOffer", 3, 2, "0", "0", 1}, {"StarBottle", 3, 3, "0", "0", 1}});
    setHighestLevel(8);
    // One below the highest level, so level 8 counts as new; taking the offer then moves this key
    // up to 8.
    keys::PromoController.set(7);
    keys::backflvl.set(1);
    loadAndStart();
    EXPECT_EQ(keys::PromoController.get(), 8);
    EXPECT_EQ(keys::promo.get(), 1);
    EXPECT_EQ(keys::promo1.get(), 1);
    EXPECT_EQ(keys::backflvl.get(), 0);
    EXPECT_EQ(storeCalls(), (Calls{"SetPromos.setPromos", "SetPromos.saveTimePromo(1)", "SellItemIAP_Promo.setValuesOffer"}));
    EXPECT_EQ(callsOf<store::ShowWinOffer>("WindowOffer"), Calls{"ShowWinOffer.showWindow"});
    EXPECT_TRUE(windowShown("WindowOffer"));
    // The offer's window is open, so the row behind it has to wait.
    EXPECT_FALSE(windowShown("StarBottle"));

    // Back on the map at the same highest level: consumed, nothing shown, the queue waits.
    restartEngine();
    // The first start consumed the row, so it is made due again. What then stops the offer is the
    // saved state and not a missing row. The highest level and PromoController are still 8 from
    // the first start.
    save_test::exec(queueFile(), "UPDATE WindowStack SET Available = 1 WHERE Tag = 'WindowOffer';");
    loadAndStart();
    EXPECT_TRUE(callsOf<store::ShowWinOffer>("WindowOffer").empty());
    EXPECT_EQ(available("WindowOffer"), 0);
    EXPECT_FALSE(windowShown("StarBottle"));
    EXPECT_EQ(available("StarBottle"), 1);
}

TEST_F(WindowQueueActions, OfflineTheOfferIsGrantedAndTheNextWindowShownAtOnce) {
    useRows({{"WindowOffer", 3, 2, "0", "0", 1}, {"StarBottle", 3, 3, "0", "0", 1}});
    setHighestLevel(8);
    // Offline the promotion is still recorded but its window is skipped. The queue then moves
    // straight on to StarBottle, where a consumed row would otherwise make it wait.
    services::InternetClass::setCachedState(false);
    loadAndStart();
    EXPECT_EQ(keys::PromoController.get(), 8);
    EXPECT_EQ(keys::promo1.get(), 1);
    EXPECT_TRUE(callsOf<store::ShowWinOffer>("WindowOffer").empty());
    EXPECT_FALSE(windowShown("WindowOffer"));
    EXPECT_TRUE(windowShown("StarBottle"));
    EXPECT_EQ(available("WindowOffer"), 0);
    EXPECT_EQ(available("StarBottle"), 0);
    EXPECT_EQ(keys::mPriority.get(), 3);
    // The cached state belongs to the class, so later tests would otherwise start offline.
    services::InternetClass::setCachedState(true);
}

TEST_F(WindowQueueActions, RowsThatShowNothingAreConsumedAndTheQueueWaits) {
    struct Case {
        const char* tag;
        const char* setting;
        int value;
    };
    for (const Case c : {Case{"LifeWindow", "Lifes", 2}, Case{"Endless", "", 0}, Case{"Roulette", "", 0},
                         Case{"Get_giftlvl", "WinStars", 1}, Case{"SomeOtherTag", "", 0}}) {
        SCOPED_TRACE(c.tag);
        const std::vector<Row> rows = {{c.tag, 1, 1, "0", "0", 1}, {"Deeplink", 4, 3, "0", "0", 1}};
        useRows(rows);
        if (*c.setting != '\0') engine::prefs().setInt(c.setting, c.value);
        // The lives read-out unmarks the lives window itself while lives are left: the rows
        // are put back after the map's start, and the queue asked as another component would.
        loadHeld();
        useRows(rows);
        // Asks the queue once by hand, so exactly one row can be taken and Deeplink must still be
        // due afterwards.
        manager().getWindowToShow();
        EXPECT_EQ(available(c.tag), 0);
        EXPECT_EQ(available("Deeplink"), 1);
        EXPECT_TRUE(callsOf<store::LifeShowGet>("LifeWindow").empty());
        EXPECT_TRUE(callsOf<rewards::MapGifts>("Get_giftlvl").empty());
        // mPriority takes the first number of the row that was taken, here 1, even though no
        // window came of it.
        EXPECT_EQ(keys::mPriority.get(), 1);
        restartEngine();
        // Removes the lives and stars of this case, which would otherwise still be set for the
        // next tag.
        engine::prefs().deleteAll();
    }
}

TEST_F(WindowQueueActions, EveryWindowTagOpensItsStandIn) {
    struct Case {
        const char* tag;
        // Each case reads the calls of a different component type. The generic lambdas have a
        // dependent parameter, which is why callsOf is written with the template keyword.
        // StarBottle has no recorded call, so for it only the shown window counts.
        std::function<Calls(WindowQueueActions&)> calls;
        Calls expected;
    };
    const Case cases[] = {
        {"SeasonSale", [](auto& t) { return t.template callsOf<store::CloseWindowSale>("SeasonSale"); },
         {"CloseWindowSale.ShowWindow"}},
        {"StarBottle", [](auto&) { return Calls{}; }, {}},
        {"SE_win", [](auto& t) { return t.template callsOf<map::ShowEvent>("SE_win"); }, {"ShowEvent.ShowSpecialEventWindow"}},
        {"SE_win2", [](auto& t) { return t.template callsOf<map::ShowEvent>("SE_win2"); },
         {"ShowEvent.ShowSpecialEventWindow2"}},
        {"LifeWindow", [](auto& t) { return t.template callsOf<store::LifeShowGet>("LifeWindow"); }, {"LifeShowGet.ShowWindow"}},
        {"Deeplink", [](auto& t) { return t.template callsOf<rewards::ClaimCoins>("Deeplink"); }, {"ClaimCoins.ShowWindow"}},
        {"Daily_reward7", [](auto& t) { return t.template callsOf<rewards::DailyRewardController>("Daily_reward7"); },
         {"DailyRewardController.ShowDailyWindow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        useRows({{c.tag, 1, 1, "0", "0", 1}});
        keys::FirstTime.set(1);
        // The lives window opens only when no lives are left; the other tags are run with the same
        // setting.
        keys::Lifes.set(0);
        testing_support::storeLivesPauseNow();  // the lives clock adds none back
        loadAndStart();
        runFor(0.5);
        EXPECT_EQ(c.calls(*this), c.expected);
        EXPECT_TRUE(windowShown(c.tag));
        EXPECT_EQ(available(c.tag), 0);
        restartEngine();
    }
    // Deeplink is not the last case, so this relies on the log being kept across the restarts in
    // the loop.
    EXPECT_TRUE(log_.contains("Window name Deeplink"));
}

TEST_F(WindowQueueActions, TheLevelWindowFollowsAFirstWinEarlyInTheGameThreeSecondsLater) {
    useRows({{"LevelWindow", 1, 1, "0", "0", 1}});
    setHighestLevel(2);
    keys::backflvl.set(1);
    loadAndStart();
    // Nothing may have happened yet: backflvl is cleared when the window opens, not when the wait
    // begins.
    runFor(2.8);  // 3.0 s after the map start
    EXPECT_TRUE(portrait().levelWindowsShown().empty());
    EXPECT_EQ(keys::backflvl.get(), 1);
    runFor(0.2);
    // The window is for the level after the highest one, 2 + 1 = 3.
    EXPECT_EQ(portrait().levelWindowsShown(), std::vector<int>{3});
    EXPECT_TRUE(log_.contains("level window of level 3"));
    EXPECT_EQ(keys::backflvl.get(), 0);
    EXPECT_EQ(available("LevelWindow"), 0);
}

TEST_F(WindowQueueActions, PastLevelFiveAFirstWinOpensNoLevelWindow) {
    useRows({{"LevelWindow", 1, 1, "0", "0", 1}});
    setHighestLevel(6);
    keys::backflvl.set(1);
    loadAndStart();
    runFor(4.0);
    EXPECT_TRUE(portrait().levelWindowsShown().empty());
    // Unlike the early levels, backflvl is left at 1 here, although the row is consumed all the
    // same.
    EXPECT_EQ(keys::backflvl.get(), 1);
    EXPECT_EQ(available("LevelWindow"), 0);
}

TEST_F(WindowQueueActions, ATagWithoutItsObjectIsLoggedAndTheNextRowShown) {
    // Set before the map is loaded, so that the start already runs without an object for this tag.
    untagged = {"Daily_reward7"};
    useRows({{"Daily_reward7", 2, 1, "0", "0", 1}, {"Deeplink", 4, 3, "0", "0", 1}});
    loadAndStart();
    EXPECT_EQ(manager().windowForTag("Daily_reward7"), nullptr);
    EXPECT_TRUE(log_.contains("the map has no daily reward window for \"Daily_reward7\""));
    EXPECT_EQ(available("Daily_reward7"), 0);
    // A missing object does not make the queue wait: the next due row is shown in the same start.
    EXPECT_EQ(callsOf<rewards::ClaimCoins>("Deeplink"), Calls{"ClaimCoins.ShowWindow"});
    EXPECT_EQ(available("Deeplink"), 0);
    // Deeplink's first number has replaced the 2 of the row that could not be shown.
    EXPECT_EQ(keys::mPriority.get(), 4);
}

TEST_F(WindowQueueActions, AQueuedWindowsCloseButtonTakesTheNextAndTheBackKeyDoesNot) {
    // The lives row starts out unavailable; having no lives left is what makes it due during the
    // map's start. The first number orders the rows, so LifeWindow (1) comes before Daily_reward7
    // (2) and Deeplink (4).
    useRows({{"LifeWindow", 1, 2, "0", "0", 0}, {"Daily_reward7", 2, 1, "0", "0", 1}, {"Deeplink", 4, 3, "0", "0", 1}});
    keys::FirstTime.set(1);
    keys::Lifes.set(0);
    testing_support::storeLivesPauseNow();  // the lives clock adds none back
    loadAndStart();
    runFor(1.0);
    // Fatal, because the tap and the checks after it mean nothing unless this window is open.
    ASSERT_TRUE(windowShown("LifeWindow"));
    tapClose("LifeWindow");
    runFor(1.0);
    EXPECT_FALSE(windowShown("LifeWindow"));
    EXPECT_TRUE(windowShown("Daily_reward7"));
    pressBack();
    runFor(1.0);
    EXPECT_FALSE(windowShown("Daily_reward7"));
    EXPECT_FALSE(windowShown("Deeplink"));
    // The back key closed the window without asking the queue for more, so this row stays due.
    EXPECT_EQ(available("Deeplink"), 1);
}

}  // namespace
