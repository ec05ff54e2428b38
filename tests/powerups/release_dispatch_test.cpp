/*
 * Checks, through one table of scripted touches, what lifting the finger does with the selected
 * pillows. Each row is a closure that lays out its board, sets power-up flags or adds obstacles,
 * makes a gesture, and then reads back the state it left. The move limit tells several paths
 * apart: 20 means the gesture was free, 19 that it cost a move. The loop at the end starts a level
 * for each row before running it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_controll.h"
#include "obstacles/tower_obstacles.h"
#include "power_up_fixture.h"

namespace power_up_tests {
namespace {

// What the release does with each kind of selection, one fresh level per case.
class ReleaseDispatch : public PowerUpTest {};

TEST_F(ReleaseDispatch, EachKindOfSelectionIsUsedByItsOwnPath) {
    struct Case {
        std::string name;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"a combination aims at its own pillows' colour, not the last move's",
         [this] {
             tower().targetColor = 3;  // what an earlier colour power-up left
             powerUpAt(4, 22, Kind::ColourPowerUp, kA);
             powerUpAt(4, 23, Kind::HorizontalArrow, kB);
             tapPillow(4, 22);
             EXPECT_EQ(tower().targetColor, kA);
         }},
        {"a tap charging a manual laser to its limit fires it, one left below stays",
         [this] {
             // The goal starts at 5, so one fired laser must bring it to 4 and two would bring it
             // to 3.
             db().setWinCondition("laserManuals", 5);
             obstacles::TowerObstacles& o = obstaclesOf();
             ASSERT_TRUE(o.addLaserManual(4, 22, true));
             ASSERT_TRUE(o.addLaserManual(2, 22, true));
             WC* full = at(4, 22)->winCondition();
             WC* half = at(2, 22)->winCondition();
             // The two lasers start one charge apart. The tap adds one to each: 2 becomes 3, which
             // fires and resets to 0, while 1 becomes 2 and stays.
             full->laserCharge(2);
             half->laserCharge(1);
             // The three pillows lie in row 3, between the lasers in rows 2 and 4, so a single
             // move touches both.
             paintCells({{3, 21}, {3, 22}, {3, 23}}, kA);
             tapPillow(3, 22);
             EXPECT_EQ(limit("moves"), 19);
             EXPECT_EQ(full->timerCounter, 0) << "fired and reset";
             EXPECT_EQ(goal("laserManuals"), 4);
             EXPECT_EQ(half->timerCounter, 2) << "charged, not fired";
         }},
        {"a booster armed on an automatic laser only ends the selection and keeps its gate",
         [this] {
             ASSERT_TRUE(obstaclesOf().addLaserAuto(4, 22, 0, true));
             controller().executeBlockPU = true;
             tapPillow(4, 22);
             EXPECT_TRUE(selection().empty());
             EXPECT_TRUE(controller().executeBlockPU) << "still armed";
             EXPECT_FALSE(tower().boosterInUse) << "not used";
             EXPECT_EQ(limit("moves"), 20);
             runFor(2.4);
             EXPECT_FALSE(tower().touchCoolDown) << "the block booster's 2.5 s";
             runFor(0.2);
             EXPECT_TRUE(tower().touchCoolDown);
         }},
        {"the older one-pillow power-up detaches a static pillow and disarms",
         [this] {
             controller().executeOneTile = true;
             Block* b = at(4, 22);
             b->setStatic(true, false, false);  // an opened pillow kept as a ledge
             ASSERT_TRUE(b->open);
             // No tap selects a static pillow: the selection is made by hand.
             tower().selectedBlocks.emplace_back(b);
             // The gesture goes straight to the release handler, since no press came before it to
             // fill the selection.
             engine::Gesture up = fingerOn(b);
             tower().On_TouchUp(up);
             EXPECT_FALSE(b->staticBlock);
             EXPECT_TRUE(b->isDetached);
             EXPECT_FALSE(controller().executeOneTile);
             EXPECT_EQ(limit("moves"), 20);
         }},
        {"the older swap recolours every pillow of the tapped colour",
         [this] {
             const std::vector<std::pair<int, int>> cells{{4, 22}, {1, 3}, {6, 10}, {2, 27}};
             paintCells(cells, kA);
             // The pointers are taken before the tap, so the check follows these same pillows and
             // not whatever sits in the cells afterwards.
             std::vector<Block*> pillows;
             for (auto [r, c] : cells) pillows.push_back(at(r, c));
             controller().executeAllTiles = true;
             tapPillow(4, 22);
             for (Block* b : pillows) EXPECT_NE(b->color, kA) << b->ren << "," << b->col;
             EXPECT_EQ(effects("swapParticle"), 1);
             EXPECT_FALSE(controller().executeAllTiles);
         }},
        {"a swap move with a booster armed opens as an ordinary move",
         [this] {
             tower().gameplayOverride = board::TowerControll::Match;
             // The row reads kA, kB, kA, kA. Swapping the first two gives kB, kA, kA, kA, a run of
             // three.
             paint(4, 22, kA);
             paint(4, 23, kB);
             paintCells({{4, 24}, {4, 25}}, kA);
             controller().executeBlockPU = true;
             tapPillow(4, 22);
             fingerDown(at(4, 23));
             // The swap is already under way with the finger down; the move count is checked after
             // the lift.
             EXPECT_EQ(tower().matchState, 1);
             fingerUp();
             EXPECT_EQ(limit("moves"), 19);
             EXPECT_TRUE(controller().executeBlockPU);
             EXPECT_FALSE(tower().boosterInUse) << "not used";
         }},
    };
    // A failed ASSERT inside a row returns from its closure only, so the later rows still run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        play();
        c.run();
    }
}

}  // namespace
}  // namespace power_up_tests
