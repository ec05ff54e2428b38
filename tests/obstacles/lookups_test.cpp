// Lookups and cell tests on placed objects: the overlays found by their own cell, the
// tutorial's enlarged ones, curtains taken away, the ice and jelly lists, the tests before
// spreading and balloons, flying enemies over a cell, and the row fillers.
#include <gtest/gtest.h>

#include "board/block.h"
#include "characters/npc.h"
#include "engine/core/transform.h"
#include "obstacle_fixture.h"
#include "obstacles/tower_obstacles.h"

namespace {

using board::Block;
using obstacle_tests::ObstacleTest;
using obstacle_tests::WC;

// These tests call the tower's obstacle service directly through o() instead of playing touches,
// so each result comes from the one call made before it.
class LookupsTest : public ObstacleTest {
protected:
    obstacles::TowerObstacles& o() { return obstaclesOf(); }
    // Hands back a copy. A test that wants to preset a counter has to assign through counterOf
    // itself, which returns a reference, as the row filler test does.
    int counter(const char* name) { return obstacles::TowerObstacles::counterOf(tower(), name); }
};

TEST_F(LookupsTest, OverlaysAreFoundByTheirOwnCell) {
    startObstacles();
    EXPECT_EQ(o().getBubble(3, 4), nullptr) << "before any bubble";
    Block* pillow = at(3, 4);
    const int colour = pillow->color;
    ASSERT_TRUE(o().addBubble(3, 4));
    // A second bubble on an occupied cell is accepted, so one cell can hold several list entries.
    // getBubble answers with the earliest of them, while the tutorial scaling below picks the
    // latest.
    ASSERT_TRUE(o().addBubble(3, 4));
    ASSERT_EQ(o().bubbleList.size(), 2u);
    engine::GameObject* first = o().bubbleList[0].get();
    engine::GameObject* second = o().bubbleList[1].get();
    EXPECT_EQ(o().getBubble(3, 4), first);
    EXPECT_EQ(o().getBubble(3, 5), nullptr);
    // An overlay stands apart: the pillow keeps its colour, carries nothing and stays in play.
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_EQ(pillow->winConditionInstance.get(), nullptr);
    EXPECT_EQ(pillow->color, colour);
    EXPECT_TRUE(pillow->blockMesh->activeSelf());
    // The tutorial enlarges the last one of the cell.
    o().scaleBubbleTutorial(3, 4);
    EXPECT_FLOAT_EQ(second->transform().localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(first->transform().localScale().y, 1.0f);
    o().scaleBubbleTutorial(5, 5);  // none there: nothing changes

    ASSERT_TRUE(o().addCurtain(2, 9));
    // One direct placement leaves this counter at -2. The test never preset it, so the value shows
    // that direct placing is not stopped by a counter at or below zero.
    EXPECT_EQ(counter("curtainCounter"), -2);
    EXPECT_NE(o().getCurtain(2, 9), nullptr);
    o().scaleCurtainTutorial(2, 9);
    EXPECT_FLOAT_EQ(o().getCurtain(2, 9)->transform().localScale().x, 1.15f);
}

TEST_F(LookupsTest, CurtainTakenAwayCountsItsGoal) {
    startObstacles();
    db().setWinCondition("curtains", 2);
    ASSERT_TRUE(o().addCurtain(2, 9));
    step(2);
    // Clears what placing the curtain spawned, so the single goal particle counted at the end can
    // only come from taking it away.
    effects().spawnedEffects.clear();
    o().destroyCurtain(2, 8);  // no curtain there
    EXPECT_EQ(db().winConditions.at("curtains"), 2);
    o().destroyCurtain(2, 9);
    EXPECT_EQ(db().winConditions.at("curtains"), 1);
    EXPECT_TRUE(o().curtainList.empty());
    EXPECT_EQ(o().getCurtain(2, 9), nullptr);
    EXPECT_EQ(effectCount("updateConditionParticle"), 1) << "the goal particle leaves the cell's pillow";
}

TEST_F(LookupsTest, IceAndJellyListsForgetTheirPillows) {
    startObstacles();
    // The last argument turns the effects on. Ice passes false and jelly true, so the one clip and
    // the one particle counted below belong to the jelly alone.
    ASSERT_TRUE(o().addIce(2, 3, false));
    ASSERT_TRUE(o().addJelly(2, 5, true));
    EXPECT_EQ(clipCount("blockUnestiched"), 1) << "with effects";
    EXPECT_EQ(effectCount("particleOnIceMake"), 1);
    // Ice shows the pillow's own colour inside it.
    const WC* ice = at(2, 3)->winCondition();
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(ice->pins[static_cast<std::size_t>(at(2, 3)->originalColor)]->activeSelf());
    // Only a real removal may clear the expansion flag. A call on a pillow without ice must leave
    // it set, or a stray call would stop the spreading.
    o().destroyIce(*at(2, 4));  // not iced: spreading stays allowed
    EXPECT_TRUE(o().allowIceExpansion);
    o().destroyIce(*at(2, 3));
    EXPECT_FALSE(o().allowIceExpansion);
    EXPECT_TRUE(o().iceList.empty());
    // Jelly has its own flag and list, so removing it is checked apart from the ice.
    o().destroyJelly(*at(2, 5));
    EXPECT_FALSE(o().allowJellyExpansion);
    EXPECT_TRUE(o().jellyList.empty());
}

TEST_F(LookupsTest, CellTestsBeforeSpreadingAndBalloons) {
    startObstacles();
    at(4, 1)->setPowerUp(0, at(4, 1)->color);
    EXPECT_TRUE(o().validForIcing(4, 1)) << "a power-up does not stop ice";
    EXPECT_TRUE(o().validForJelly(4, 1));
    EXPECT_FALSE(o().validForBalloon(4, 1));
    at(4, 2)->setStatic(false, false, true);
    EXPECT_FALSE(o().validForIcing(4, 2));
    EXPECT_FALSE(o().validForBalloon(4, 2));
    ASSERT_TRUE(o().addLego(4, 3, 1));
    EXPECT_FALSE(o().validForIcing(4, 3));
    EXPECT_TRUE(o().validForBalloon(4, 4));

    // The two balloon kinds sit in different columns, and each column test must see its own kind
    // only. The calls also pass opposite flags, and just one of them is heard inflating.
    ASSERT_TRUE(o().addVoodieBallon(2, 6, false, true));
    EXPECT_FALSE(o().ballonInThisColumn(6));
    EXPECT_TRUE(o().voodieBallonInThisColumn(6));
    ASSERT_TRUE(o().addBallon(5, 7, true, false));
    EXPECT_TRUE(o().ballonInThisColumn(7));
    EXPECT_FALSE(o().voodieBallonInThisColumn(7));
    EXPECT_EQ(clipCount("ballonInflate"), 1);
}

TEST_F(LookupsTest, IceOnAFallingPillowCoversAFreshOne) {
    startObstacles();
    Block* falling = at(3, 8);
    // A pillow in mid-fall cannot take the ice, so addIce puts another Block in the cell. A Block
    // pointer taken before the call no longer names the cell's pillow afterwards.
    falling->isBussyFalling = true;
    ASSERT_TRUE(o().addIce(3, 8, false));
    Block* iced = at(3, 8);
    EXPECT_NE(iced, falling);
    EXPECT_EQ(iced->conditionKind(), WC::ice);
    EXPECT_EQ(falling->winConditionInstance.get(), nullptr);
}

TEST_F(LookupsTest, FlyingEnemiesHoverOverTheirCell) {
    startObstacles();
    // Set before the enemy is made, because the new enemy is expected to carry the tower's rate of
    // 4.
    tower().flyingVuvuzaDpawnRate = 4;
    const int before = tower().flyingVoodieCounter;
    Block* pillow = at(3, 5);
    const int colour = pillow->color;
    ASSERT_TRUE(o().addFlyingVoodie(3, 5));
    ASSERT_EQ(o().flyingVoodieList.size(), 1u);
    engine::GameObject* enemy = o().flyingVoodieList.front().get();
    const auto* flying = enemy->getComponent<characters::FliyingNPC>();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->ren, 3);
    EXPECT_EQ(flying->col, 5);
    EXPECT_EQ(flying->flyingVuvuzaDpawnRate, 4);
    EXPECT_EQ(tower().flyingVoodieCounter, before - 1);
    EXPECT_EQ(pillow->color, colour) << "the pillow is untouched";
    EXPECT_EQ(pillow->winConditionInstance.get(), nullptr);
    // The third argument is an enemy to leave out of the search. Leaving out the only one finds
    // the cell free, while nullptr leaves out none and finds it taken.
    EXPECT_FALSE(o().flyingVoodieIn(3, 5, enemy)) << "alone on its cell";
    EXPECT_TRUE(o().flyingVoodieIn(3, 5, nullptr));
    EXPECT_FALSE(o().flyingVoodieIn(3, 6, nullptr));
    o().removeFlyingVoodie(enemy);
    EXPECT_FALSE(o().flyingVoodieIn(3, 5, nullptr));
}

TEST_F(LookupsTest, RowFillersStopAtTheTopPlayableRow) {
    startObstacles();  // nine playable rows: 0 to 8
    // Filling starts at row 5 with 30 columns to a row, so 32 bubbles fill row 5 and spill into
    // columns 0 and 1 of row 6.
    obstacles::TowerObstacles::counterOf(tower(), "bubbleCounter") = 32;
    o().addBubblesRow();
    ASSERT_EQ(o().bubbleList.size(), 32u);
    for (int c = 0; c < 30; ++c) EXPECT_NE(o().getBubble(5, c), nullptr) << c;
    EXPECT_NE(o().getBubble(6, 0), nullptr);
    EXPECT_NE(o().getBubble(6, 1), nullptr);
    EXPECT_EQ(o().getBubble(6, 2), nullptr);
    EXPECT_EQ(counter("bubbleCounter"), 0);

    // 150 curtains would need five rows from row 5 on. Rows 5 to 8 take 4 x 30 = 120, and the
    // other 30 are dropped with a log line instead of going above the playable rows.
    obstacles::TowerObstacles::counterOf(tower(), "curtainCounter") = 150;
    o().addCurtainsRow();
    EXPECT_EQ(o().curtainList.size(), 120u) << "rows 5 to 8";
    EXPECT_NE(o().getCurtain(8, 29), nullptr);
    EXPECT_TRUE(log_.contains("addCurtainsRow stops at row 8, 30 of 150 dropped"));
}

}  // namespace
