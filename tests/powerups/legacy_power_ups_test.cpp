/*
 * Plays the six power-up buttons of a running level and checks what each use changes: the effect
 * in the camera rig, the stock held in memory and, for successful uses, its row in the database,
 * the report and the sound. The fixture starts the level and hands out the rig and the game
 * controller, whose state the presses share with the assertions. Timed effects are checked by
 * running game time to just before and just after an expected moment. The last test leaves the rig
 * alone and checks the component that writes default counters into the preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/vfx_controll.h"
#include "powerups/default_counter_power_ups.h"
#include "playing_level_fixture.h"
#include "save/sqlite_queries_class.h"
#include "shell/sound_control.h"

namespace {

using save::SQLiteQueriesClass;

using LegacyPowerUps = booster_tests::PlayingLevelTest;

// The stock starts at 9, so one use leaves 8 in memory and in the database alike. The second press
// must neither spend another nor add a report.
TEST_F(LegacyPowerUps, FreezeHoldsTheViewFiveSecondsUnderFrost) {
    rig().onFreeze();
    EXPECT_TRUE(rig().freezeCamera);
    EXPECT_TRUE(rig().frostShown());
    EXPECT_EQ(gc().freezeCount, 8);
    EXPECT_EQ(SQLiteQueriesClass::getPower("Freeze"), 8);
    EXPECT_EQ(reported(), std::vector<std::string>{"Freeze"});
    EXPECT_EQ(played("freezeSound"), 1);
    rig().onFreeze();  // a second press during the freeze does nothing
    EXPECT_EQ(gc().freezeCount, 8);
    // The two runs bracket the end: 4.9 s is still frozen, 4.9 + 0.2 = 5.1 s is not. The margin
    // keeps the test independent of the exact frame on which the routine ends.
    runFor(4.9);
    EXPECT_TRUE(rig().freezeCamera);
    runFor(0.2);
    EXPECT_FALSE(rig().freezeCamera);
    EXPECT_FALSE(rig().frostShown());
    EXPECT_EQ(played("unFreezeSound"), 1);
    EXPECT_EQ(reported().size(), 1u);
}

TEST_F(LegacyPowerUps, FreezeWithNoneLeftShowsNothingAndEndsAfterASecond) {
    gc().freezeCount = 0;
    rig().onFreeze();
    EXPECT_FALSE(rig().freezeCamera);
    EXPECT_FALSE(rig().frostShown());
    EXPECT_TRUE(reported().empty());
    // The stock is refilled halfway through the first second. After 0.5 + 1.5 = 2 s it is still 1,
    // so the refused press did not pick up the new freeze late.
    runFor(0.5);
    gc().freezeCount = 1;  // the routine looks again only after its second, and it ends then
    runFor(1.5);
    EXPECT_FALSE(rig().freezeCamera);
    EXPECT_EQ(gc().freezeCount, 1);
    EXPECT_EQ(played("freezeSound"), 0);
}

TEST_F(LegacyPowerUps, ReverseTwiceRestoresTheTurnAndCostsTwo) {
    // The starting values are read from the rig, so the test holds whichever way the tower turns
    // at first.
    const float speed = rig().rotationSpeed;
    const float up = rig().upDirection;
    rig().onReverse();
    EXPECT_FLOAT_EQ(rig().rotationSpeed, -speed);
    EXPECT_FLOAT_EQ(rig().upDirection, -up);
    rig().onReverse();
    EXPECT_FLOAT_EQ(rig().rotationSpeed, speed);
    EXPECT_FLOAT_EQ(rig().upDirection, up);
    EXPECT_EQ(gc().inverseCount, 7);
    EXPECT_EQ(SQLiteQueriesClass::getPower("Reverse"), 7);
    EXPECT_EQ(reported(), (std::vector<std::string>{"Reverse", "Reverse"}));
    EXPECT_EQ(played("reverseSound"), 2);
    const auto& effects = gc().vfxControll->spawnedEffects;
    // The size is asserted before indexing, because size() - 2 is unsigned and would wrap round
    // with fewer than two effects. Only the last two entries are compared, so effects spawned
    // earlier do not matter.
    ASSERT_GE(effects.size(), 2u);
    // The particle follows the sign of the speed after the press. With a starting speed of 10, the
    // first press gives -10 and "backwardParticle", the second gives 10 and "forwardParticle".
    const std::string firstTurn = -speed > 0.0f ? "forwardParticle" : "backwardParticle";
    const std::string secondTurn = speed > 0.0f ? "forwardParticle" : "backwardParticle";
    EXPECT_EQ(effects[effects.size() - 2], firstTurn);
    EXPECT_EQ(effects.back(), secondTurn);
    gc().inverseCount = 0;
    rig().onReverse();
    EXPECT_FLOAT_EQ(rig().rotationSpeed, speed) << "none left";
}

// A push or a swap during a freeze adds the freeze it would start, which the running freeze
// does not spend, and holds the freeze until the push or swap is used.
TEST_F(LegacyPowerUps, PushAndSwapDuringAFreezeHoldItUntilUsed) {
    // Member pointers let one body test both buttons. The database row and the reported name are
    // separate fields because they can differ: a push is stored as "Destroy" but reported as
    // "Push".
    struct Case {
        const char* name;
        void (game::CameraControll::*press)();
        bool game::GameControll::*waiting;
        int game::GameControll::*count;
        int countAfter;
        const char* row;
        const char* reportedName;
    };
    for (const Case& c : {Case{"push", &game::CameraControll::onPush, &game::GameControll::allowOnePush,
                               &game::GameControll::oneTileCount, 5, "Destroy", "Push"},
                          Case{"swap", &game::CameraControll::onSwap, &game::GameControll::executeAllTiles,
                               &game::GameControll::allTilesCount, 2, "Swap", "Swap"}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in the same level, so the stock and the list of reports are reset;
        // otherwise the swap would still find the reports of the push.
        gc().freezeCount = 9;
        gc().powerUpsUsedReported.clear();
        rig().onFreeze();
        runFor(2.0);
        (rig().*c.press)();
        EXPECT_TRUE(gc().*c.waiting);
        EXPECT_EQ(gc().*c.count, c.countAfter);
        EXPECT_EQ(SQLiteQueriesClass::getPower(c.row), c.countAfter);
        // The freeze takes the stock from 9 to 8 and the press adds one, giving 9 again. The
        // second press below may not add another while one is waiting.
        EXPECT_EQ(gc().freezeCount, 9) << "one higher than after the freeze";
        (rig().*c.press)();
        EXPECT_EQ(gc().*c.count, c.countAfter) << "one waiting is enough";
        // With the 2 s before the press this makes 10 s, twice the normal length of a freeze, so
        // only the waiting push or swap can be holding it.
        runFor(8.0);
        EXPECT_TRUE(rig().freezeCamera) << "held while it waits";
        // Clearing the flag by hand plays the part of the tap or swipe. The freeze may take up to
        // 1.2 s to end, as it does not stop at the instant the flag falls.
        gc().*c.waiting = false;  // used by the next tap or swipe
        runFor(1.2);
        EXPECT_FALSE(rig().freezeCamera);
        EXPECT_FALSE(rig().frostShown());
        EXPECT_EQ(gc().freezeCount, 9);
        EXPECT_EQ(reported(), (std::vector<std::string>{"Freeze", c.reportedName}));
    }
}

TEST_F(LegacyPowerUps, PushWithoutAFreezeStartsOneThatSpendsTheAddedCount) {
    rig().onPush();
    EXPECT_TRUE(rig().freezeCamera);
    // The push raises the stock from 9 to 10 and the freeze it starts spends one, so 9 remains, in
    // the database too.
    EXPECT_EQ(gc().freezeCount, 9);
    EXPECT_EQ(SQLiteQueriesClass::getPower("Freeze"), 9);
    // The flag must be cleared first, since a waiting push would hold the freeze beyond the 1.2 s.
    gc().allowOnePush = false;
    runFor(1.2);
    EXPECT_FALSE(rig().freezeCamera);
}

TEST_F(LegacyPowerUps, SlowMotionLastsFiveSecondsWithTheSpeedUpSoundHalfway) {
    engine::GameObject& slow = engine::GameObject::create("SlowMotion");
    // The object starts inactive, so finding it active later proves that the press switched it on.
    slow.setActive(false);
    rig().slowIstance = &slow;
    rig().slowmoAmount = 4.0f;
    const float speed = rig().rotationSpeed;
    rig().onSlow();
    EXPECT_TRUE(rig().slowmoCamera);
    EXPECT_FLOAT_EQ(rig().rotationSpeed, speed / 4.0f);
    EXPECT_TRUE(slow.activeSelf());
    EXPECT_EQ(gc().slowmoCounter, 5);
    EXPECT_EQ(SQLiteQueriesClass::getPower("Slow"), 5);
    EXPECT_EQ(played("slowDownSound"), 1);
    // The checks fall at 2.4 s and 2.6 s around the sound at half time, then at 4.9 s and 5.1 s
    // around the end. The refused press in between must not extend the five seconds.
    runFor(2.4);
    EXPECT_EQ(played("speedUpSound"), 0);
    runFor(0.2);
    EXPECT_EQ(played("speedUpSound"), 1);
    rig().onSlow();  // refused while it runs
    EXPECT_EQ(gc().slowmoCounter, 5);
    runFor(2.3);
    EXPECT_TRUE(rig().slowmoCamera);
    runFor(0.2);
    EXPECT_FALSE(rig().slowmoCamera);
    EXPECT_FLOAT_EQ(rig().rotationSpeed, speed);
    EXPECT_FALSE(slow.activeSelf());
    EXPECT_EQ(reported(), std::vector<std::string>{"Slow"});
}

// The speed is divided by the amount, so zero is replaced by 1: slow motion runs, but the speed
// stays as it was both during it and after it.
TEST_F(LegacyPowerUps, SlowMotionAmountOfZeroCountsAsOne) {
    rig().slowmoAmount = 0.0f;
    const float speed = rig().rotationSpeed;
    rig().onSlow();
    EXPECT_TRUE(rig().slowmoCamera);
    EXPECT_FLOAT_EQ(rig().rotationSpeed, speed);
    EXPECT_TRUE(log_.contains("slowmoAmount 0.000000 counts as 1"));
    runFor(5.1);
    EXPECT_FLOAT_EQ(rig().rotationSpeed, speed);
}

TEST_F(LegacyPowerUps, SlowMotionWithNoneLeftIsNotReported) {
    gc().slowmoCounter = 0;
    const float speed = rig().rotationSpeed;
    rig().onSlow();
    EXPECT_FALSE(rig().slowmoCamera);
    EXPECT_TRUE(reported().empty());
    runFor(1.5);
    EXPECT_FLOAT_EQ(rig().rotationSpeed, speed);
}

TEST_F(LegacyPowerUps, ChainIsRefusedWhileOneIsActive) {
    rig().onChain();
    EXPECT_EQ(gc().actualChainCounter, 4);
    EXPECT_EQ(gc().chainSelectionCounter, 2);
    EXPECT_EQ(SQLiteQueriesClass::getPower("Comodin"), 2);
    EXPECT_EQ(played("chainSound"), 1);
    // One step left is enough to refuse a new chain. The refused press neither spends stock nor
    // refills the steps to 4.
    gc().actualChainCounter = 1;  // a swipe used three of its steps
    rig().onChain();
    EXPECT_EQ(gc().chainSelectionCounter, 2);
    EXPECT_EQ(gc().actualChainCounter, 1);
    EXPECT_EQ(reported(), std::vector<std::string>{"Chain"});
}

TEST_F(LegacyPowerUps, NothingIsUsedWhileTheLevelIsStopped) {
    gc().stop = true;
    for (auto press : {&game::CameraControll::onFreeze, &game::CameraControll::onReverse, &game::CameraControll::onPush,
                       &game::CameraControll::onSlow, &game::CameraControll::onSwap, &game::CameraControll::onChain}) {
        (rig().*press)();
    }
    // These are the stocks the level starts with, so equality shows that none of the six presses
    // spent anything.
    EXPECT_EQ(gc().freezeCount, 9);
    EXPECT_EQ(gc().inverseCount, 9);
    EXPECT_EQ(gc().oneTileCount, 6);
    EXPECT_EQ(gc().slowmoCounter, 6);
    EXPECT_EQ(gc().allTilesCount, 3);
    EXPECT_EQ(gc().chainSelectionCounter, 3);
    EXPECT_FALSE(rig().freezeCamera);
    EXPECT_TRUE(reported().empty());
}

TEST_F(LegacyPowerUps, DefaultCountersAreWrittenWhenTheirObjectStarts) {
    engine::GameObject& o = engine::GameObject::create("DefaultCounters");
    auto& d = o.addComponent<powerups::DefaultCounterPowerUps>();
    // The six values are all different, so a counter written under the wrong key shows up. They
    // are set before the step because the component writes them when it starts.
    d.Freeze = 4;
    d.DestroyPower = 3;
    d.Swap = 2;
    d.Comodin = 1;
    d.SlowMotion = 6;
    d.Reverse = 5;
    step(1);
    EXPECT_EQ(engine::prefs().getInt("counterFreeze", -1), 4);
    EXPECT_EQ(engine::prefs().getInt("counterDestroy", -1), 3);
    EXPECT_EQ(engine::prefs().getInt("counterSwap", -1), 2);
    EXPECT_EQ(engine::prefs().getInt("counterComodin", -1), 1);
    EXPECT_EQ(engine::prefs().getInt("counterSlow", -1), 6);
    EXPECT_EQ(engine::prefs().getInt("counterReverse", -1), 5);
}

}  // namespace
