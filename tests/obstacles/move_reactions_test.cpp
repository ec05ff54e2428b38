#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/mascot_watch.h"
#include "characters/tiger_control.h"
#include "effects/shake_bomb.h"
#include "game/game_controll.h"
#include "hud/game_huds.h"
#include "obstacle_fixture.h"
#include "obstacles/tower_obstacles.h"
#include "powerups/block_power_up.h"
#include "tutorial/game_tutorial.h"

namespace obstacle_tests {
namespace {

// The board's reactions after each move, on a 9-row tower (rows 0 to 8 and the spare row
// 9). A move is a group of three in the bottom row, far from the obstacles under test.
class MoveReactions : public ObstacleTest {
protected:
    void SetUp() override {
        startObstacles();
        letTitlePass();
    }
    obstacles::TowerObstacles& o() { return obstaclesOf(); }
    // A move, played out until its pillows have fallen out and the refill has settled.
    void move() {
        paintCells({{0, 26}, {0, 27}, {0, 28}}, kA);
        tapPillow(0, 27);
        playOut();
    }
    void playOut() {
        ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 3.0));
        ASSERT_TRUE(runUntil([&] { return !at(0, 27)->open && !at(0, 27)->isDetached; }, 2.0));
        settle();
    }
    WC* on(int r, int c) { return at(r, c)->winCondition(); }
    bool carries(int r, int c, WC::conditionType kind) {
        const WC* w = on(r, c);
        return w != nullptr && w->is(kind);
    }
    characters::TigerControl& tiger() { return *huds().tigerControl; }
    static std::set<const Block*> members(const obstacles::TowerObstacles::PillowList& list) {
        std::set<const Block*> s;
        for (const auto& h : list) s.insert(h.get());
        return s;
    }
};

TEST_F(MoveReactions, OneIceAndOneJellySpreadPerMoveAndBreakingIceStopsOnlyThatMovesIce) {
    ASSERT_TRUE(o().addIce(3, 5, false));
    ASSERT_TRUE(o().addIce(3, 12, false));
    ASSERT_TRUE(o().addJelly(5, 18, false));
    move();
    EXPECT_EQ(o().iceList.size(), 3u);
    EXPECT_EQ(o().jellyList.size(), 2u);
    // The new ice stands next to one of the two sources.
    const std::set<std::pair<int, int>> nextToSources{{4, 5}, {2, 5}, {3, 4}, {3, 6}, {4, 12}, {2, 12}, {3, 11}, {3, 13}};
    int iceNext = 0;
    for (auto [r, c] : nextToSources) iceNext += carries(r, c, WC::ice) ? 1 : 0;
    EXPECT_EQ(iceNext, 1);

    // A move that opens the ice at (3, 12): no ice spreads on that move, the jelly does.
    const std::size_t iceBefore = o().iceList.size();
    const std::size_t jellyBefore = o().jellyList.size();
    Block* broken = at(3, 12);
    chainHit(broken);
    EXPECT_EQ(members(o().iceList).count(broken), 0u) << "the broken ice left the list";
    EXPECT_EQ(o().iceList.size(), iceBefore - 1);
    EXPECT_EQ(o().jellyList.size(), jellyBefore + 1);
    EXPECT_TRUE(o().allowIceExpansion) << "only that move's spread was stopped";
    runFor(1.0);
    settle();
    move();
    EXPECT_EQ(o().iceList.size(), iceBefore);
}

TEST_F(MoveReactions, IceTakesAPowerUpPillowButNoObstacleNoStaticPillowAndNothingAboveTheTopRow) {
    const int top = tower().ren - 2;  // 8
    ASSERT_TRUE(o().addIce(top, 5, false));
    ASSERT_TRUE(o().addBall(top, 4, 1));
    at(top, 6)->setStatic(false, false, true);
    at(top - 1, 5)->setPowerUp(powerups::blockPowerUp::HorizontalArrow, 1);
    move();
    EXPECT_TRUE(carries(top - 1, 5, WC::ice)) << "the one cell it may take";
    EXPECT_EQ(at(top - 1, 5)->powerUp(), nullptr);

    // Walled in the same way with a ball below: nothing to take.
    ASSERT_TRUE(o().addIce(top, 15, false));
    ASSERT_TRUE(o().addBall(top, 14, 1));
    ASSERT_TRUE(o().addBall(top - 1, 15, 1));
    at(top, 16)->setStatic(false, false, true);
    // Only the walled source stays listed.
    o().iceList.erase(std::remove_if(o().iceList.begin(), o().iceList.end(),
                                     [&](const auto& h) { return h.get() != at(top, 15); }),
                      o().iceList.end());
    ASSERT_EQ(o().iceList.size(), 1u);
    move();
    EXPECT_EQ(o().iceList.size(), 1u);
    EXPECT_TRUE(carries(top, 14, WC::ball));
    EXPECT_TRUE(carries(top - 1, 15, WC::ball));
}

