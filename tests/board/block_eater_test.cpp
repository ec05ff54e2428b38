/*
 * Checks how an eater picks its next body piece from its previous and current headings, and how a
 * heading turns its model. The tests set the headings directly, then call chooseNextPiece or
 * changedirection and read back the result.
 */
#include <gtest/gtest.h>

#include "board/block_eater.h"
#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

class BlockEaterTest : public testing_support::EngineTest {
protected:
    // Builds a new eater with a child model on each call, so no heading or first-piece state
    // carries over between table rows.
    board::BlockEater& piece() {
        auto& root = engine::GameObject::create("eater");
        auto& e = root.addComponent<board::BlockEater>();
        e.model = &engine::GameObject::create("model", &root);
        return e;
    }
};

TEST_F(BlockEaterTest, FirstBodyPieceIsTheFourthWhateverTheHeadings) {
    for (int last = 0; last < 4; ++last) {
        for (int dir = 0; dir < 4; ++dir) {
            board::BlockEater& e = piece();
            e.LastDir(last);
            e.dir = dir;
            EXPECT_EQ(e.chooseNextPiece(), 4);
            EXPECT_FALSE(e.firstTime);
        }
    }
}

// Headings run 0 to 3 in a ring. One step up, such as 3 to 0, gives piece 3; one step down, such
// as 0 to 3, gives 2; the same or opposite heading gives 1. Previous headings outside the ring
// also give 1 and are not wrapped: 7 to 2 would otherwise count as 3 to 2 and give 2.
TEST_F(BlockEaterTest, NextPieceFollowsTheTurn) {
    const struct {
        int last, dir, piece;
    } cases[] = {{0, 1, 3}, {1, 0, 2}, {3, 0, 3}, {0, 3, 2}, {1, 3, 1}, {2, 2, 1},
                 {0, 2, 1}, {2, 3, 3}, {3, 2, 2}, {1, 2, 3}, {7, 2, 1}, {-1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " -> " + std::to_string(c.dir));
        board::BlockEater& e = piece();
        // Without this the eater would return its first piece, 4, whatever the turn.
        e.firstTime = false;
        e.LastDir(c.last);
        e.dir = c.dir;
        EXPECT_EQ(e.chooseNextPiece(), c.piece);
    }
}

TEST_F(BlockEaterTest, HeadingTurnsTheModel) {
    const struct {
        int heading;
        float yaw;
    } cases[] = {{0, 270.0f}, {1, 0.0f}, {2, 90.0f}, {3, 180.0f}};
    for (const auto& c : cases) {
        board::BlockEater& e = piece();
        e.changedirection(c.heading);
        EXPECT_EQ(e.dir, c.heading);
        const engine::Quat expected = engine::quatFromEuler(engine::Vec3(0.0f, c.yaw, 90.0f));
        const engine::Quat got = e.model->transform().localRotation();
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(expected, got)), 1.0f, 1e-4f) << "heading " << c.heading;
    }
}

TEST_F(BlockEaterTest, UnknownHeadingChangesNothing) {
    board::BlockEater& e = piece();
    e.changedirection(2);
    const engine::Quat before = e.model->transform().localRotation();
    e.changedirection(5);
    e.changedirection(-1);
    EXPECT_EQ(e.dir, 2);
    EXPECT_NEAR(std::abs(glm::dot(before, e.model->transform().localRotation())), 1.0f, 1e-6f);
}

// backupDir must run before changedirection, which overwrites dir.
TEST_F(BlockEaterTest, BackupKeepsTheHeadingBeforeTheTurn) {
    board::BlockEater& e = piece();
    e.dir = 2;
    e.backupDir();
    e.changedirection(3);
    EXPECT_EQ(e.LastDir(), 2);
}

}  // namespace
