#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay/autoplay_bot.h"
#include "board/block.h"
#include "app/level_scene_fixture.h"

// The bot on the real level scene, headless: it plays only a settled tower, through the
// pointer path, and turns the tower for a group out of view.
namespace {

class AutoplayBotTest : public app_tests::LevelScene {
protected:
    void SetUp() override {
        enter(4);  // a level with a move limit (the first level ever has none)
        settle();
    }
    // Every pillow of the playable rows in colours 0 and 1 by checkerboard, so no two
    // touching pillows match, except the cells painted later.
    void checkerboard() {
        for (int r = 0; r < tower().ren - 1; ++r) {
            for (int c = 0; c < tower().col; ++c) paint(r, c, (r + c) % 2);
        }
    }
    void paint(int r, int c, int colour) {
        board::Block* b = tower().blockAt(r, c);
        ASSERT_NE(b, nullptr);
        b->color = colour;
        b->originalColor = colour;
    }
    // The column straight across the tower from the one facing the camera.
    int backColumn() { return (view_.frontColumn() + tower().col / 2) % tower().col; }
};

TEST_F(AutoplayBotTest, TurnsTheTowerToTheBestGroupOnTheFarSideAndPlaysIt) {
    checkerboard();
    const int back = backColumn();
    for (int r = 0; r < 3; ++r) paint(r, back, 2);  // the only group: round the back
    float before = 0.0f;
    ASSERT_TRUE(view_.columnAngle(back, before));
    ASSERT_GT(std::fabs(before), 90.0f);
    const int moves = movesLeft();

    app::AutoplayBot bot(host_, view_);
    EXPECT_EQ(bot.step(), app::AutoplayBot::Step::Tapped);
    EXPECT_EQ(bot.turns(), 1);
    EXPECT_EQ(bot.taps(), 1);
    float after = 0.0f;
    ASSERT_TRUE(view_.columnAngle(back, after));
    EXPECT_LT(std::fabs(after), 45.0f);  // the group now faces the camera
    step(2);
    EXPECT_EQ(movesLeft(), moves - 1);  // the tap was a move
}

TEST_F(AutoplayBotTest, WaitsWhileAMoveIsPlayingOutAndFindsNoMoveOnADeadTower) {
    checkerboard();
    app::AutoplayBot bot(host_, view_);
    EXPECT_EQ(bot.step(), app::AutoplayBot::Step::NoMove);  // nothing to tap anywhere
    EXPECT_EQ(bot.taps(), 0);
    const int front = view_.frontColumn();
    for (int r = 0; r < 3; ++r) paint(r, front, 2);
    EXPECT_EQ(bot.step(), app::AutoplayBot::Step::Tapped);
    EXPECT_EQ(bot.turns(), 0);  // in view: no turn
    // The move now plays out: the bot only waits until the tower settles again.
    EXPECT_EQ(bot.step(), app::AutoplayBot::Step::Waited);
    EXPECT_EQ(bot.taps(), 1);
}

}  // namespace
