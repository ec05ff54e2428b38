#include <gtest/gtest.h>

#include <set>

#include "board/block.h"
#include "board_fixture.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "obstacles/ring_swapper.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace {

using board_tests::BoardTest;

TEST_F(BoardTest, NeighboursWrapAcrossTheSeamAndStopAtTheRowEnds) {
    makeTower(9);
    // 9 playable rows: rows 0 to 8, spare row 9.
    const struct {
        int in, left, right;
    } columns[] = {{0, 29, 1}, {29, 28, 0}, {15, 14, 16}, {1, 0, 2}, {28, 27, 29}};
    for (const auto& c : columns) {
        EXPECT_EQ(tower->leftBlock(c.in), c.left) << c.in;
        EXPECT_EQ(tower->rightBlock(c.in), c.right) << c.in;
    }
    const struct {
        int in, up, down;
    } rows[] = {{0, 1, 0}, {1, 2, 0}, {7, 8, 6}, {8, 8, 7}, {9, 9, 8}};
    for (const auto& r : rows) {
        EXPECT_EQ(tower->upBlock(r.in), r.up) << r.in;
        EXPECT_EQ(tower->downBlock(r.in), r.down) << r.in;
    }
}

TEST_F(BoardTest, BuildFillsEveryCellAndHidesTheSpareRow) {
    layout.fillRow(9, 1);
    layout.fillRow(8, 2);
    makeTower(9);
    EXPECT_EQ(tower->getRen(), 10);
    for (int c = 0; c < 30; ++c) {
        for (int r = 0; r < 10; ++r) {
            board::Block* b = tower->blockAt(r, c);
            ASSERT_NE(b, nullptr);
            ASSERT_NE(b, tower->placeholder());
            EXPECT_EQ(b->ren, r);
            EXPECT_EQ(b->col, c);
            EXPECT_FALSE(b->isBussyFalling);
            EXPECT_EQ(b->gameObject().activeSelf(), r != 9) << r;
        }
        EXPECT_EQ(tower->blockAt(9, c)->color, 0);
        EXPECT_EQ(tower->blockAt(8, c)->color, 1);
    }
    expectInvariants();
}

TEST_F(BoardTest, PillowsStandOnTheCylinder) {
    makeTower(9);
    for (int c : {0, 7, 23, 29}) {
        board::Block* b = tower->blockAt(3, c);
        const engine::Vec3 p = b->transform().position();
        EXPECT_NEAR(p.x, 0.0f, 1e-5f);
        EXPECT_NEAR(p.y, 3 * 0.21f, 1e-5f);
        EXPECT_NEAR(p.z, 0.0f, 1e-5f);
        EXPECT_NEAR(b->transform().eulerAngles().y, static_cast<float>(c * 12), 1e-3f);
        EXPECT_EQ(b->transform().parent(), &tower->transform());
    }
    // The crown stands one row above the spare row.
    EXPECT_NEAR(tower->crownInstance->transform().position().y, 10 * 0.21f, 1e-5f);
}

