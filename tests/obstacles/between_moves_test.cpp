/*
 * Plays moves on the tower and checks the turns that follow each one before the next tap is
 * accepted. The gate is tower().touchCoolDown, which is true while taps are accepted. Tests that
 * need a move place their obstacles first, then tap a fixed group and step frames until the gate
 * opens or stays open. The others call the obstacle code directly, without a move, to check what
 * boxes, matchers and prisoners do.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "obstacle_fixture.h"
#include "obstacles/tower_obstacles.h"

namespace obstacle_tests {
namespace {

// Between two moves: rings, settling, automatic lasers, boxes, trapped balloons, matchers.
class BetweenMoves : public ObstacleTest {
protected:
    void SetUp() override { startObstacles(); }
    obstacles::TowerObstacles& o() { return obstaclesOf(); }
    // Gives null when the pillow carries no win condition, as after a box that yielded a power-up.
    // The cell is looked up on each call, so the result follows whatever pillow sits there now.
    WC* on(int r, int c) { return at(r, c)->winCondition(); }
    // A group of three in the bottom row, far from what is watched.
    void tapGroup() {
        // Repainting the three cells makes the tap valid on every move, whatever colours fell into
        // them after the last one.
        paintCells({{0, 26}, {0, 27}, {0, 28}}, kA);
        tapPillow(0, 27);
    }
    // Runs until the gate has stayed open for a while: the move and every turn it brings.
    void playOut() {
        double open = 0.0;
        // The gate can open briefly between the fall and an automatic turn, so one open frame
        // proves nothing. A closed frame resets the count, and about 18 open frames in a row are
        // needed. The limit of 600 frames is ten seconds.
        for (int i = 0; i < 600 && open < 0.3; ++i) {
            step(1);
            open = tower().touchCoolDown ? open + 1.0 / 60.0 : 0.0;
        }
        // The tapped cell must hold a settled pillow again, or the next tapGroup() would tap one
        // that is still leaving.
        ASSERT_TRUE(runUntil([&] { return !at(0, 27)->open && !at(0, 27)->isDetached; }, 2.0));
        settle();
    }
    // Seconds the gate stays closed from the release of a move.
    double gateClosedFor() {
        // This measures up to the first reopening only, so a test that wants later turns finished
        // calls playOut() afterwards. A gate that never reopens gives about 5 seconds.
        tapGroup();
        double closed = 0.0;
        while (!tower().touchCoolDown && closed < 5.0) {
            step(1);
            closed += 1.0 / 60.0;
        }
        return closed;
    }
};

TEST_F(BetweenMoves, WithoutRingsAndLasersTheGateOpensWithTheMovesFall) {
    const double closed = gateClosedFor();
    EXPECT_LT(closed, 0.3);
    for (int i = 0; i < 30; ++i) {
        step(1);
        ASSERT_TRUE(tower().touchCoolDown) << "nothing closes it again";
    }
}

TEST_F(BetweenMoves, ARingTurnsItsRowOneColumnAMoveCarryingItsLaserAndHoldsTheGate) {
    o().addRing(tower(), true, 2);  // right: column c goes to c - 1
    ASSERT_TRUE(o().addLaserAuto(2, 10, 0, true));
    // The pointers are taken before the move, so the checks follow the same two pillows to their
    // new columns and cannot be fooled by lookalikes.
    Block* watched = at(2, 5);
    Block* laser = at(2, 10);
    const double closed = gateClosedFor();
    EXPECT_GE(closed, 0.8);
    playOut();
    EXPECT_EQ(at(2, 4), watched);
    EXPECT_EQ(watched->col, 4);
    EXPECT_EQ(at(2, 9), laser) << "the laser's pillow turns with its row";
    // The pillow must also face its new column. Each column spans 360 / col degrees in whole
    // numbers; a tower of 30 columns would have 12 each, and 48 for column 4.
    const engine::Quat expected = engine::quatFromEuler(engine::Vec3(0.0f, 4.0f * (360 / tower().col), 0.0f));
    EXPECT_NEAR(std::abs(glm::dot(expected, watched->transform().rotation())), 1.0f, 1e-3f);
    EXPECT_EQ(clipCount("ringSwapperSwapps"), 1);
}

TEST_F(BetweenMoves, AutomaticLasersFireEveryThirdMoveAndCostNoMove) {
    // The third argument is the starting charge. Beginning at 0 and 1 makes the two lasers fire on
    // different moves: the first on move 3, the second on moves 2 and 5.
    ASSERT_TRUE(o().addLaserAuto(4, 5, 0, true));
    ASSERT_TRUE(o().addLaserAuto(6, 15, 1, true));
    WC* a = on(4, 5);
    WC* b = on(6, 15);
    // Charges after each move (a fired laser comes back at 0 after its own turn).
    const std::vector<std::pair<int, int>> charges{{1, 2}, {2, 0}, {0, 1}, {1, 2}, {2, 0}};
    for (std::size_t m = 0; m < charges.size(); ++m) {
        SCOPED_TRACE("move " + std::to_string(m + 1));
        tapGroup();
        playOut();
        EXPECT_EQ(a->timerCounter, charges[m].first);
        EXPECT_EQ(b->timerCounter, charges[m].second);
        // The limit starts at 20 and must read 18 after move 2, although a laser turn ran as well.
        EXPECT_EQ(limit("moves"), 20 - static_cast<int>(m) - 1) << "a laser turn gives its move back";
        EXPECT_FALSE(tower().isLaserReady);
        EXPECT_FALSE(o().comeFromAutoLaserTurn);
    }
}

TEST_F(BetweenMoves, ALaserTurnOpensTheLasersRow) {
    // Starting at charge 2, the laser reaches three on the very first move.
    ASSERT_TRUE(o().addLaserAuto(4, 5, 2, true));
    Block* inRow = at(4, 20);
    tapGroup();
    // The pillow may be caught opening, detached or already replaced in its cell, depending on the
    // frame, so any of the three counts as taken.
    ASSERT_TRUE(runUntil([&] { return inRow->open || inRow->isDetached || at(4, 20) != inRow; }, 2.0))
        << "the horizontal laser's shot takes its row";
    playOut();
    EXPECT_EQ(limit("moves"), 19);
}

TEST_F(BetweenMoves, EveryBoxCodePlacesItsContent) {
    using K = WC::conditionType;
    const struct {
        int code;
        std::vector<K> kinds;  // any of these; none: a power-up
    } cases[] = {{1, {K::ball}},         {2, {K::ice}},        {3, {K::lego}},       {4, {K::colorLego}},
                 {5, {K::moneyBox}},     {6, {}},              {7, {}},              {8, {K::jail}},
                 {12, {K::sandClock}},   {13, {K::voodieJail}}, {14, {K::colorLego}}, {15, {K::lego}},
                 {16, {}},               {18, {K::poolColor}},  {99, {K::ball}},      {-3, {K::ball}}};
    // Each code gets its own column, so earlier contents stay in place. Codes 14 and 15 land in
    // columns 10 and 11, which the balloon checks below rely on.
    int column = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        const int col = column++;
        o().spawnRandObject(3, col, c.code);
        const Block* b = at(3, col);
        if (c.kinds.empty()) {
            EXPECT_GT(b->powerUpType(), 0);
            continue;
        }
        ASSERT_NE(b->winCondition(), nullptr);
        EXPECT_EQ(b->winCondition()->typeCondition, c.kinds.front());
    }
    // The two balloon codes were held back as bricks until the gate reopens.
    EXPECT_EQ(o().trapBalloons.size(), 2u);
    o().releaseTrapBallons();
    EXPECT_TRUE(on(3, 10)->isVoodieBallon());
    EXPECT_TRUE(on(3, 11)->isBallon());
    EXPECT_TRUE(o().trapBalloons.empty());
}

// The draws are random, hence the 40 rounds. Codes 14 and 15 would place held-back balloons, which
// look like bricks at first, so bricks are ruled out in the top row as well.
TEST_F(BetweenMoves, DrawnBoxesPutNoBalloonInTheTopRowsAndNoPoolBallOnTheBottomRow) {
    const int top = tower().ren - 2;
    for (int i = 0; i < 40; ++i) {
        const int c = i % tower().col;
        for (int code : {14, 15}) {
            o().spawnRandObject(top, c, code);
            const WC* w = on(top, c);
            ASSERT_TRUE(w != nullptr || at(top, c)->powerUpType() > 0) << "drawn again: something else";
            if (w != nullptr) {
                EXPECT_FALSE(w->isBallon() || w->isVoodieBallon() || w->is(WC::lego) || w->is(WC::colorLego))
                    << code;
            }
            EXPECT_TRUE(o().trapBalloons.empty());
            // The cell is emptied after each draw, so the next check cannot pass or fail on an
            // earlier result.
            if (w != nullptr) at(top, c)->inmediateFreeWinCondition();
            at(top, c)->resetPowerUp();
        }
        o().spawnRandObject(0, c, 11);
        ASSERT_TRUE(at(0, c)->winCondition() != nullptr || at(0, c)->powerUpType() > 0);
        if (const WC* w = on(0, c)) {
            EXPECT_FALSE(w->isPool8());
        }
        if (at(0, c)->winCondition() != nullptr) at(0, c)->inmediateFreeWinCondition();
        at(0, c)->resetPowerUp();
        // A redraw on the bottom row may hold back a balloon, which would break the next round's
        // check that the list is empty.
        o().trapBalloons.clear();
    }
}

TEST_F(BetweenMoves, ABoxsBalloonRisesOnlyAfterTheGateReopens) {
    tapGroup();
    // Column 5 is far from the tapped columns 26 to 28, so the fall does not move this pillow and
    // the same cell can be read afterwards.
    o().spawnRandObject(3, 5, 15);  // a box opening during the move
    EXPECT_TRUE(on(3, 5)->is(WC::lego));
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
    EXPECT_TRUE(on(3, 5)->isBallon());
    EXPECT_FALSE(on(3, 5)->gravityOff);
}

TEST_F(BetweenMoves, MatchersOfOneColourJoinAndForceTheNextMatcher) {
    // The matchers share neither a row nor a column, so joining can depend only on the colour they
    // show.
    for (auto [r, c] : std::vector<std::pair<int, int>>{{3, 5}, {5, 10}, {2, 18}}) ASSERT_TRUE(o().addMatcher(r, c, 2));
    for (auto [r, c] : std::vector<std::pair<int, int>>{{3, 5}, {5, 10}, {2, 18}}) o().addMatchElement(*at(r, c));
    auto show = [](WC* m, int colour) {
        // Exactly one pin is left active, and its index is the colour the matcher shows.
        for (std::size_t i = 0; i < m->pins.size(); ++i) m->pins[i]->setActive(static_cast<int>(i) == colour);
    };
    WC* odd = on(2, 18);
    show(odd, 0);
    show(on(3, 5), 1);
    show(on(5, 10), 1);
    EXPECT_FALSE(o().checkMatch()) << "two colours";
    EXPECT_FALSE(tower().forceMatcher);
    show(odd, 1);
    EXPECT_TRUE(o().checkMatch());
    EXPECT_TRUE(tower().forceMatcher);
}

// A column of prisoners empties upward, one pillow each 0.1 s.
TEST_F(BetweenMoves, TwoStackedPrisonersAreReleasedATenthOfASecondApart) {
    // Releases count this goal down, so it is set above two to leave room for both.
    db().setWinCondition("prisoners", 5);
    ASSERT_TRUE(o().addPrisoner(0, 5));
    ASSERT_TRUE(o().addPrisoner(1, 5));
    at(0, 5)->releasePrisoner(0);
    EXPECT_EQ(db().winConditions.at("prisoners"), 4);
    // Only the lower prisoner is released by hand. At 0.07 s the next is still waiting; at 0.13 s
    // the 0.1 s delay has passed and it has gone by itself.
    runFor(0.07);
    EXPECT_EQ(db().winConditions.at("prisoners"), 4) << "the one above waits";
    runFor(0.06);
    EXPECT_EQ(db().winConditions.at("prisoners"), 3);
}

}  // namespace
}  // namespace obstacle_tests
