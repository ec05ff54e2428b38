#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/moves_fixture.h"
#include "booster_helpers.h"
#include "board/obstacle_placement.h"
#include "effects/vfx_controll.h"
#include "powerups/in_level_boosters.h"
#include "powerups/items_by_time.h"
#include "text/achievement_table.h"

namespace {

using board::Block;
using WC = obstacles::WinCondition;

// A level in play with a booster used by a tap: armed on the camera rig (as its HUD button
// does), then a finger on the pillow.
class BoosterUse : public moves_tests::MovesTest {
protected:
    static constexpr int kGoal = 200;  // colour-1 pillows to open: the level never ends here

    void SetUp() override {
        engine::prefs().setInt("PolicyShown", 1);
        engine::prefs().setInt("allowAnalyticsCollection", 1);
        LevelSetUp s;
        s.goal = kGoal;
        s.moves = 20;
        s.rows = rows_;
        gc_ = &start(s);
        gc_->maxLevel = 30;  // past every booster's free level
    }
    static const powerups::InLevelBoosterInfo& info(int b) { return powerups::inLevelBoosters()[b]; }
    game::GameControll& gc() { return *gc_; }
    // Gives the booster a stock of `stock`, arms it and taps the pillow at (r, c).
    void useOn(int booster, int r, int c, int stock = 3) {
        engine::prefs().setInt(info(booster).stockKey, stock);
        gc().*info(booster).counter = stock;
        arm(booster);
        ASSERT_TRUE(gc().*info(booster).armed);
        tapPillow(r, c);
    }
    void arm(int booster) { booster_tests::armBooster(rig(), booster); }
    int goalLeft() { return db().winConditions.at("color1"); }
    int stock(int booster) { return engine::prefs().getInt(info(booster).stockKey, -1); }
    std::vector<std::string> reported() const { return booster_tests::usesReported(*gc_); }
    int effects(const std::string& name) {
        const auto& all = gc().vfxControll->spawnedEffects;
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }
    WC* place(int r, int c, const std::string& kind) { return obstacle_tests::placeObstacle(tower(), r, c, kind); }
    // Until the use has finished and the gate is open again (at most `seconds`).
    bool useEnds(double seconds = 15.0) {
        return runUntil([&] { return !tower().boosterInUse && tower().touchCoolDown; }, seconds);
    }