TEST_F(BoardTest, CellCodesPlacePillowsAndTheirObjects) {
    // The top rows are covered: codes along row 8.
    const int codes[] = {0, 3, 7, 9, 12, 98, 99, 113, 129, -4, 8};
    layout.rows = {8, 9};
    for (int i = 0; i < 11; ++i) layout.cells[{8, i}] = codes[i];
    makeTower(9, 4);
    EXPECT_EQ(tower->blockAt(8, 1)->color, 2);
    EXPECT_EQ(tower->blockAt(8, 2)->color, 6);   // (7 - 1) mod 7: a second-stock colour
    EXPECT_EQ(tower->blockAt(8, 10)->color, 0);  // (8 - 1) mod 7
    EXPECT_TRUE(tower->blockAt(8, 5)->staticBlock);
    EXPECT_TRUE(tower->blockAt(8, 6)->staticBlock);
    EXPECT_EQ(tower->blockAt(8, 6)->color, -1);
    EXPECT_FALSE(tower->blockAt(8, 0)->staticBlock);

    using WC = obstacles::WinCondition;
    auto kindAt = [&](int c) { return tower->blockAt(8, c)->conditionKind(); };
    EXPECT_EQ(kindAt(3), WC::ice);    // 9: the ice digit
    EXPECT_EQ(kindAt(8), WC::ice);    // 129 fits no pillow rule: a random pillow, then ice
    EXPECT_EQ(kindAt(7), WC::bbomb);  // 113: a bomb of timer 3 x 2 + 12 on a pillow still in play
    EXPECT_EQ(tower->blockAt(8, 7)->winCondition()->timerCounter, 18);
    EXPECT_LT(tower->blockAt(8, 7)->color, 4);
    EXPECT_EQ(tower->blockAt(8, 3)->color, 98);
    for (int c : {0, 1, 2, 4, 5, 6, 9, 10}) EXPECT_EQ(kindAt(c), -1) << c;
    // 12: a bubble over a pillow of colour 1, which stays in play.
    ASSERT_EQ(obstaclesOf().bubbleList.size(), 1u);
    EXPECT_EQ(obstaclesOf().getBubble(8, 4), obstaclesOf().bubbleList.front().get());
    EXPECT_EQ(tower->blockAt(8, 4)->color, 1);
    ASSERT_EQ(obstaclesOf().blockEaterList.size(), 1u);
    EXPECT_TRUE(log_.contains("cell code 129"));
    EXPECT_TRUE(log_.contains("cell code -4"));
    EXPECT_EQ(obstaclesOf().iceList.size(), 2u);
}

TEST_F(BoardTest, RingMasksPlaceMarkersOnTheirRows) {
    const struct {
        int left, right;
        std::vector<std::pair<bool, int>> rings;
    } cases[] = {{5, 0, {{false, 0}, {false, 2}}},
                 {0, 2, {{true, 1}}},
                 {-1, -1, {}},
                 {-8, 3, {{true, 0}, {true, 1}}},  // a mask below 0 places nothing
                 {3, 4, {{false, 0}, {false, 1}, {true, 2}}}};
    for (const auto& c : cases) {
        restartEngine();
        layout = {};
        layout.header["ringLeft"] = c.left;
        layout.header["ringRight"] = c.right;
        makeTower(9, 4, 30);
        std::vector<std::pair<bool, int>> got;
        for (const auto& h : obstaclesOf().ringSwapperList) {
            const auto* ring = h.get()->getComponent<obstacles::RingSwapper>();
            ASSERT_NE(ring, nullptr);
            got.emplace_back(ring->right, ring->row);
            // At the row's column-0 pillow, unturned.
            const engine::Vec3 at = tower->blockAt(ring->row, 0)->transform().position();
            EXPECT_NEAR(glm::distance(h.get()->transform().position(), at), 0.0f, 1e-5f);
        }
        EXPECT_EQ(got, c.rings) << c.left << "/" << c.right;
    }
    // A bit beyond the tower (row 12 of 10) finds no pillow: logged, ignored.
    restartEngine();
    layout = {};
    layout.header["ringLeft"] = (1 << 12) | 1;
    makeTower(9, 4, 30);
    EXPECT_EQ(obstaclesOf().ringSwapperList.size(), 1u);
    EXPECT_TRUE(log_.contains("ring for row 12 finds no pillow"));
}

TEST_F(BoardTest, StockNeverHandsOutItsPlaceholder) {
    makeTower(9, 4, 20, false);
    board::Block* hole = tower->placeholder();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->color, 0);
    tower->ren = 10;
    tower->blockGrid.resize(10, 30);
    std::set<board::Block*> handed;
    // 80 playable pillows, one of them the placeholder: 79 can be handed out.
    for (int i = 0; i < 100; ++i) {
        const int r = i / 30, c = i % 30;
        board::Block* b = i % 2 == 0 ? tower->spawnBlock(r, c) : tower->spawnBlock(r, c, i % 4);
        if (i < 79) {
            ASSERT_NE(b, nullptr) << i;
            EXPECT_NE(b, hole);
            EXPECT_TRUE(handed.insert(b).second);
        } else {
            EXPECT_EQ(b, nullptr);
            EXPECT_EQ(tower->blockAt(r, c), hole);  // the cell is never left without an object
        }
    }
    EXPECT_EQ(tower->initialBlockList.size(), 1u);
    EXPECT_EQ(tower->initialBlockList.front().get(), hole);
    EXPECT_TRUE(log_.contains("pillow stock empty"));
}

