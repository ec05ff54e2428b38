/*
 * Drives the pre-level booster panel through its toggles, its store and the play step, and checks
 * what the player sees against what the prefs hold. Tests set stocks, coins and flags first, then
 * open the panel, then press and compare. Arming lowers the shown count at once, but the stored
 * stock drops only when spendArmedPreLevelBoosters runs. Timed items depend on the wall clock,
 * which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booster_panel_fixture.h"
#include "engine/core/wall_clock.h"
#include "powerups/items_by_time.h"
#include "powerups/pre_level_boosters.h"
#include "text/system_language.h"

namespace {

using booster_tests::BoosterPanelTest;
using powerups::ItemsByTime;
using powerups::PreLevelBooster;

// What a player does on the panel, in order.
enum class Act {
    // The result depends on the state: a press arms a booster that has stock or a running item,
    // disarms an armed one, and opens the store when there is neither.
    Toggle,         // presses the booster's toggle
    ItemRunsOut,    // the wall clock passes the end of the booster's timed item
    Play,           // the play button spends the armed boosters
    BuyOne,         // in the open store: one unit
    BuyThree,       //                    three units
};

// One row of the scenario table: the starting prefs, the acts, and the state expected after the
// last act. The fields ending in an underscore are the expected values; stock_ is the stored pref,
// while count_ is the label on the panel.
struct PanelCase {
    const char* name;
    PreLevelBooster booster;
    int stock;
    int itemSeconds;  // 0: no timed item
    int coins;
    std::vector<Act> acts;
    // Afterwards:
    int stock_;
    int flag_;
    std::string count_;
    bool tick_;
    bool storeShown_;
    int coins_;
};

TEST_F(BoosterPanelTest, TogglesStoreAndPlay) {
    using B = PreLevelBooster;
    // In the last row the first toggle finds no stock and opens the store. Three units cost 70 of
    // the 100 coins, leaving 30. The second toggle arms, so the label falls from 3 to 2, and play
    // brings the stock to 2 as well. When an item runs out before play, the flag is cleared but
    // the tick stays on.
    const std::vector<PanelCase> cases = {
        {"no stock and no item: the store opens, nothing is armed", B::Arrows, 0, 0, 0, {Act::Toggle},
         0, 0, "0", false, true, 0},
        {"armed and played: one unit spent, the flag stays for the level start", B::Shield, 2, 0, 0,
         {Act::Toggle, Act::Play}, 1, 1, "1", true, false, 0},
        {"armed then disarmed: count and flag as they were", B::Moves, 2, 0, 0, {Act::Toggle, Act::Toggle},
         2, 0, "2", false, false, 0},
        {"no stock but the item runs: armed, and play spends nothing", B::Arrows, 0, 600, 0,
         {Act::Toggle, Act::Play}, 0, 1, "0", true, false, 0},
        {"the item runs out before play: disarmed, the stock stays at 0", B::Shield, 0, 600, 0,
         {Act::Toggle, Act::ItemRunsOut, Act::Play}, 0, 0, "0", true, false, 0},
        {"a disarm after the item ran out gives nothing back it did not take", B::Arrows, 0, 600, 0,
         {Act::Toggle, Act::ItemRunsOut, Act::Toggle}, 0, 0, "0", false, false, 0},
        {"one for 30 coins", B::Moves, 0, 0, 45, {Act::Toggle, Act::BuyOne}, 1, 0, "1", false, false, 15},
        {"three for 70 coins", B::Shield, 0, 0, 70, {Act::Toggle, Act::BuyThree}, 3, 0, "3", false, false, 0},
        {"29 coins buy nothing", B::Arrows, 0, 0, 29, {Act::Toggle, Act::BuyOne}, 0, 0, "0", false, true, 29},
        {"bought, armed and played", B::Arrows, 0, 0, 100, {Act::Toggle, Act::BuyThree, Act::Toggle, Act::Play},
         2, 1, "2", true, false, 30},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Prefs outlive a panel, so each row starts from an empty store and cannot inherit the
        // stock, coins or timed item of the row before.
        engine::prefs().deleteAll();
        const auto& info = powerups::preLevelBooster(c.booster);
        setPref(info.stockKey, c.stock);
        setPref("coins", c.coins);
        // The item is registered under the stock's own key, which is how a running item is tied to
        // its booster.
        if (c.itemSeconds > 0) {
            ItemsByTime::registerTimeForItem(info.stockKey, c.itemSeconds);
            booster_tests::clockForward(1);
        }
        booster_tests::BoosterPanel w = openPanel();
        for (Act act : c.acts) {
            switch (act) {
                case Act::Toggle: w.toggle(c.booster).press(); break;
                // The clock already moved one second at registration, so with 600 s this reaches
                // 601 s and the item is surely over.
                case Act::ItemRunsOut: booster_tests::clockForward(c.itemSeconds); break;
                case Act::Play: powerups::spendArmedPreLevelBoosters(); break;
                case Act::BuyOne: w.seller->compra(1); break;
                // The argument picks the offer, not the quantity: 1 is the single unit for 30
                // coins and 2 is the pack of three for 70.
                case Act::BuyThree: w.seller->compra(2); break;
            }
        }
        EXPECT_EQ(pref(info.stockKey), c.stock_);
        // Only the value 1 means armed; whatever else the pref holds is folded to 0 before
        // comparing.
        EXPECT_EQ(pref(info.flagKey) == 1 ? 1 : 0, c.flag_);
        EXPECT_EQ(w.count(c.booster).text(), c.count_);
        // The panel's own number and its label must agree.
        EXPECT_EQ(w.panel->shownNumber(c.booster), std::stoi(c.count_));
        EXPECT_EQ(w.tick(c.booster).activeSelf(), c.tick_);
        EXPECT_EQ(w.store->activeSelf(), c.storeShown_);
        EXPECT_EQ(pref("coins"), c.coins_);
        // The window is removed and a frame passes before the next row opens its own panel.
        engine::GameObject::destroy(engine::GameObject::find("LevelWindow"));
        step(1);
    }
}

TEST_F(BoosterPanelTest, TheStoreOpensForItsBoosterWithPricesAndTexts) {
    // With no units left, pressing the moves toggle leads to the store instead of arming.
    setPref("NumberBombsPowers", 0);
    booster_tests::BoosterPanel w = openPanel();
    w.panel->ActivarPowerBomb();
    ASSERT_TRUE(w.store->activeSelf());
    EXPECT_EQ(w.seller->power, 2);
    EXPECT_EQ(w.seller->cost1, 30);
    EXPECT_EQ(w.seller->cost2, 70);
    EXPECT_EQ(w.panel->costPower->text(), "30");
    EXPECT_EQ(w.panel->costPower2->text(), "70");
    EXPECT_EQ(w.panel->itemPower->sprite(), w.panel->bombSpriteMoves);
    EXPECT_EQ(w.panel->tittle->text(), *db().getInGameText("r_moves"));
    EXPECT_EQ(w.panel->descripcion->text(), *db().getInGameText("c_moves"));
    // The store is still open here, so this checks that it switches booster in place, with number,
    // picture and title all following.
    w.panel->ComprarArrow();
    EXPECT_EQ(w.seller->power, 1);
    EXPECT_EQ(w.panel->itemPower->sprite(), w.panel->arrowSpritePowers);
    EXPECT_EQ(w.panel->tittle->text(), "Balloons and Arrows");
}

TEST_F(BoosterPanelTest, APurchaseIsOneFrameOfCoinsAndStockAndIsReported) {
    // The purchase is expected to be reported with both of these prefs at 1.
    setPref("PolicyShown", 1);
    setPref("allowAnalyticsCollection", 1);
    setPref("coins", 100);
    setPref("NumberBoxesPowers", 1);
    booster_tests::BoosterPanel w = openPanel();
    w.panel->ComprarCaja();
    // Offer 2 takes 70 of the 100 coins and adds three units to the one in stock, giving 30 and 4.
    w.seller->compra(2);
    // Both changed before the frame's end, so the frame's commit holds both.
    EXPECT_EQ(pref("coins"), 30);
    EXPECT_EQ(pref("NumberBoxesPowers"), 4);
    EXPECT_FALSE(w.store->activeSelf());
    EXPECT_EQ(w.count(PreLevelBooster::Shield).text(), "4");
    // The size is asserted, not just expected, because the next lines read element 0.
    ASSERT_EQ(controller().extraBoostersReported.size(), 1u);
    EXPECT_EQ(controller().extraBoostersReported[0].name, "FIREWORK_X3");
    EXPECT_EQ(controller().extraBoostersReported[0].cost, 70);
    // The frame has to end before the restart, as its commit is what stores the purchase; the
    // values read afterwards come from the saved prefs.
    step(1);
    restartEngine();
    EXPECT_EQ(pref("coins"), 30);
    EXPECT_EQ(pref("NumberBoxesPowers"), 4);
}

TEST_F(BoosterPanelTest, TheCountShowsWhatIsLeftAfterThePlayAndTheBoughtUnits) {
    setPref("coins", 30);
    setPref("NumberArrowPowers", 2);
    booster_tests::BoosterPanel w = openPanel();
    w.panel->ActivarPowerArrow();  // armed: 1 left after the level
    w.panel->ComprarArrow();
    w.seller->compra(1);
    // The stock goes from 2 to 3, since arming took nothing from it. The label shows 2, one less,
    // for the unit still armed.
    EXPECT_EQ(pref("NumberArrowPowers"), 3);
    EXPECT_EQ(w.count(PreLevelBooster::Arrows).text(), "2");
    // This second press disarms, so the label rises to the full stock of 3.
    w.panel->ActivarPowerArrow();
    EXPECT_EQ(w.count(PreLevelBooster::Arrows).text(), "3");
}

TEST_F(BoosterPanelTest, RefreshShowsCountDownsOrBuyButtonsAndTheCaptions) {
    // The override must be in place before the panel opens, because the captions are checked
    // straight after opening. It lasts until the end of the test.
    text::SystemLanguage::ScopedOverride device("es_ES.UTF-8");
    setPref("NumberArrowPowers", 4);
    setPref("NumberBoxesPowers", 1);
    ItemsByTime::registerTimeForItem("NumberBoxesPowers", 125);
    booster_tests::clockForward(1);
    booster_tests::BoosterPanel w = openPanel(false);  // a panel without the moves booster
    EXPECT_EQ(w.panel->textBuy1->text(), "Comprar 1");
    EXPECT_EQ(w.panel->textBuy2->text(), "Comprar 3");
    EXPECT_TRUE(w.buy(PreLevelBooster::Arrows).activeSelf());
    EXPECT_FALSE(w.timer(PreLevelBooster::Arrows).activeSelf());
    EXPECT_EQ(w.count(PreLevelBooster::Arrows).text(), "4");
    // A running item replaces the buy button with the countdown, while Arrows, which has none,
    // keeps its button.
    EXPECT_FALSE(w.buy(PreLevelBooster::Shield).activeSelf());
    ASSERT_TRUE(w.timer(PreLevelBooster::Shield).activeSelf());
    auto* clock = w.timer(PreLevelBooster::Shield).getComponent<powerups::TimerPowerUp>();
    EXPECT_EQ(clock->namePU, "NumberBoxesPowers");
    // The label reads 123 seconds, from the 125 registered and after the clock was moved forward.
    EXPECT_EQ(clock->counter->text(), "02:03");
    EXPECT_EQ(w.count(PreLevelBooster::Shield).text(), "1");
    // The moves toggle is absent: the others still arm and disarm.
    w.panel->ActivarPowerBox();
    EXPECT_EQ(pref("BoxPowerActive"), 1);
    EXPECT_EQ(w.count(PreLevelBooster::Shield).text(), "1") << "free while the item runs";
    w.panel->disablePower();
    EXPECT_EQ(pref("BoxPowerActive"), 0);
    // The free arming took nothing from the count, so disarming must not add a unit: it stays at
    // 1, not 2.
    EXPECT_EQ(w.count(PreLevelBooster::Shield).text(), "1");
    w.panel->loadItems();
    EXPECT_EQ(w.count(PreLevelBooster::Arrows).text(), "4");
}

TEST_F(BoosterPanelTest, TheBoosterTutorialShowsTheMovesArmedAndOneLess) {
    setPref("NumberBombsPowers", 2);
    // With this pref at 1 the moves booster appears armed without a press, and the label shows 2 -
    // 1 = 1.
    setPref("TutorialBoost", 1);
    booster_tests::BoosterPanel w = openPanel();
    EXPECT_EQ(w.count(PreLevelBooster::Moves).text(), "1");
    EXPECT_TRUE(w.tick(PreLevelBooster::Moves).activeSelf());
    // Loading again must not subtract the tutorial's unit a second time.
    w.panel->loadItems();
    EXPECT_EQ(w.count(PreLevelBooster::Moves).text(), "1");
}

TEST_F(BoosterPanelTest, DisablePowerDisarmsEveryArmedBoosterAndGivesItsCountBack) {
    setPref("NumberArrowPowers", 1);
    setPref("NumberBombsPowers", 3);
    setPref("NumberBoxesPowers", 2);
    booster_tests::BoosterPanel w = openPanel();
    w.panel->ActivarPowerArrow();
    w.panel->ActivarPowerBox();
    EXPECT_EQ(w.count(PreLevelBooster::Arrows).text(), "0");
    w.panel->disablePower();
    // The test is for "not 1" because the moves booster was never armed here and its flag need not
    // have been written.
    for (const char* flag : {"ArrowPowerActive", "BombPowerActive", "BoxPowerActive"}) EXPECT_NE(pref(flag), 1) << flag;
    EXPECT_EQ(w.count(PreLevelBooster::Arrows).text(), "1");
    // Moves was not armed, so its count must stay at 3 and not grow to 4.
    EXPECT_EQ(w.count(PreLevelBooster::Moves).text(), "3");
    EXPECT_EQ(w.count(PreLevelBooster::Shield).text(), "2");
    EXPECT_FALSE(w.tick(PreLevelBooster::Shield).activeSelf());
    EXPECT_EQ(w.panel->selectedBox, 1);
}

TEST_F(BoosterPanelTest, DamagedStocksAndFlagsCountAsZero) {
    // Arrows has a negative stock and an unarmed flag, to test the display and the toggle. Boxes
    // has a negative stock with the flag at 1, to test the spending.
    setPref("NumberArrowPowers", -4);
    setPref("ArrowPowerActive", -1);
    setPref("NumberBoxesPowers", -2);
    setPref("BoxPowerActive", 1);
    booster_tests::BoosterPanel w = openPanel();
    EXPECT_EQ(w.count(PreLevelBooster::Arrows).text(), "0");
    EXPECT_TRUE(log_.contains("\"NumberArrowPowers\" reads -4, counted as 0"));
    w.panel->ActivarPowerArrow();
    EXPECT_TRUE(w.store->activeSelf()) << "no unit to arm: the store opens";
    powerups::spendArmedPreLevelBoosters();
    EXPECT_EQ(pref("NumberBoxesPowers"), -2) << "nothing is taken from a damaged stock";
    // The flag is cleared even though no unit could be taken, so the booster does not count as
    // armed afterwards.
    EXPECT_EQ(pref("BoxPowerActive"), 0);
}

TEST_F(BoosterPanelTest, StockReadOutShowsTheThreeStocks) {
    setPref("NumberArrowPowers", 3);
    setPref("NumberBoxesPowers", 7);
    boot();
    engine::GameObject& o = engine::GameObject::create("InitialPower");
    auto& readOut = o.addComponent<powerups::GetInitialPower>();
    readOut.Arrows = &booster_tests::label("Arrows", o);
    readOut.Boxes = &booster_tests::label("Boxes", o);
    // The labels are assigned before this frame, because it is during the frame that the component
    // fills them from the prefs.
    step(1);
    EXPECT_EQ(readOut.Arrows->text(), "3");
    EXPECT_EQ(readOut.Boxes->text(), "7");
}

}  // namespace