    int rows_ = 9;
    game::GameControll* gc_ = nullptr;
};

TEST_F(BoosterUse, AirDrierOpensTheTappedPillowAfterTwoSeconds) {
    paint(2, 23, kA);
    const int moves = limit("moves");
    huds().showPowerUpDescriptionWindow("Sprites/HUD/booster_1", 1);  // as the arming tap shows it
    runFor(0.6);
    useOn(0, 2, 23);
    EXPECT_TRUE(tower().boosterInUse);
    EXPECT_EQ(effects("shovel"), 1);
    runFor(1.9);
    EXPECT_EQ(goalLeft(), kGoal);
    runFor(0.2);
    EXPECT_EQ(goalLeft(), kGoal - 1) << "the one pillow, alone";
    EXPECT_EQ(effects("particleBlockHit"), 1);
    ASSERT_TRUE(useEnds());
    EXPECT_EQ(limit("moves"), moves);
    EXPECT_EQ(stock(0), 2);
    EXPECT_FALSE(gc().executeBlockPU);
    EXPECT_EQ(reported(), std::vector<std::string>{"AIRDRIER"});
    const engine::Vec3 window = huds().powerUpDescriptionWindow->transform().position();
    const engine::Vec3 out = huds().powerUpDescriptionWindowEscapePosition->transform().position();
    EXPECT_NEAR(window.x, out.x, 0.01f) << "the description window went out of view";
    EXPECT_NEAR(window.y, out.y, 0.01f);
}

TEST_F(BoosterUse, AirDrierOnAGeneratorOpensNothingGainsNoMoveAndIsSpent) {
    place(2, 23, "BallonGenerator");
    const int moves = limit("moves");
    useOn(0, 2, 23);
    ASSERT_TRUE(useEnds());
    EXPECT_EQ(limit("moves"), moves);
    EXPECT_EQ(stock(0), 2);
    EXPECT_NE(at(2, 23)->winCondition(), nullptr);
    EXPECT_TRUE(tower().selectedBlocks.empty());
}

TEST_F(BoosterUse, PlaneFliesRightRoundTheRingOncePerColumn) {
    for (int c = 0; c < 30; ++c) paint(3, c, c == 24 ? kA : kB);
    useOn(1, 3, 23);
    EXPECT_EQ(goalLeft(), kGoal);  // the first step opens the tapped pillow (colour kB)
    runFor(0.12);
    EXPECT_EQ(goalLeft(), kGoal - 1) << "the second step is the column to the right";
    // The rest of the ring: every pillow of the row, as colour-1 pillows, once each.
    for (int c = 0; c < 30; ++c) {
        if (c != 23 && c != 24) paint(3, c, kA);
    }
    const int moves = limit("moves");
    ASSERT_TRUE(useEnds());
    EXPECT_EQ(goalLeft(), kGoal - 29) << "every column but the tapped one, once";
    EXPECT_EQ(effects("powHitBlock"), 10) << "columns 0, 3, 6 ... 27";
    EXPECT_EQ(limit("moves"), moves);
    EXPECT_EQ(reported(), std::vector<std::string>{"PLANE"});
}

TEST_F(BoosterUse, PlaneOnItsFreeLevelSpendsNothingAndEndsItsTimedItem) {
    gc().maxLevel = 13;
    powerups::ItemsByTime::registerTimeForItem("RowPowerUp", 600);
    useOn(1, 3, 23, 4);
    ASSERT_TRUE(useEnds());
    EXPECT_EQ(stock(1), 4);
    EXPECT_EQ(reported(), std::vector<std::string>{"PLANE_UNLIMITED"});
    EXPECT_EQ(engine::prefs().getInt("RowPowerUpByTimeDuration", -1), 0);
}

TEST_F(BoosterUse, PlaneOnATowerOfOneColumnEndsAfterItsFirstStep) {
    tower().col = 1;  // the start column is its own left neighbour
    gc().rowPUCounter = 1;
    engine::prefs().setInt("RowPowerUp", 1);
    rig().onRowPU();
    tower().executePowerUP(at(3, 0));
    EXPECT_TRUE(tower().boosterInUse);
    runFor(0.15);
    EXPECT_FALSE(tower().boosterInUse);
    EXPECT_EQ(reported(), std::vector<std::string>{"PLANE"});
    EXPECT_EQ(stock(1), 0);
    tower().col = 30;
}

TEST_F(BoosterUse, HammerStartsBelowTheSpareRowAndFallsDownItsColumn) {
    const int top = tower().ren - 2;
    for (int r = 0; r <= top; ++r) paint(r, 23, r == top ? kA : kB);
    useOn(2, 1, 23);
    EXPECT_EQ(goalLeft(), kGoal - 1) << "the first blow is at row ren - 2";
    const auto& effectsMade = gc().vfxControll->spawnedEffects;
    EXPECT_NE(std::find(effectsMade.begin(), effectsMade.end(), "hammer"), effectsMade.end());
    ASSERT_TRUE(useEnds());
    EXPECT_EQ(reported(), std::vector<std::string>{"HAMMER"});
    EXPECT_EQ(effects("powHitBlock2"), top + 1) << "one blow a row";
}

TEST_F(BoosterUse, TntSparesTheEightBallItIsUsedOn) {
    WC* ball = place(4, 23, "Pool8");
    ASSERT_NE(ball, nullptr);
    const int moves = limit("moves");
    useOn(3, 4, 23);
    EXPECT_FALSE(gc().executeAreaPU) << "the TNT is over at once";
    EXPECT_TRUE(ball->safeAction);
    runFor(1.5);
    EXPECT_EQ(limit("pool8s"), 1) << "its hit spends no eight-ball limit";
    EXPECT_EQ(limit("moves"), moves);
    EXPECT_EQ(reported(), std::vector<std::string>{"TNT"});
    EXPECT_EQ(db().announcedAchievements, std::vector<int>{33});
}

TEST_F(BoosterUse, MegaphoneOnAMatcherAManualAndAnAutomaticLaser) {
    WC* matcher = place(2, 22, "Matcher");
    WC* manual = place(2, 24, "LaserManual");
    WC* automatic = place(4, 23, "LaserAuto");
    ASSERT_TRUE(matcher && manual && automatic);
    matcher->setMatch(1);  // as the placement sets it up
    const int shown = matcher->getMatch();
    const int moves = limit("moves");
    useOn(4, 2, 22);
    EXPECT_NE(matcher->getMatch(), shown) << "the matcher turns";
    EXPECT_EQ(stock(4), 2);
    ASSERT_TRUE(useEnds());
    useOn(4, 2, 24, 2);
    EXPECT_EQ(manual->timerCounter, 1) << "the manual laser is charged";
    EXPECT_EQ(stock(4), 1);
    ASSERT_TRUE(useEnds());
    useOn(4, 4, 23, 1);
    ASSERT_TRUE(useEnds());
    EXPECT_TRUE(gc().executeColorPU) << "an automatic laser takes no booster: it stays armed";
    EXPECT_EQ(stock(4), 1);
    EXPECT_EQ(limit("moves"), moves);
    EXPECT_EQ(reported(), (std::vector<std::string>{"MEGAPHONE", "MEGAPHONE"}));
}

TEST_F(BoosterUse, MegaphoneClearsTheColourOfTheTappedPillowASecondLater) {
    paintCells({{1, 20}, {3, 25}, {5, 22}, {2, 23}}, kA);
    const int moves = limit("moves");
    useOn(4, 2, 23);
    EXPECT_EQ(goalLeft(), kGoal);
    runFor(1.1);
    EXPECT_EQ(goalLeft(), kGoal - 4);
    EXPECT_EQ(limit("moves"), moves);
}

TEST_F(BoosterUse, AirDrierOnTheLastUnmatchedMatcherOpensEachMatcherOnce) {
    WC* a = place(1, 22, "Matcher");
    WC* b = place(1, 24, "Matcher");
    ASSERT_TRUE(a && b);
    obstaclesOf().addMatchElement(*at(1, 22));
    obstaclesOf().addMatchElement(*at(1, 24));
    // b shows the colour before a's: one turn makes them match.
    a->setMatch(2);
    b->setMatch(1);
    db().setWinCondition("matchers", 5);
    useOn(0, 1, 24);
    ASSERT_TRUE(useEnds());
    EXPECT_EQ(db().winConditions.at("matchers"), 3) << "two matchers, each counted once";
}

TEST_F(BoosterUse, TappedUsesSpendOneUnitEachNeverTwiceNorBelowZero) {
    // Unlimited in this level with a stock of 3: the first use is free and ends the item,
    // the next three take one unit each, a tap during a use is no second use.
    engine::prefs().setInt("BlockPowerUp", 3);
    gc().blockPUCounter = 3;
    powerups::ItemsByTime::registerTimeForItem("BlockPowerUp", 600);
    gc().*info(0).unlimited = true;
    paintCells({{2, 20}, {2, 22}, {2, 24}, {2, 26}}, kA);
    const int moves = limit("moves");
    const int stocksAfter[] = {3, 2, 1, 0};
    const int columns[] = {20, 22, 24, 26};
    for (int use = 0; use < 4; ++use) {
        SCOPED_TRACE("use " + std::to_string(use + 1));
        arm(0);
        ASSERT_TRUE(gc().executeBlockPU);
        tapPillow(2, columns[use]);
        runFor(1.0);
        tapPillow(2, columns[use]);  // the gate is closed: no second use
        ASSERT_TRUE(useEnds());
        EXPECT_EQ(stock(0), stocksAfter[use]);
        EXPECT_EQ(gc().blockPUCounter, stocksAfter[use]);
        EXPECT_EQ(goalLeft(), kGoal - 1 - use);
        EXPECT_EQ(text::loadAchievementArray(text::kAchievementProgressKey)[11], use == 3 ? 4 : 0)
            << "four boosters in one level, at the fourth";
    }
    EXPECT_EQ(reported(), (std::vector<std::string>{"AIRDRIER_UNLIMITED", "AIRDRIER", "AIRDRIER", "AIRDRIER"}));
    EXPECT_FALSE(powerups::ItemsByTime::isItemAvailable("BlockPowerUp"));
    EXPECT_EQ(limit("moves"), moves);
    arm(0);
    EXPECT_FALSE(gc().executeBlockPU) << "nothing left to arm";
    EXPECT_EQ(stock(0), 0);
}

// A pillow with an obstacle the plane or hammer passes is hit once by the pass: a matcher
// turns one colour on, a manual laser gains one charge; neither costs a move.
TEST_F(BoosterUse, PlaneAndHammerHitAnObstacleOncePerPass) {
    struct Case {
        const char* name;
        int booster;
        int laserRow, laserCol, matcherRow, matcherCol;
    };
    const Case cases[] = {
        {"the plane round row 3", 1, 3, 5, 3, 10},
        {"the hammer down column 23", 2, 4, 23, 6, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WC* laser = place(c.laserRow, c.laserCol, "LaserManual");
        WC* matcher = place(c.matcherRow, c.matcherCol, "Matcher");
        ASSERT_TRUE(laser && matcher);
        ASSERT_GT(matcher->pins.size(), 2u);
        laser->laserCharge(1);
        for (std::size_t i = 0; i < matcher->pins.size(); ++i) matcher->pins[i].get()->setActive(i == 0);
        ASSERT_EQ(matcher->getMatch(), 0);
        const int moves = limit("moves");
        useOn(c.booster, 3, 23);
        ASSERT_TRUE(useEnds());
        EXPECT_EQ(laser->timerCounter, 2);
        EXPECT_EQ(matcher->getMatch(), 1);
        EXPECT_EQ(limit("moves"), moves);
        EXPECT_EQ(stock(c.booster), 2);
    }
}

// A pass that fills a manual laser counts the laser's goal. The hammer fires the laser
// along its line (past a static pillow); the plane counts it without a shot, its line left
// as it was. Neither costs a move.
TEST_F(BoosterUse, AFilledManualLaserCountsItsGoalThePlaneWithoutAShot) {
    struct Case {
        const char* name;
        int booster;
        int laserRow, laserCol;
        bool horizontal;
        int opened;  // colour-1 pillows on the laser's line opened by its shot
    };
    const Case cases[] = {
        {"the plane round row 3 over a vertical laser", 1, 3, 5, false, 0},
        {"the hammer down column 23 over a horizontal laser", 2, 5, 23, true, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paintBackground();
        db().setWinCondition("laserManuals", 5);
        ASSERT_TRUE(obstaclesOf().addLaserManual(c.laserRow, c.laserCol, c.horizontal));
        WC* laser = at(c.laserRow, c.laserCol)->winCondition();
        ASSERT_NE(laser, nullptr);
        laser->laserCharge(tower().laserManualTimeLimit - 1);  // the pass fills it
        if (c.horizontal) {
            for (int col = 0; col < tower().col; ++col) {
                if (col != c.laserCol) paint(c.laserRow, col, kA);
            }
        } else {
            for (int r = 0; r < tower().ren - 1; ++r) {
                if (r != c.laserRow) paint(r, c.laserCol, kA);
            }
        }
        if (c.booster == 2) at(7, 23)->setStatic(false, false, false);
        const int goal = goalLeft();
        const int moves = limit("moves");
        useOn(c.booster, 3, 23);
        ASSERT_TRUE(useEnds());
        EXPECT_EQ(db().winConditions.at("laserManuals"), 4) << "counted once";
        EXPECT_EQ(laser->timerCounter, 0) << "emptied";
        EXPECT_EQ(goal - goalLeft(), c.opened);
        EXPECT_EQ(limit("moves"), moves);
        EXPECT_EQ(stock(c.booster), 2);
        obstaclesOf().laserManualList.clear();
    }
}

// --- A hammer on a tower of one row (and its spare) ---------------------------------------

class ShortHammer : public BoosterUse {
protected:
    ShortHammer() { rows_ = 1; }
};

TEST_F(ShortHammer, StartsAtRowZeroAndEndsAfterItsOneBlow) {
    ASSERT_EQ(tower().ren, 2);
    paint(0, 23, kA);
    useOn(2, 0, 23);
    EXPECT_EQ(goalLeft(), kGoal - 1);
    runFor(0.5);
    EXPECT_FALSE(tower().boosterInUse) << "one blow of 0.4 s";
    EXPECT_EQ(effects("powHitBlock2"), 1);
    EXPECT_EQ(stock(2), 2);
    EXPECT_EQ(reported(), std::vector<std::string>{"HAMMER"});
}

// --- On a tower of 20 rows the hammer outlasts its 4.2 s cool-down -----------------------

class LongHammer : public BoosterUse {
protected:
    LongHammer() { rows_ = 19; }
    void SetUp() override {
        registerLevelScene(420);  // pillows enough for 20 rows and their refills
        BoosterUse::SetUp();
    }
};

TEST_F(LongHammer, NoMoveOrSecondUseOverlapsItAndItCostsOneUnitAndNoMove) {
    ASSERT_EQ(tower().ren, 20);
    at(8, 23)->setStatic(false, false, false);  // a static pillow the hammer passes
    const int moves = limit("moves");
    // A bomb and an ice source would react to any ordinary chain.
    ASSERT_TRUE(obstaclesOf().addBbomb(5, 5, 1));
    ASSERT_TRUE(obstaclesOf().addIce(5, 15, false));
    obstacles::WinCondition* bomb = at(5, 5)->winCondition();
    bomb->timerCounter = 9;
    // A manual laser the hammer fills: its shot is one more chain of the use.
    db().setWinCondition("laserManuals", 3);
    ASSERT_TRUE(obstaclesOf().addLaserManual(12, 23, true));
    at(12, 23)->winCondition()->laserCharge(tower().laserManualTimeLimit - 1);
    useOn(2, 1, 23, 2);
    runFor(5.0);  // past the hammer's 4.2 s cool-down, the hammer still falling
    ASSERT_TRUE(tower().boosterInUse);
    EXPECT_FALSE(tower().touchCoolDown) << "the gate waits for the hammer";
    const int goal = goalLeft();
    paintCells({{2, 10}, {2, 11}, {2, 12}}, kA);
    tapPillow(2, 11);
    rig().resetPU();
    EXPECT_TRUE(gc().executeColPU) << "the HUD cannot disarm it";
    gc().blockPUCounter = 1;
    rig().onBlockPU();
    EXPECT_FALSE(gc().executeBlockPU);
    EXPECT_EQ(goalLeft(), goal) << "the tap opened nothing";
    ASSERT_TRUE(useEnds());
    EXPECT_EQ(bomb->timerCounter, 9) << "no bomb ticked";
    EXPECT_EQ(obstaclesOf().iceList.size(), 1u) << "no ice spread";
    EXPECT_EQ(db().winConditions.at("laserManuals"), 2) << "the laser fired";
    EXPECT_EQ(stock(2), 1);
    EXPECT_EQ(reported(), std::vector<std::string>{"HAMMER"});
    EXPECT_EQ(limit("moves"), moves);
}

}  // namespace
