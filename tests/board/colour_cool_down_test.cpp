#include <gtest/gtest.h>

#include "moves_fixture.h"
#include "powerups/block_power_up.h"

namespace {

using board::Block;
using moves_tests::MovesTest;

class ColourCoolDownTest : public MovesTest {
protected:
    void SetUp() override {
        LevelSetUp s;
        s.goal = 500;
        start(s);
    }
    int pillowsOfColour(int colour) {
        int n = 0;
        for (int r = 0; r < tower().ren - 1; ++r) {
            for (int c = 0; c < tower().col; ++c) {
                if (const Block* b = at(r, c); b != nullptr && b->color == colour) ++n;
            }
        }
        return n;
    }
};

// Two cool-downs 1 s apart: the first colour from 0 s, the second from 1 s, none from 3 s,
// when the first routine ends (although the second would run to 4 s).
TEST_F(ColourCoolDownTest, LaterCoolDownReplacesTheColourAndTheFirstToEndClearsIt) {
    constexpr int kX = 1;
    constexpr int kY = 2;
    tower().colorCoolDownCoroutine(kX);
    runFor(0.5);
    EXPECT_EQ(tower().colorCoolDown, kX);
    EXPECT_EQ(tower().spawnBlock(tower().ren - 1, 5, kX)->color, kX + 1) << "a cooled colour gives the next one";
    runFor(0.5);
    tower().colorCoolDownCoroutine(kY);
    runFor(0.5);
    EXPECT_EQ(tower().colorCoolDown, kY);
    EXPECT_EQ(tower().spawnBlock(tower().ren - 1, 6, kX)->color, kX);
    runFor(1.6);  // 3.1 s from the first
    EXPECT_EQ(tower().colorCoolDown, -1);
    EXPECT_EQ(tower().spawnBlock(tower().ren - 1, 7, kY)->color, kY);
    runFor(1.0);
    EXPECT_EQ(tower().colorCoolDown, -1);
}

// A colour power-up opens every pillow of its colour, and the refill that follows brings
// none of that colour back.
TEST_F(ColourCoolDownTest, ColourPowerUpKeepsItsColourOutOfTheRefill) {
    for (int r = 6; r < tower().ren - 1; ++r) {
        for (int c = 0; c < tower().col; ++c) paint(r, c, kA);
    }
    at(4, 22)->setPowerUp(powerups::blockPowerUp::ColourPowerUp, kA);
    const int many = pillowsOfColour(kA);
    ASSERT_GE(many, 90);
    tapPillow(4, 22);
    EXPECT_EQ(tower().colorCoolDown, kA);
    ASSERT_TRUE(runUntil([&] { return limit("moves") == 19; }, 2.0)) << "the chain fires after its delay";
    // Its pillows fall out about 2.3 s after the tap and the columns refill while the
    // colour is still cooling (3 s).
    runFor(3.0);
    settle();
    EXPECT_EQ(tower().colorCoolDown, -1);
    EXPECT_EQ(pillowsOfColour(kA), 0);
    EXPECT_GE(db().winConditions.at("color1"), 0);
    EXPECT_LE(db().winConditions.at("color1"), 500 - many);
}

}  // namespace
