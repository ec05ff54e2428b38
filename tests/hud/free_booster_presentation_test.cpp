/*
 * Starts levels with boosters made free or armed beforehand and follows the presentation from the
 * moment its object turns active until it hides again. Each test describes its level through the
 * boosters() chain, waits for the presentation, then compares its icons with the rig's free-use
 * counters and the read-outs. The counters change when the presentation ends, so the order of the
 * checks matters: the same read-out is expected to differ before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booster_fixture.h"
#include "rewards/unlimited_power_up_controller.h"

// The presentation of the boosters free in a level and of the pre-level boosters armed for
// it, at the level's start, on the engine clock.
namespace {

using hud_tests::BoosterHudTest;
using rewards::TypeOfPresent;

class FreeBoosterPresentation : public BoosterHudTest {
protected:
    rewards::UnlimitedPowerUpController& presentation() { return *huds().infinitePowerUps; }
    bool presenting() { return presentation().gameObject().activeSelf(); }
    // The shield armed on the level window: one in stock, its flag on.
    static void armShield(game::GameControll&) {
        engine::prefs().setInt("NumberBoxesPowers", 1);
        engine::prefs().setInt("BoxPowerActive", 1);
    }
};

TEST_F(FreeBoosterPresentation, RowAndColourFreeWithTheShieldArmedShowThreeIconsThenCountTheFreeUses) {
    game::GameControll& gc = play(boosters().withStock({{2, 1}, {5, 0}}).freeFor({2, 5}).also(armShield));
    ASSERT_TRUE(gc.initialBooster3);
    ASSERT_TRUE(runUntil([this] { return presenting(); }, 6.0));
    EXPECT_EQ(presentation().types,
              (std::vector<TypeOfPresent>{TypeOfPresent::Avion, TypeOfPresent::Unicornio, TypeOfPresent::Escudo}));
    ASSERT_EQ(presentation().icons().size(), 3u);
    EXPECT_FALSE(gc.initialBooster3) << "the shield's flag is consumed by its icon";
    EXPECT_EQ(played("heroVoiceEng07"), 1);
    // While the icons are up the read-outs still show the stock alone, 1 and 0. Each gains its
    // free use at the end and becomes 2 and 1.
    EXPECT_EQ(readOut(2), "1");
    EXPECT_EQ(readOut(5), "0");
    runFor(2.4);
    EXPECT_TRUE(presenting()) << "2.5 s in all";
    EXPECT_EQ(readOut(2), "1");
    runFor(0.15);
    EXPECT_FALSE(presenting());
    // The counters are indexed from zero: booster 2 is entry 1 and booster 5 is entry 4.
    EXPECT_EQ(rig().extraInfinitePowCounter[1], 1);
    EXPECT_EQ(rig().extraInfinitePowCounter[4], 1);
    EXPECT_EQ(rig().extraInfinitePowCounter[0], 0);
    EXPECT_EQ(readOut(2), "2");
    EXPECT_EQ(readOut(5), "1");
}

TEST_F(FreeBoosterPresentation, TheNewestIntroductionLevelShowsItsBoosterAndCountsNothing) {
    play(boosters().at(13, 13));
    ASSERT_TRUE(runUntil([this] { return presenting(); }, 6.0));
    EXPECT_EQ(presentation().types, std::vector<TypeOfPresent>{TypeOfPresent::Avion});
    ASSERT_TRUE(runUntil([this] { return !presenting(); }, 3.0));
    // Unlike a booster made free through freeFor, an introduced one adds no use when its
    // presentation ends.
    for (int k : rig().extraInfinitePowCounter) EXPECT_EQ(k, 0);
    EXPECT_EQ(readOut(2), "\xE2\x88\x9E");
}

TEST_F(FreeBoosterPresentation, NothingFreeAndNothingArmedMeansNoPresentation) {
    play(boosters());
    // Longer than the 6 s the other tests allow for a presentation to appear.
    runFor(8.0);
    EXPECT_FALSE(presenting());
    EXPECT_TRUE(presentation().icons().empty()) << "never laid out";
    for (int k : rig().extraInfinitePowCounter) EXPECT_EQ(k, 0);
}

TEST_F(FreeBoosterPresentation, TheIconsLeaveTheLastFirst) {
    play(boosters().freeFor({1, 3, 4}));
    ASSERT_TRUE(runUntil([this] { return presenting(); }, 6.0));
    ASSERT_EQ(presentation().icons().size(), 3u);
    runFor(1.05);  // the put-away began; the last icon leaves first
    const auto scaleOf = [this](std::size_t k) { return presentation().icons()[k]->transform().localScale().x; };
    EXPECT_LT(scaleOf(2), scaleOf(1));
    // The tolerance lets the first two icons still be equal in size, as the middle one may not
    // have started to shrink yet.
    EXPECT_LT(scaleOf(1), scaleOf(0) + 1e-6f);
}

}  // namespace
