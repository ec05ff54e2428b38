// Random placement at level start, over many seeds: the rows and cells each kind may take,
// counts above what the tower can hold, towers too small for a kind; then the green
// sequencer's election and what a missing template does to the build.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/block.h"
#include "board/board_fixture.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/win_condition.h"

namespace {

using board::Block;
using board_tests::BoardTest;
using WC = obstacles::WinCondition;

// Rebuilds a tower from a seed, a layout and a set of counters, then reads the board back to see
// where the obstacles landed. A test fills `layout` first, since the build takes its fixed cells
// from there, and then calls `buildWith`, which places the counted obstacles on what is left. The
// helpers scan the finished tower or its bubble list. Claims about chance are gathered over a
// range of fixed seeds, so a failing seed can be replayed on its own.
class RandomPlacementTest : public BoardTest {
protected:
    // A tower of `rows` playable rows built from the layout with these counts still to place.
    void buildWith(int rows, const std::map<std::string, int>& counts, unsigned seed) {
        // The order matters: the counters live on the tower, so they can be set only after
        // `makeTower`, and they must be set before `CreateCilinder`, which spends them. The tower
        // gets one row more than asked for: with `rows` = 9 the playable rows are 0 to 8 and row 9
        // is the spare one.
        restartEngine();
        engine::Random::seed(seed);
        makeTower(rows, 4, 100, false, 4);  // a small scene keeps the many rebuilds quick
        for (const auto& [name, value] : counts) obstacles::TowerObstacles::counterOf(*tower, name) = value;
        tower->CreateCilinder();
        step(1);
    }
    // What is still to be placed: 0 after a complete build, the remainder when the cells ran out.
    int counter(const std::string& name) { return obstacles::TowerObstacles::counterOf(*tower, name); }
    // Cells whose pillow carries an obstacle of `kind`.
    std::vector<std::pair<int, int>> cellsOf(int kind) {
        // The scan includes the spare row, so an obstacle placed there by mistake shows up in the
        // result too.
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < tower->getRen(); ++r) {
            for (int c = 0; c < tower->getCol(); ++c) {
                if (tower->blockAt(r, c)->conditionKind() == kind) cells.emplace_back(r, c);
            }
        }
        return cells;
    }
    // Bubbles are read from their own list, because a bubble can lie over a pillow that already
    // carries a lego; `cellsOf` would report the lego. A cell holding two bubbles appears twice
    // here, which the duplicate check relies on.
    std::vector<std::pair<int, int>> bubbleCells() {
        std::vector<std::pair<int, int>> cells;
        for (const auto& h : obstaclesOf().bubbleList) {
            const WC* w = h.get()->getComponent<WC>();
            cells.emplace_back(w->ren, w->col);
        }
        return cells;
    }
};

TEST_F(RandomPlacementTest, KindsKeepToTheirRowsAndNeverTakeTheSpareRow) {
    const std::map<std::string, int> counts = {
        {"prisonerCounter", 8}, {"pool8Counter", 8}, {"ufoCounter", 8}, {"ballCounter", 8}, {"jellyCounter", 8}};
    // Collected over all twelve builds, since eight balls in one build may well miss the bottom
    // row.
    std::set<int> ballRows;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        buildWith(9, counts, seed);
        for (int kind : {WC::prisoner, WC::pool8, WC::ufo}) {
            const auto cells = cellsOf(kind);
            EXPECT_EQ(cells.size(), 8u) << kind;
            for (auto [r, c] : cells) {
                EXPECT_GE(r, 1) << "kind " << kind << " on the bottom row";
                EXPECT_LE(r, 8);
            }
        }
        for (auto [r, c] : cellsOf(WC::ball)) ballRows.insert(r);
        EXPECT_EQ(cellsOf(WC::jelly).size(), 8u);
        // A kind of -1 means the pillow carries no obstacle.
        for (int c = 0; c < 30; ++c) EXPECT_EQ(tower->blockAt(9, c)->conditionKind(), -1) << "spare row, column " << c;
        for (const char* name : {"prisonerCounter", "pool8Counter", "ufoCounter", "ballCounter", "jellyCounter"}) {
            EXPECT_EQ(counter(name), 0) << name;
        }
    }
    EXPECT_TRUE(ballRows.count(0)) << "balls may start on the bottom row";
}

