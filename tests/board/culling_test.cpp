/*
 * Works out which columns of a 30-column tower are hidden at a given yaw, first from the bounds
 * alone and then on a built tower. The bounds tests call cullingBoundsFor directly; the fixture
 * tests let time run, turn the rig and read the result back from the pillows. The culling sets
 * itself up only within the first 0.15 s of run time, so the tests that turn the rig wait for that
 * first. At yaw 0 the hidden columns are then 2 to 14.
 */
#include <gtest/gtest.h>

#include "board/block.h"
#include "board/tower_oclusion_culling.h"
#include "board_fixture.h"
#include "engine/core/transform.h"

namespace {

using board_tests::BoardTest;

std::vector<int> hiddenColumns(float yaw) {
    const board::CullingBounds b = board::cullingBoundsFor(yaw, 30, 12.0f);
    std::vector<int> hidden;
    for (int c = 0; c < 30; ++c)
        if (b.isHidden(c, 30)) hidden.push_back(c);
    return hidden;
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Columns lo and hi themselves stay shown: the hidden ones lie strictly between them, counted up
// from lo and wrapping from 29 to 0. At yaw 200 lo is 17 and hi is 17 + 14 = 31, which wraps to 1,
// so 18 to 29 and 0 are hidden, 13 columns in all.
TEST(CullingBounds, ThirteenFarColumnsAtEachYaw) {
    const struct {
        float yaw;
        int lo, hi;
        std::vector<int> hidden;
    } cases[] = {
        {0.0f, 1, 15, range(2, 14)},
        {180.0f, 16, 0, range(17, 29)},
        {200.0f, 17, 1, [] { auto v = range(0, 0); auto w = range(18, 29); v.insert(v.end(), w.begin(), w.end()); return v; }()},
        {359.0f, 0, 14, range(1, 13)},
    };
    for (const auto& c : cases) {
        const board::CullingBounds b = board::cullingBoundsFor(c.yaw, 30, 12.0f);
        EXPECT_EQ(b.lo, c.lo) << c.yaw;
        EXPECT_EQ(b.hi, c.hi) << c.yaw;
        EXPECT_EQ(hiddenColumns(c.yaw), c.hidden) << c.yaw;
        EXPECT_EQ(hiddenColumns(c.yaw).size(), 13u);
    }
}

TEST(CullingBounds, NoColumnsOrUnitMeansNothingToCull) {
    const board::CullingBounds b = board::cullingBoundsFor(90.0f, 0, 0.0f);
    EXPECT_EQ(b.lo, 0);
    EXPECT_EQ(b.hi, 0);
}

class CullingTest : public BoardTest {
protected:
    engine::GameObject* rig = nullptr;
    board::TowerOclusionCulling* culling = nullptr;

    void SetUp() override {
        rig = &engine::GameObject::create("CameraControll");
        makeTower(9);
        culling = tower->gameObject().getComponent<board::TowerOclusionCulling>();
    }
    void turnRig(float yaw) { rig->transform().setEulerAngles(engine::Vec3(0, yaw, 0)); }
    // A column counts only if its pillows in rows 0 to 8 are all flagged and have their mesh off,
    // so a single shown pillow takes its column out of the list.
    std::vector<int> hiddenOnTower() const {
        std::vector<int> hidden;
        for (int c = 0; c < 30; ++c) {
            bool all = true;
            for (int r = 0; r <= 8; ++r) {
                const board::Block* b = tower->blockAt(r, c);
                all = all && b->ocluded && !b->blockMesh->activeSelf();
            }
            if (all) hidden.push_back(c);
        }
        return hidden;
    }
};

TEST_F(CullingTest, DoesNothingBeforeItsSetUp) {
    EXPECT_FALSE(culling->isSetUp());
    culling->doOclusionCulling(true);  // no unit yet: no pass, no division
    EXPECT_TRUE(hiddenOnTower().empty());
    runFor(0.15);
    EXPECT_TRUE(culling->isSetUp());
    EXPECT_FLOAT_EQ(culling->degreesUnit, 12.0f);
    EXPECT_EQ(hiddenOnTower(), range(2, 14));
}

TEST_F(CullingTest, TurningRecullsOnlyPastOneColumn) {
    runFor(0.15);
    turnRig(11.0f);
    step(1);
    EXPECT_EQ(hiddenOnTower(), range(2, 14));
    // 13 degrees is past the 12 of one column, so the hidden range moves on by one, from 2-14 to
    // 3-15.
    turnRig(13.0f);
    step(1);
    EXPECT_EQ(hiddenOnTower(), range(3, 15));
    turnRig(180.0f);
    step(1);
    EXPECT_EQ(hiddenOnTower(), range(17, 29));
    turnRig(200.0f);
    step(1);
    std::vector<int> expected = {0};
    for (int c = 18; c <= 29; ++c) expected.push_back(c);
    EXPECT_EQ(hiddenOnTower(), expected);
    // The spare row is never touched.
    for (int c = 0; c < 30; ++c) EXPECT_FALSE(tower->blockAt(9, c)->ocluded);
}

TEST_F(CullingTest, FallingPillowsStayShownUntilAForcedPass) {
    runFor(0.15);
    // Column 5 is inside the hidden range 2 to 14, so only the falling flag can keep this pillow
    // shown.
    board::Block* b = tower->blockAt(4, 5);
    b->isBussyFalling = true;
    culling->doOclusionCulling(true);
    EXPECT_FALSE(b->ocluded);
    EXPECT_TRUE(b->blockMesh->activeSelf());
    b->isBussyFalling = false;
    culling->doOclusionCulling(false);  // the column counts as hidden: left alone
    EXPECT_FALSE(b->ocluded);
    culling->doOclusionCulling(true);
    EXPECT_TRUE(b->ocluded);
}

}  // namespace