TEST_F(MoveReactions, GeneratorsInflateOnlyIntoAFreeColumnAndAFreePillowAbove) {
    ASSERT_TRUE(o().addBallonGenerator(2, 5));    // a balloon stands higher in its column
    ASSERT_TRUE(o().addBallon(6, 5, false, false));
    ASSERT_TRUE(o().addBallonGenerator(2, 10));   // an obstacle above
    ASSERT_TRUE(o().addBall(3, 10, 1));
    ASSERT_TRUE(o().addBallonGenerator(2, 15));   // free
    move();
    EXPECT_TRUE(carries(3, 15, WC::ballon));
    EXPECT_TRUE(carries(3, 10, WC::ball));
    int balloonsInColumn5 = 0;
    for (int r = 0; r < tower().ren; ++r) balloonsInColumn5 += carries(r, 5, WC::ballon) ? 1 : 0;
    EXPECT_EQ(balloonsInColumn5, 1);
}

TEST_F(MoveReactions, ClosedChameleonsBelowTheSpareRowMoveOntoFreshPillows) {
    const int spare = tower().ren - 1;
    ASSERT_TRUE(o().addBchameleon(2, 3, 0));
    ASSERT_TRUE(o().addBchameleon(5, 8, 0));
    ASSERT_TRUE(o().addBchameleon(spare, 12, 0));
    Block* low = at(2, 3);
    Block* mid = at(5, 8);
    Block* top = at(spare, 12);
    engine::GameObject* lowChameleon = low->winConditionInstance.get();
    move();
    EXPECT_NE(at(2, 3), low);
    EXPECT_NE(at(5, 8), mid);
    EXPECT_EQ(at(2, 3)->winConditionInstance.get(), lowChameleon) << "the same chameleon on the new pillow";
    EXPECT_EQ(lowChameleon->transform().parent(), &at(2, 3)->transform());
    EXPECT_TRUE(carries(5, 8, WC::bchameleon));
    EXPECT_EQ(at(spare, 12), top) << "the spare row is left alone";
}

TEST_F(MoveReactions, BombsTickSoundTheAlarmWarnAloneAndExplodeAtZero) {
    ASSERT_TRUE(o().addBbomb(3, 5, 1));
    ASSERT_TRUE(o().addBbomb(3, 12, 1));
    ASSERT_TRUE(o().addBbomb(tower().ren - 1, 18, 1));  // spare row: no tick
    on(3, 5)->timerCounter = 6;
    on(3, 12)->timerCounter = 2;
    on(tower().ren - 1, 18)->timerCounter = 4;
    EXPECT_FALSE(tiger().lastMovesFlag);
    move();
    EXPECT_EQ(on(3, 5)->timerCounter, 5);
    EXPECT_EQ(on(3, 12)->timerCounter, 1);
    EXPECT_EQ(on(tower().ren - 1, 18)->timerCounter, 4);
    EXPECT_TRUE(on(3, 5)->model->getComponent<effects::ShakeBomb>()->shaking());
    EXPECT_EQ(clipCount("bbombAlarm"), 1);
    EXPECT_FALSE(tiger().lastMovesFlag) << "another bomb is already below 5";
    EXPECT_GE(clipCount("bbombTick"), 1);

    // Alone at 6, the bomb warns.
    on(3, 12)->timerCounter = 9;
    on(3, 5)->timerCounter = 6;
    move();
    EXPECT_TRUE(tiger().lastMovesFlag);
    EXPECT_EQ(game_tests::mascot::linesPlayed(12), 1);

    // 1 -> 0: it explodes and the level is lost through "bbombs".
    on(3, 5)->timerCounter = 1;
    ASSERT_EQ(limit("bbombs"), 1);
    move();
    EXPECT_EQ(limit("bbombs"), 0);
    EXPECT_EQ(clipCount("bbombExplode"), 1);
}

TEST_F(MoveReactions, AnOpeningBombDoesNotTick) {
    ASSERT_TRUE(o().addBbomb(0, 27, 1));  // in the move's own group
    on(0, 27)->timerCounter = 8;
    WC* bomb = on(0, 27);
    paintCells({{0, 26}, {0, 27}, {0, 28}}, kA);
    tapPillow(0, 27);
    EXPECT_EQ(bomb->timerCounter, 8);
}

