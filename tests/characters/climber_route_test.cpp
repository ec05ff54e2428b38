// The route step with several climbers on hand-made walls: destinations reserved for the
// climbers routed first, goals drawn past the way a climber came, the carry by a pillow
// still opening, and the route steps a release and an arrival start.
#include <gtest/gtest.h>

#include <algorithm>

#include "climber_fixture.h"

namespace climber_tests {
namespace {

class ClimberRoutes : public ClimberTest {
protected:
    void SetUp() override {
        startConquer();
        cleanWall();
    }
    bool passesThrough(const NPC* n, std::pair<int, int> cell) {
        const auto cells = pathCells(n);
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

// Both spiders could climb to the place above the ledge at (2, 10); the first routed holds
// it, so the second takes the next ledge, or stays where it is when there is none.
TEST_F(ClimberRoutes, AnEarlierClimbersDestinationIsNeverEnteredByALaterOne) {
    for (const bool otherLedge : {true, false}) {
        SCOPED_TRACE(otherLedge ? "another ledge" : "no other ledge");
        cleanWall();
        ledges({{1, 9}, {1, 11}, {2, 10}});
        if (otherLedge) ledges({{2, 12}});
        NPC* first = climber(0, 2, 9, NPC::spider, false);
        NPC* second = climber(1, 2, 11, NPC::spider);
        tower().npcRouteStep();
        EXPECT_EQ(destination(first), std::make_pair(3, 10));
        EXPECT_FALSE(passesThrough(second, {3, 10}));
        if (otherLedge) {
            EXPECT_EQ(destination(second), std::make_pair(3, 12));
        } else {
            EXPECT_EQ(pathCells(second), (std::vector<std::pair<int, int>>(3, {2, 11})));
        }
        // Routed alone, the second would have gone to (3, 10).
        tower().NpcChars[0].reset();
        tower().npcRouteStep();
        EXPECT_EQ(destination(second), std::make_pair(3, 10));
        engine::GameObject::destroy(&first->gameObject());
    }
}

// The goal is the place above the ledge the scan meets first (column 0 of a ledge running
// round the seam); a climber is drawn on past it to the end of the ledge, in the direction
// it arrived from.
TEST_F(ClimberRoutes, TheGoalIsDrawnPastTheWayTheClimberCame) {
    const Cells ledge = {{1, 28}, {1, 29}, {1, 0}, {1, 1}, {1, 2}};
    struct Case {
        const char* what;
        Cells ownLedge;
        std::pair<int, int> at;
        char dir;
        std::pair<int, int> end;
    };
    const Case cases[] = {
        {"from the right, walking left", {{1, 5}}, {2, 5}, 'r', {2, 28}},
        {"from the left, walking right", {{1, 24}, {1, 25}}, {2, 24}, 'l', {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cleanWall();
        ledges(ledge);
        ledges(c.ownLedge);
        NPC* n = climber(0, c.at.first, c.at.second, NPC::spider);
        tower().npcRouteStep();
        EXPECT_EQ(tower().dir, c.dir);
        EXPECT_TRUE(passesThrough(n, {2, 0}));
        EXPECT_EQ(destination(n), c.end);
        engine::GameObject::destroy(&n->gameObject());
        step(1);
    }
}

// A route step that finds a climber before its pillow's opening in the move has played
// out: the pillow carries it, and sets it down (and routes it again) 0.1 s after it opened.
TEST_F(ClimberRoutes, AClimberOnAnOpeningPillowIsCarriedAndRoutedAgain) {
    ledges({{1, 10}, {2, 11}});
    NPC* n = climber(0, 2, 10, NPC::spider);
    Block* pillow = at(2, 10);
    pillow->OpenCloseDelayed(20, 20);  // opens 0.2 s from now
    ASSERT_TRUE(pillow->open);
    ASSERT_FALSE(pillow->staticBlock);
    tower().npcRouteStep();
    EXPECT_TRUE(n->isCaptured());
    EXPECT_EQ(n->transform().parent(), &pillow->transform());
    EXPECT_TRUE(n->walkPath.empty());
    runFor(0.25);
    EXPECT_TRUE(n->isCaptured());
    EXPECT_TRUE(pillow->open && pillow->staticBlock);  // opened, a ledge now
    runFor(0.1);
    EXPECT_FALSE(n->isCaptured());
    EXPECT_EQ(n->transform().parent(), nullptr);
    ASSERT_TRUE(runUntil([&] { return !n->walkPath.empty(); }, 0.3));
    // Routed from its own open pillow: a grab first, then up beside the ledge at (2, 11).
    EXPECT_EQ(n->walkPath.front().get(), pillow->walkPoint.get());
    EXPECT_EQ(n->walkPath.front()->tag(), "Grab");
    EXPECT_EQ(destination(n), std::make_pair(3, 11));
}

TEST_F(ClimberRoutes, AReleaseAndAnArrivalStartARouteStep) {
    ledges({{0, 6}});
    NPC* n = climber(0, 0, 7, NPC::spider);
    NPC* other = climber(1, 0, 20, NPC::archer);  // low: the view and its kill box stay down
    tower().recalculateNPCPaths();
    runFor(0.05);
    EXPECT_TRUE(n->walkPath.empty());  // the step waits 0.1 s first
    runFor(0.1);
    EXPECT_EQ(destination(n), std::make_pair(1, 6));
    n->newWalkPath({});
    other->reachTop();
    runFor(0.65);
    EXPECT_TRUE(n->walkPath.empty());
    ASSERT_TRUE(runUntil([&] { return !n->walkPath.empty(); }, 0.2));  // 0.1 s + 0.5 s + 0.1 s after it
    EXPECT_EQ(destination(n), std::make_pair(1, 6));
    EXPECT_EQ(controller().leftChars, 1);  // an arrival leaves the count alone
}

}  // namespace
}  // namespace climber_tests
