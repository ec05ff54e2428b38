/*
 * Drives the block-eating worms and the pillow-repainting generators on a started tower, then
 * reads the outcome from the pillows, the body list, the log and the effect counts. One call to
 * blockEaterEat gives the worms on the tower a step: a worm takes a plain pillow beside it, or
 * else crawls onto a static one, and leaves a body piece in the cell it quits. Heads and pieces
 * carry the same component, so one helper reads both. Where a step could end in several cells, a
 * test accepts the whole set or walls cells off until one is left.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/block_eater.h"
#include "obstacle_fixture.h"
#include "obstacles/tower_obstacles.h"

namespace obstacle_tests {
namespace {

class EaterAndGenerator : public ObstacleTest {
protected:
    void SetUp() override { startObstacles(); }
    obstacles::TowerObstacles& o() { return obstaclesOf(); }
    // A worm's head on a static pillow of (r, c), as the tower's build puts one.
    engine::GameObject* worm(int r, int c) {
        at(r, c)->setStatic(false, false, true);
        o().addBlockEater(tower(), r, c, nullptr, 0);
        // The new head is read from the back of the list, so this relies on addBlockEater
        // appending.
        return o().blockEaterList.back().get();
    }
    static board::BlockEater& eater(engine::GameObject* head) { return *head->getComponent<board::BlockEater>(); }
    // A ball makes its pillow neither food nor a way through. The assertion sits in a void helper,
    // so a failure ends the helper and not the test that called it.
    void wall(int r, int c) { ASSERT_TRUE(o().addBall(r, c, 1)); }
    std::vector<std::string> bodyNames() {
        std::vector<std::string> names;
        // A piece that has gone gives an empty name, which keeps the names at the indices of the
        // list.
        for (const auto& h : o().blockEaterBodyList) names.push_back(h.get() != nullptr ? h->name() : "");
        return names;
    }
};

TEST_F(EaterAndGenerator, AWormEatsOneOfItsFourFoodNeighboursAndTurnsToIt) {
    engine::GameObject* head = worm(4, 10);
    o().blockEaterEat();
    const board::BlockEater& e = eater(head);
    const std::set<std::pair<int, int>> around{{4, 9}, {5, 10}, {4, 11}, {3, 10}};
    ASSERT_EQ(around.count({e.ren, e.col}), 1u);
    // Headings: 0 left, 1 up, 2 right, 3 down.
    const std::pair<int, int> ahead[] = {{4, 9}, {5, 10}, {4, 11}, {3, 10}};
    // The heading is an index into the table above. Up adds to the row, so from (4, 10) heading 1
    // is (5, 10).
    EXPECT_EQ(ahead[e.dir], std::make_pair(e.ren, e.col));
    EXPECT_TRUE(at(e.ren, e.col)->staticBlock) << "the eaten pillow turns static";
    EXPECT_EQ(bodyNames(), std::vector<std::string>{"Conditions/BlockEaterBodyD"}) << "the tail first";
    EXPECT_EQ(eater(o().blockEaterBodyList[0].get()).ren, 4);
    EXPECT_EQ(eater(o().blockEaterBodyList[0].get()).col, 10);
    EXPECT_EQ(clipCount("snakeEatBlock"), 1);

    // The next piece is straight or a bend by the turn.
    const int before = e.dir;
    o().blockEaterEat();
    ASSERT_EQ(o().blockEaterBodyList.size(), 2u);
    const std::string second = bodyNames()[1];
    if (e.dir == before) {
        EXPECT_EQ(second, "Conditions/BlockEaterBodyA");
    } else if (e.dir == (before + 1) % 4) {
        // A quarter turn is one step modulo 4: from left (0) to up (1) gives C, from left to down
        // (3) gives B. Adding 3 instead of subtracting 1 keeps the value from going negative.
        EXPECT_EQ(second, "Conditions/BlockEaterBodyC");
    } else if (e.dir == (before + 3) % 4) {
        EXPECT_EQ(second, "Conditions/BlockEaterBodyB");
    }
}

TEST_F(EaterAndGenerator, AWormNeverEatsTheBottomRowItCrawlsBackOrStays) {
    // Beside row 0, with static neighbours elsewhere: it crawls onto one of them.
    engine::GameObject* head = worm(1, 10);
    for (auto [r, c] : std::vector<std::pair<int, int>>{{1, 9}, {1, 11}, {2, 10}}) at(r, c)->setStatic(false, false, true);
    o().blockEaterEat();
    EXPECT_FALSE(at(0, 10)->staticBlock);
    const board::BlockEater& e = eater(head);
    EXPECT_NE(std::make_pair(e.ren, e.col), std::make_pair(0, 10));
    EXPECT_NE(std::make_pair(e.ren, e.col), std::make_pair(1, 10));

    // Walled in by obstacles: it stays.
    engine::GameObject* stuck = worm(1, 20);
    wall(1, 19);
    wall(1, 21);
    wall(2, 20);
    const std::size_t pieces = o().blockEaterBodyList.size();
    o().blockEaterEat();
    EXPECT_EQ(eater(stuck).ren, 1);
    EXPECT_EQ(eater(stuck).col, 20);
    EXPECT_FALSE(at(0, 20)->staticBlock);
    EXPECT_EQ(o().blockEaterBodyList.size(), pieces + 1) << "only the other worm left a piece";
}

TEST_F(EaterAndGenerator, CrawlingBackOverItsTrailTakesUpThePieceThere) {
    engine::GameObject* head = worm(4, 10);
    wall(4, 9);
    wall(5, 10);
    wall(3, 10);  // the only food: (4, 11)
    o().blockEaterEat();
    // Fatal, because the walls that follow are laid round (4, 11).
    ASSERT_EQ(eater(head).col, 11);
    wall(4, 12);
    wall(5, 11);
    wall(3, 11);  // nothing left but the trail behind it
    o().blockEaterEat();
    EXPECT_EQ(eater(head).col, 10);
    // Still one piece: the one at (4, 10) is taken up and a new one is left at (4, 11).
    ASSERT_EQ(o().blockEaterBodyList.size(), 1u) << "the tail piece at (4, 10) went";
    EXPECT_EQ(eater(o().blockEaterBodyList[0].get()).col, 11);
    EXPECT_TRUE(log_.contains("DESTROY"));
}

TEST_F(EaterAndGenerator, OfTwoWormsTheLaterEatsFirst) {
    worm(4, 10);
    engine::GameObject* later = worm(4, 12);
    // These six walls leave (4, 11) as the only food for both worms.
    for (auto [r, c] : std::vector<std::pair<int, int>>{{4, 9}, {5, 10}, {3, 10}, {4, 13}, {5, 12}, {3, 12}}) wall(r, c);
    o().blockEaterEat();
    EXPECT_EQ(eater(later).col, 11) << "the later worm took the food between them";
    // At least one, because the test leaves open whether the earlier worm then moves and drops a
    // piece too.
    ASSERT_GE(o().blockEaterBodyList.size(), 1u);
    EXPECT_EQ(eater(o().blockEaterBodyList[0].get()).col, 12) << "its piece was left first";
}

TEST_F(EaterAndGenerator, AGeneratorInTheBottomRowRepaintsRowsZeroToTwoNeverItsColumn) {
    std::vector<Block*> before;
    for (int r = 0; r < tower().ren; ++r) {
        for (int c = 0; c < tower().col; ++c) before.push_back(at(r, c));
    }
    o().spawnBlockGenerator(0, 10, kC, 40);
    int changed = 0;
    for (int r = 0; r < tower().ren; ++r) {
        for (int c = 0; c < tower().col; ++c) {
            // A repaint puts another Block in the cell, so identity is compared, not colour. The
            // index matches because the vector was filled row by row.
            if (at(r, c) == before[static_cast<std::size_t>(r * tower().col + c)]) continue;
            ++changed;
            EXPECT_LE(r, 2) << c;
            EXPECT_NE(c, 10);
            EXPECT_EQ(at(r, c)->color, kC);
        }
    }
    // This counts cells, and one cell may be repainted more than once, so the bound is loose; the
    // effects count the 40 repaints exactly.
    EXPECT_GT(changed, 5);
    EXPECT_EQ(effectCount("particleOpenBchameleon"), 40);
}

TEST_F(EaterAndGenerator, AWalledInGeneratorGivesUpWithALogLine) {
    for (int r = 0; r < tower().ren - 1; ++r) {
        for (int c = 0; c < tower().col; ++c) at(r, c)->staticBlock = true;
    }
    o().spawnBlockGenerator(4, 10, kC, 5);
    EXPECT_TRUE(log_.contains("no free pillow in reach, 5 pillows not repainted"));
    EXPECT_EQ(effectCount("particleOpenBchameleon"), 0);
}

TEST_F(EaterAndGenerator, ARandomGeneratorPaintsOnlyColoursTheLevelPlays) {
    // The bound of 4 in the colour check rests on this.
    ASSERT_EQ(tower().avalibleMaterials, 4);
    WC& cake = place(4, 22, "BlockGenerator");
    cake.colorGenerator = 0;
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        cake.hitAcumulator = 0;  // the next hit is the first of a cycle: it draws the colour
        at(4, 22)->updateConditionHits(0);
        drawn.insert(at(4, 22)->generatorColor);
    }
    for (int colour : drawn) EXPECT_LT(colour, 4);
    // A generator stuck on one colour would pass the bound above, so more than one must turn up.
    EXPECT_GT(drawn.size(), 1u);
}

}  // namespace
}  // namespace obstacle_tests