TEST_F(BoardTest, ColourCoolDownMovesNewPillowsToTheNextColour) {
    makeTower(9, 4, 200, false);
    tower->ren = 10;
    tower->blockGrid.resize(10, 30);
    const struct {
        int cool, asked, got;
    } cases[] = {{1, 1, 2}, {3, 3, 0}, {1, 2, 2}, {-1, 1, 1}, {0, 0, 1}};
    int cell = 0;
    for (const auto& c : cases) {
        tower->colorCoolDown = c.cool;
        board::Block* b = tower->spawnBlock(cell / 30, cell % 30, c.asked);
        ++cell;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->color, c.got) << "cool " << c.cool << " asked " << c.asked;
    }
    // With a cool-down on, random pillows never come in the cooled colour.
    tower->colorCoolDown = 2;
    for (int i = 0; i < 100; ++i, ++cell) {
        board::Block* b = tower->spawnBlock(cell / 30, cell % 30);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(b->color, 2);
    }
}

TEST_F(BoardTest, MissingColourTakesAnyPillowOfTheSameStock) {
    makeTower(9, 4, 3, false, 5);  // colour 4 is the second stock: 3 pillows, one of them entry 0
    tower->ren = 10;
    tower->blockGrid.resize(10, 30);
    for (int i = 0; i < 2; ++i) ASSERT_NE(tower->spawnBlock(0, i, 4), nullptr);
    // The second stock holds only its first entry now.
    EXPECT_EQ(tower->spawnBlock(0, 5, 4), nullptr);
    EXPECT_EQ(tower->remanentBlockList.size(), 1u);
}

TEST_F(BoardTest, ReduceFragmentationRecoloursLonePillows) {
    // Row 0 alternates colours so no pillow has an equal neighbour on its row.
    layout.rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int r = 0; r <= 9; ++r) {
        for (int c = 0; c < 30; ++c) layout.cells[{r, c}] = 1 + (r + c) % 4;
    }
    makeTower(9);
    engine::Random::seed(7);
    tower->reduceFragmentation();
    for (int r = 0; r <= 8; ++r) {
        for (int c = 0; c < 30; ++c) {
            // Scanning in place leaves no playable pillow alone below the spare row... but
            // a recolour may isolate an earlier cell again; each pillow took a neighbour's colour.
            EXPECT_GE(tower->blockAt(r, c)->color, 0);
            EXPECT_LT(tower->blockAt(r, c)->color, 4);
        }
    }
    EXPECT_TRUE(tower->hasEqualNeighbor(0, 0) || tower->hasEqualNeighbor(0, 1));
}

TEST_F(BoardTest, OrnamentsFollowTheirFrequency) {
    makeTower(9);
    tower->ornamentFrecuency = 0;
    tower->CreateStaticOrnaments();
    EXPECT_TRUE(log_.contains("ornament frequency 0"));
    int statics = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 30; ++c) statics += tower->blockAt(r, c)->staticBlock ? 1 : 0;
    EXPECT_EQ(statics, 0);

    // One ornament every 100 cells of the rows 2 to 8 (210 cells): anchors at 100 and 200.
    tower->ornamentFrecuency = 100;
    tower->CreateStaticOrnaments();
    EXPECT_TRUE(tower->blockAt(2 + 99 / 30, 99 % 30)->staticBlock);
    EXPECT_TRUE(tower->blockAt(2 + 199 / 30, 199 % 30)->staticBlock);
    EXPECT_NE(tower->blockAt(2 + 99 / 30, 99 % 30)->ornamentInstance.get(), nullptr);
}

}  // namespace