TEST_F(RandomPlacementTest, BubblesShareNoPillowAndAvoidOnlyFixedOnes) {
    // One playable row above two of fixed pillows, legos and power-ups.
    std::map<int, int> onLego;
    int onPowerUp = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        layout = {};
        layout.rows = {0, 1};
        for (int c = 0; c < 30; ++c) {
            // Row 0 is split into ten fixed pillows, ten legos and ten power-ups; row 1 holds
            // thirty plain pillows. That leaves 50 cells for 45 bubbles, so at most five stay
            // empty and each build must put at least five bubbles on legos and five on power-ups.
            layout.cells[{0, c}] = c < 10 ? 99 : (c < 20 ? 21 : 340);
            layout.cells[{1, c}] = 1 + c % 4;
        }
        buildWith(2, {{"bubbleCounter", 45}}, seed);
        const auto cells = bubbleCells();
        EXPECT_EQ(cells.size(), 45u);
        const std::set<std::pair<int, int>> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct.size(), cells.size()) << "two on a pillow";
        for (auto [r, c] : cells) {
            const Block* b = tower->blockAt(r, c);
            EXPECT_FALSE(b->staticBlock) << r << "," << c;
            // Row 2 is the spare row of this tower.
            EXPECT_LE(r, 1);
            // Keyed by seed, so the map's size is the number of builds with a bubble on a lego,
            // while `onPowerUp` counts single bubbles over all builds.
            if (b->conditionKind() == WC::lego) ++onLego[static_cast<int>(seed)];
            if (b->powerUpType() >= 0) ++onPowerUp;
        }
    }
    EXPECT_GT(onLego.size(), 8u) << "bubbles go onto legos";
    EXPECT_GT(onPowerUp, 12) << "and onto power-ups";
}

TEST_F(RandomPlacementTest, CountAboveTheFreeCellsFillsThemAndLogsOnce) {
    layout = {};
    layout.fillRow(0, 99);  // row 0 fixed: 30 free pillows in row 1
    layout.rows.insert(1);
    // Balls are placed before legos: they use up the 30 free cells, and 100 - 30 = 70 stay in the
    // counter. Had the legos gone first, only 27 balls would fit.
    buildWith(2, {{"ballCounter", 100}, {"legoCounter", 3}}, 5);
    EXPECT_EQ(cellsOf(WC::ball).size(), 30u);
    EXPECT_EQ(cellsOf(WC::lego).size(), 0u) << "no free pillow is left for the legos";
    EXPECT_EQ(log_.count("addBallsRandom finds no cell left for 70 more"), 1);
    EXPECT_EQ(log_.count("addLegosRandom finds no cell left for 3 more"), 1);
    EXPECT_EQ(counter("ballCounter"), 70);
}

TEST_F(RandomPlacementTest, TowersTooSmallForAKindEndAtOnce) {
    // Rows 0 and 1 exist, but row 1 is the spare one. Prisoners and ufos may not use row 0, so
    // they have no cell at all, while the balls fit there.
    buildWith(1, {{"prisonerCounter", 4}, {"ballCounter", 4}, {"ufoCounter", 2}}, 9);
    EXPECT_EQ(tower->getRen(), 2);
    EXPECT_TRUE(cellsOf(WC::prisoner).empty());
    EXPECT_TRUE(cellsOf(WC::ufo).empty());
    EXPECT_EQ(cellsOf(WC::ball).size(), 4u);
    EXPECT_EQ(log_.count("addPrisonerRandom finds no cell left for 4 more"), 1);

    // With no playable row the spare row is the whole tower, so even kinds allowed on the bottom
    // row place nothing.
    buildWith(0, {{"ballCounter", 4}, {"bubbleCounter", 2}}, 9);
    EXPECT_EQ(tower->getRen(), 1);
    EXPECT_TRUE(cellsOf(WC::ball).empty());
    EXPECT_TRUE(obstaclesOf().bubbleList.empty());
    EXPECT_TRUE(log_.contains("addBallsRandom finds no cell left for 4 more"));
}

// --- The green sequencer -------------------------------------------------------------------------

