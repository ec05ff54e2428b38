/*
 * Compares the texts a probe gives about a running tower level, a line for a cell and a JSON
 * state, with the tower itself. Both tests settle the scene first and work in the front column,
 * where a tap can reach. The second sends a press and a release through the host and reads the
 * same texts before, during and after the movement.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/level/tower_level_probe.h"
#include "board/block.h"
#include "level_scene_fixture.h"

namespace app_tests {
namespace {

class TowerLevelProbeTest : public LevelScene {
protected:
    std::string cell(int r, int c) {
        std::string line, error;
        // A refused cell is recorded as a failure with its reason, but the test goes on with the
        // returned line.
        EXPECT_TRUE(probe_.describeCell(r, c, line, error)) << error;
        return line;
    }
    app::TowerLevelProbe probe_;
};

TEST_F(TowerLevelProbeTest, ACellLineTellsColourStateAndWhereATapReachesIt) {
    settle();
    ASSERT_TRUE(probe_.levelRunning());
    const int front = probe_.view().frontColumn();
    const board::Block* pillow = tower().blockAt(0, front);
    ASSERT_NE(pillow, nullptr);
    const std::string prefix = "cell 0 " + std::to_string(front) + ": colour " + std::to_string(pillow->color) +
                               ", obstacle none, power-up none, still, at ";
    EXPECT_EQ(cell(0, front).rfind(prefix, 0), 0u) << cell(0, front);
    // Half a turn away from the front, wrapped to a valid column: with 20 columns and 15 in front
    // this is (15 + 10) % 20 = 5.
    const int back = (front + tower().col / 2) % tower().col;
    const std::string far = cell(0, back);
    EXPECT_NE(far.find(", out of reach"), std::string::npos) << far;
    std::string line, error;
    EXPECT_FALSE(probe_.describeCell(tower().ren - 1, 0, line, error));  // the spare row
    EXPECT_NE(error.find("outside the tower"), std::string::npos) << error;
}

TEST_F(TowerLevelProbeTest, AfterATapTheGroupIsNoLongerStillAndTheStateCountsTheMove) {
    settle();
    const int front = probe_.view().frontColumn();
    // Find a front cell whose upper neighbour shares its colour: a group of at least two.
    int row = -1;
    // The upper neighbour has to be a playable row too, so r + 1 stops below the spare row: with
    // ren = 8 the last pair is rows 5 and 6.
    for (int r = 0; r + 1 < tower().ren - 1 && row < 0; ++r) {
        if (tower().blockAt(r, front)->color == tower().blockAt(r + 1, front)->color) row = r;
    }
    ASSERT_GE(row, 0);
    const std::string before = probe_.stateJson();
    engine::Vec2 p;
    std::string error;
    ASSERT_TRUE(probe_.cellScreenPoint(row, front, host_, p, error)) << error;
    host_.pointer(app::ScriptHost::Pointer::Down, p);
    // Press and release each get a frame of their own, so the game sees them one after the other.
    host_.runFrame();
    host_.pointer(app::ScriptHost::Pointer::Up, p);
    host_.runFrame();
    EXPECT_EQ(cell(row, front).find("still"), std::string::npos) << cell(row, front);
    const std::string after = probe_.stateJson();
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("\"status\":\"running\""), std::string::npos) << after;
    // The points must have left zero by the frame of the release, while the level goes on running.
    EXPECT_EQ(after.find("\"points\":0,"), std::string::npos) << after;
    settle();
    EXPECT_NE(cell(row, front).find("still"), std::string::npos) << cell(row, front);
}

}  // namespace
}  // namespace app_tests
