#include <gtest/gtest.h>

#include "moves_fixture.h"
#include "powerups/block_power_up.h"

namespace {

using board::Block;
using moves_tests::MovesTest;

class DecalTest : public MovesTest {
protected:
    void play(int maxLevel, int goal = 0) {
        LevelSetUp s;
        s.level = std::max(2, maxLevel);
        s.maxLevel = maxLevel;
        s.goal = goal;
        start(s);
    }
    // Three rows of three pillows: 9 pillows, spans 2 and 2.
    std::vector<std::pair<int, int>> square() {
        std::vector<std::pair<int, int>> v;
        for (int r = 1; r <= 3; ++r) {
            for (int c = 10; c <= 12; ++c) v.push_back({r, c});
        }
        return v;
    }
};

struct DecalCase {
    int maxLevel;
    int expected;
};

class DecalByLevel : public DecalTest, public ::testing::WithParamInterface<DecalCase> {};

INSTANTIATE_TEST_SUITE_P(NinePillows, DecalByLevel,
                         ::testing::Values(DecalCase{6, 3}, DecalCase{4, 2}, DecalCase{2, 0}, DecalCase{7, 3}));

TEST_P(DecalByLevel, GroupShowsTheLowerOfItsTiers) {
    play(GetParam().maxLevel);
    paintCells(square(), kA);
    tower().selectDecals();
    for (auto [r, c] : square()) EXPECT_EQ(at(r, c)->shownDecal, GetParam().expected) << r << "," << c;
    EXPECT_EQ(at(0, 10)->shownDecal, 0);  // a background pillow alone
    EXPECT_TRUE(tower().selectedBlocks.empty());
    EXPECT_FALSE(at(2, 11)->visited);
}

TEST_F(DecalTest, ArrowDirectionFollowsTheSpans) {
    play(4);
    // 4 columns and 2 rows: horizontal; 2 columns and 3 rows: vertical.
    paintCells({{0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 2}, {1, 5}}, kA);
    paintCells({{4, 20}, {4, 21}, {5, 20}, {5, 21}, {6, 20}, {6, 21}}, kB);
    tower().selectDecals();
    EXPECT_EQ(at(0, 3)->shownDecal, 1);
    EXPECT_EQ(at(5, 21)->shownDecal, 2);
    EXPECT_EQ(tower().translatePowerUpDecal(4), 0);
}

TEST_F(DecalTest, PowerUpsAreMarkedAloneOrInCombination) {
    play(7);
    at(2, 5)->setPowerUp(powerups::blockPowerUp::Bomb, kA);
    at(6, 8)->setPowerUp(powerups::blockPowerUp::HorizontalArrow, kA);
    at(6, 9)->setPowerUp(powerups::blockPowerUp::VerticalArrow, kA);
    tower().selectDecals();
    // Which of the two looks shows: the lone one, or the combined one.
    auto combined = [&](int r, int c) {
        const powerups::blockPowerUp* p = at(r, c)->powerUp();
        const bool lone = p->individualPart.get()->activeSelf();
        EXPECT_NE(lone, p->comboPart.get()->activeSelf()) << "exactly one look shows";
        return !lone;
    };
    EXPECT_FALSE(combined(2, 5));
    EXPECT_TRUE(combined(6, 8));
    EXPECT_TRUE(combined(6, 9));
    // Once its neighbour is gone, the arrow shows the lone look again.
    at(6, 9)->resetPowerUp();
    tower().selectDecals();
    EXPECT_FALSE(combined(6, 8));
}

// A move somewhere else on the tower renews the decals once it has played out: its gate's
// reopening and its pillows' falls ask for passes in bursts, each burst one pass.
TEST_F(DecalTest, MoveRenewsTheDecalsOfTheOtherGroups) {
    play(6, 50);
    paintCells(square(), kA);
    paintCells({{4, 21}, {4, 22}, {4, 23}}, kB);
    EXPECT_EQ(at(2, 11)->shownDecal, 0);  // painted after the level start's pass
    const int requests0 = tower().decalRequests;
    const int passes0 = tower().decalPasses;
    tapPillow(4, 22);
    ASSERT_EQ(limit("moves"), 19);
    ASSERT_TRUE(runUntil([&] { return tower().touchCoolDown; }, 1.0));
    runFor(1.0);
    settle();
    runFor(0.3);
    for (auto [r, c] : square()) EXPECT_EQ(at(r, c)->shownDecal, 3) << r << "," << c;  // bombs at level 6
    const int requests = tower().decalRequests - requests0;
    const int passes = tower().decalPasses - passes0;
    EXPECT_GE(requests, 3);
    EXPECT_GE(passes, 1);
    EXPECT_LT(passes, requests);
}

TEST_F(DecalTest, BurstOfRequestsMakesOnePassAndNoneDuringAMove) {
    play(6);
    runFor(0.5);
    const int passes = tower().decalPasses;
    tower().startDecalReplasement();
    runFor(0.03);
    tower().startDecalReplasement();
    runFor(0.03);
    tower().startDecalReplasement();
    runFor(0.3);
    EXPECT_EQ(tower().decalPasses, passes + 1);

    paintCells(square(), kA);
    tower().touchCoolDown = false;
    tower().selectDecals();
    EXPECT_EQ(at(2, 11)->shownDecal, 0);
}

}  // namespace