TEST_F(RandomPlacementTest, LowestOrderTurnsGreenThenTheNextOnceItIsGone) {
    layout = {};
    layout.rows = {2};
    // The lowest order sits in the middle column, so picking the first sequencer by position would
    // light column 3 and fail. The build itself makes the first election.
    layout.cells[{2, 3}] = 223;
    layout.cells[{2, 7}] = 221;
    layout.cells[{2, 11}] = 222;
    buildWith(9, {}, 3);
    auto green = [&](int c) { return tower->blockAt(2, c)->isSecuencerGreen(); };
    EXPECT_FALSE(green(3));
    EXPECT_TRUE(green(7));
    EXPECT_FALSE(green(11));
    // Asking again while one is lit changes nothing.
    obstaclesOf().checkGreen();
    EXPECT_TRUE(green(7));
    // Opened, the lit one leaves its pillow; the list's next check lights order 2.
    tower->blockAt(2, 7)->inmediateFreeWinCondition();
    obstaclesOf().checkGreen();
    EXPECT_TRUE(green(11));
    EXPECT_FALSE(green(3));
}

TEST_F(RandomPlacementTest, SequencersOutOfTheSequenceLightOneBelowTheSpareRow) {
    // One of three equal candidates is lit per build; sixteen seeds are enough for each column to
    // be drawn at least once.
    std::set<int> lit;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        layout = {};
        layout.rows = {4, 9};
        for (int c : {2, 5, 8}) layout.cells[{4, c}] = 220;
        for (int c : {12, 15}) layout.cells[{9, c}] = 220;  // in the spare row: never lit
        buildWith(9, {}, seed);
        int greens = 0;
        for (int c : {2, 5, 8}) {
            if (tower->blockAt(4, c)->isSecuencerGreen()) {
                ++greens;
                lit.insert(c);
            }
        }
        EXPECT_EQ(greens, 1) << seed;
        for (int c : {12, 15}) EXPECT_FALSE(tower->blockAt(9, c)->isSecuencerGreen()) << seed;
    }
    EXPECT_EQ(lit.size(), 3u) << "the one lit is drawn";

    layout = {};
    layout.rows = {9};
    for (int c : {12, 15}) layout.cells[{9, c}] = 310;  // random sequencers, all in the spare row
    buildWith(9, {}, 1);
    // Being listed does not make a sequencer eligible: both are in the list, yet with no candidate
    // below the spare row none is lit.
    EXPECT_EQ(obstaclesOf().randomSecuencerList.size(), 2u);
    for (int c : {12, 15}) EXPECT_FALSE(tower->blockAt(9, c)->isRandomSecuencerGreen());
}

// --- A template that does not ship ---------------------------------------------------------------

TEST_F(RandomPlacementTest, MissingTemplateIsLoggedOnceAndPlacesNothing) {
    // Built by hand because the template has to be removed between the restart and
    // `CreateCilinder`, and `buildWith` leaves no gap for that.
    restartEngine();
    makeTower(9, 4, 150, false);
    engine::Prefabs::unregisterPrefab("Conditions/Ball");
    layout = {};
    layout.rows = {3};
    layout.cells[{3, 4}] = 82;
    layout.cells[{3, 6}] = 83;
    layout.cells[{3, 8}] = 21;
    // The missing template is thus asked for both by the layout, at columns 4 and 6, and by the
    // random placement, yet one log line is expected for the whole build.
    obstacles::TowerObstacles::counterOf(*tower, "ballCounter") = 5;
    tower->CreateCilinder();
    EXPECT_TRUE(cellsOf(WC::ball).empty());
    EXPECT_EQ(log_.count("\"Conditions/Ball\" is missing"), 1);
    EXPECT_EQ(counter("ballCounter"), 5) << "nothing placed, nothing counted";
    for (int c : {4, 6}) {
        const Block* b = tower->blockAt(3, c);
        EXPECT_EQ(b->color, c == 4 ? 1 : 2) << "the pillow is left as it was";
        // A pillow whose obstacle could not be made must keep its own mesh visible, or the cell
        // would look empty.
        EXPECT_TRUE(b->blockMesh->activeSelf());
    }
    EXPECT_EQ(tower->blockAt(3, 8)->conditionKind(), WC::lego) << "other kinds are placed";
}

}  // namespace