TEST_F(MoveReactions, BoosterAndLaserChainsRunNoReactionTheDelayedBoosterChainsDo) {
    ASSERT_TRUE(o().addBbomb(3, 5, 1));
    WC* bomb = on(3, 5);
    bomb->timerCounter = 9;
    // A booster's chain.
    controller().executeBlockPU = true;
    chainHit(at(1, 23));
    controller().executeBlockPU = false;
    EXPECT_EQ(limit("moves"), 19);
    EXPECT_EQ(bomb->timerCounter, 9);
    // The lasers' chain.
    tower().isLaserReady = true;
    chainHit(at(1, 25));
    tower().isLaserReady = false;
    EXPECT_EQ(limit("moves"), 18);
    EXPECT_EQ(bomb->timerCounter, 9);
    // The TNT's and the megaphone's delayed chains come after the booster was disarmed.
    for (int type : {7, 8}) {
        SCOPED_TRACE(type);
        const int before = bomb->timerCounter;
        runFor(0.5);  // the earlier chain's decal pass, which ends any selection, is over
        paint(1, 27, kC);  // the megaphone takes this colour, not the bomb's
        tower().selectedBlocks.clear();
        tower().selectedBlocks.emplace_back(at(1, 27));
        tower().lastSelectedBlock = at(1, 27);
        tower().fireActualChainDelayed(type);
        runFor(1.1);
        EXPECT_EQ(bomb->timerCounter, before - 1);
        settle();
    }
}

TEST_F(MoveReactions, MolesAndClamsLeftWithOneHitHideAgain) {
    ASSERT_TRUE(o().addMole(3, 5, 2));
    ASSERT_TRUE(o().addClam(3, 12, 2));
    on(3, 5)->hits = 1;
    on(3, 12)->hits = 1;
    on(3, 12)->waitTurn = true;  // shown by this move: stays out once
    move();
    EXPECT_EQ(on(3, 5)->hits, 2);
    EXPECT_EQ(on(3, 12)->hits, 1);
    EXPECT_FALSE(on(3, 12)->waitTurn);
}

TEST_F(MoveReactions, AMoveRestartsTheHintsAndPlaysItsComboSoundUnlessSilenced) {
    tower().helpRequestIn = 4;
    tower().nextMoveBlocks.emplace_back(at(5, 5));
    move();
    EXPECT_EQ(tower().helpRequestIn, 20);
    EXPECT_TRUE(tower().nextMoveBlocks.empty());
    EXPECT_EQ(clipCount("combo3"), 1);
    tower().silence = true;
    move();
    EXPECT_EQ(clipCount("combo3"), 1);
    EXPECT_FALSE(tower().silence);
    move();
    EXPECT_EQ(clipCount("combo3"), 2);
}

TEST_F(MoveReactions, ADragEndKeepsTheHintsAtLeastNineSecondsAwayAndStopsTheDragHand) {
    tutorial::GameTutorial* tut = controller().gameTutorial.get();
    ASSERT_NE(tut, nullptr);
    tut->helpDrag = true;
    const struct {
        int before, after;
    } cases[] = {{15, 15}, {3, 9}, {9, 9}};
    int stops = tut->handStops;
    for (const auto& c : cases) {
        tower().helpRequestIn = c.before;
        tower().resetHelpSystem(true);
        EXPECT_EQ(tower().helpRequestIn, c.after) << c.before;
        EXPECT_EQ(tut->handStops, ++stops);
    }
}

// The clean-up before the hit: of two bubbles over a cell, the later one pops.
TEST_F(MoveReactions, TheCleanUpPopsTheCellsLastBubbleAndKeepsTheListsInStep) {
    db().setWinCondition("bubbles", 5);
    ASSERT_TRUE(o().addBubble(0, 27));
    ASSERT_TRUE(o().addBubble(0, 27));
    engine::GameObject* first = o().bubbleList[0].get();
    paintCells({{0, 26}, {0, 27}, {0, 28}}, kA);
    tapPillow(0, 27);
    ASSERT_EQ(o().bubbleList.size(), 1u);
    EXPECT_EQ(o().bubbleList[0].get(), first) << "the later bubble went";
    EXPECT_EQ(db().winConditions.at("bubbles"), 4);
}

// A tower of 12 rows: a character in row 8 or higher is a danger.
class DangerCheck : public ObstacleTest {};

TEST_F(DangerCheck, ACharacterFourRowsBelowTheTopWarnsOnceOneLowerDoesNot) {
    startObstacles(11);
    ASSERT_EQ(tower().ren, 12);
    characters::TigerControl& tiger = *huds().tigerControl;
    characters::NPC* npc = placeCharacter(0, 7, 4);
    ASSERT_NE(npc, nullptr);
    tower().checkDangerousNPC();
    EXPECT_FALSE(tower().danger);
    npc->ren = 8;
    tower().checkDangerousNPC();
    tower().checkDangerousNPC();
    EXPECT_TRUE(tower().danger);
    EXPECT_EQ(game_tests::mascot::linesPlayed(12), 1) << "once";
    EXPECT_TRUE(tiger.lastMovesAchived);
    // The danger gone with moves to spare: the mascot calms down and may warn again.
    npc->ren = 5;
    tower().checkDangerousNPC();
    EXPECT_FALSE(tower().danger);
    EXPECT_FALSE(tiger.lastMovesAchived);
    EXPECT_FALSE(tiger.lastMovesFlag);
}

}  // namespace
}  // namespace obstacle_tests
