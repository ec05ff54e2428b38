// The climbers' terrain rules, the step rule of the uphill walk, the path's action letters
// and waypoints, and the bounds of the goal extension, the walk and the search, on
// hand-made grids of a Conquer level's tower.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "climber_fixture.h"
#include "engine/core/transform.h"

namespace climber_tests {
namespace {

class ClimberRules : public ClimberTest {
protected:
    void SetUp() override {
        startConquer();
        cleanWall();
    }
    void values(const std::map<std::pair<int, int>, int>& marks) {
        for (const auto& [cell, v] : marks) at(cell.first, cell.second)->pathValue = v;
    }
    static float distance(const engine::GameObject* a, const engine::GameObject* b) {
        return glm::length(a->transform().position() - b->transform().position());
    }
};

constexpr int kSoldier = NPC::soldier;
constexpr int kArcher = NPC::archer;
constexpr int kFauno = NPC::fauno;
constexpr int kGoblin = NPC::goblin;
constexpr int kSpider = NPC::spider;

TEST_F(ClimberRules, EachKindCrossesTheCellsItsRulesAllow) {
    struct Case {
        const char* what;
        Cells open;
        int r, c;
        std::vector<int> valid;  // kinds for which the cell is valid; the others are not
        int killRow = -1;
    };
    const std::vector<int> all = {kSoldier, kArcher, kFauno, kGoblin, kSpider};
    const std::vector<Case> cases = {
        {"the bottom row is floor for all", {}, 0, 10, all},
        {"a ledge below is floor for all", {{2, 10}}, 3, 10, all},
        {"a side ledge with floor two down", {{1, 11}, {0, 10}}, 2, 10, all},
        {"a side ledge over a gap", {{2, 11}}, 3, 10, {kSpider}},
        {"a side ledge low on the tower", {{1, 11}}, 2, 10, {kGoblin, kSpider}},
        {"a side ledge with the floor three down", {{2, 11}, {0, 10}}, 3, 10, {kGoblin, kSpider}},
        {"ledges on both sides", {{1, 9}, {1, 11}}, 2, 10, {kArcher, kFauno, kGoblin, kSpider}},
        {"ledges round the seam", {{1, 29}, {1, 1}}, 2, 0, {kArcher, kFauno, kGoblin, kSpider}},
        {"an edged wall", {{3, 11}}, 3, 10, {kGoblin}},
        {"an edged wall with an open pillow above", {{3, 11}, {4, 10}}, 3, 10, {}},
        {"nothing to stand on", {}, 3, 10, {}},
        {"a side pillow open in its own row too", {{2, 11}, {3, 11}}, 3, 10, {kGoblin}},
        {"an open cell", {{3, 10}, {2, 10}}, 3, 10, {}},
        {"the kill box row", {}, 0, 10, {}, 0},
        {"below the kill box", {{0, 10}}, 1, 10, {}, 1},
        {"above the kill box", {{1, 10}}, 2, 10, all, 1},
        {"outside the grid", {}, -1, 10, {}},
        {"above the grid", {{9, 10}}, 10, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cleanWall();
        ledges(c.open);
        tower().killBoxRow = c.killRow;
        for (int kind : all) {
            const bool expected = std::find(c.valid.begin(), c.valid.end(), kind) != c.valid.end();
            EXPECT_EQ(tower().isValidBlock(c.r, c.c, kind), expected) << "kind " << kind;
        }
    }
    // A cell the search has taken is closed to every kind.
    tower().killBoxRow = -1;
    at(0, 10)->visited = true;
    for (int kind : all) EXPECT_FALSE(tower().isValidBlock(0, 10, kind)) << kind;
}

TEST_F(ClimberRules, TheStepRuleFollowsTheHighestMark) {
    struct Case {
        int a, b, c, step;
    };
    const Case cases[] = {
        {3, 1, 2, -1}, {1, 3, 2, 0}, {1, 2, 3, 1}, {2, 2, 2, 0}, {0, 0, 0, 0},
        {2, 0, 2, 1},  // a tie on an unmarked cell steps up (or right)
        {2, 1, 2, 0},  // on a marked cell it stays
        {2, 2, 1, 0},  {1, 2, 2, 0}, {3, 3, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board::TowerControll::bigger(c.a, c.b, c.c), c.step) << c.a << "," << c.b << "," << c.c;
    }
}

// A soldier's gap: it drops to the floor two rows down, climbs up in front of the pillow
// below the gap and walks out on the far side.
TEST_F(ClimberRules, ASoldiersGapCellStandsThreeTimesAsFallClimbAndWalkOut) {
    ledges({{1, 5}, {0, 6}, {1, 7}});
    NPC* soldier = climber(0, 2, 5, kSoldier);
    tower().npcChar = &soldier->gameObject();
    Block* a = at(2, 5);
    Block* gap = at(2, 6);
    Block* b = at(2, 7);
    std::vector<Block*> list{a, gap, b, b};
    tower().markPath(list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list, (std::vector<Block*>{a, gap, gap, gap, b, b}));
    EXPECT_EQ(a->actionToTriger, "W");
    EXPECT_EQ(gap->actionToTriger, "P");
    EXPECT_EQ(b->actionToTriger, "S");
    EXPECT_EQ(b->directionToTriger, "C");

    values({{{2, 5}, 1}, {{2, 6}, 2}, {{2, 7}, 3}});
    const auto path = tower().npcGetShortestPath(2, 5);
    ASSERT_EQ(path.size(), 6u);
    std::vector<std::string> tags;
    for (const auto& h : path) {
        tags.push_back(h->tag());
        EXPECT_EQ(h->name(), h->tag());  // each waypoint is named after its tag
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"Walk", "Fall", "Climb", "Walk", "Stand", "Stand"}));
    EXPECT_EQ(path[0].get(), a->walkPoint.get());
    EXPECT_EQ(path[2].get(), at(1, 6)->walkPoint.get());  // in front of the pillow below the gap
    EXPECT_EQ(path[4].get(), b->walkPoint.get());
    EXPECT_EQ(path[5].get(), b->walkPoint.get());
    // The fall and the walk out are the gap pillow's two side points: the fall on the side
    // it came from, the walk out on the side it goes to.
    const engine::GameObject* fall = path[1].get();
    const engine::GameObject* out = path[3].get();
    EXPECT_TRUE((fall == gap->climbPointL.get() && out == gap->climbPointR.get()) ||
                (fall == gap->climbPointR.get() && out == gap->climbPointL.get()));
    EXPECT_LT(distance(fall, a->walkPoint.get()), distance(fall, b->walkPoint.get()));
    EXPECT_LT(distance(out, b->walkPoint.get()), distance(out, a->walkPoint.get()));
}

TEST_F(ClimberRules, OtherKindsJumpAGapAndASpiderArmsWebsBelowItsJumpsAndDrops) {
    struct Case {
        int kind;
        bool webs;
    };
    for (const Case k : {Case{kArcher, false}, Case{kSpider, true}}) {
        SCOPED_TRACE(k.kind);
        cleanWall();
        ledges({{2, 5}});
        NPC* n = climber(0, 3, 5, k.kind, false);
        tower().npcChar = &n->gameObject();
        // Along row 3 over a gap at column 6, then down and aside onto (2, 8).
        values({{{3, 5}, 1}, {{3, 6}, 2}, {{3, 7}, 3}, {{2, 7}, 4}, {{3, 8}, 4}, {{2, 8}, 10}});
        const auto path = tower().npcGetShortestPath(3, 5);
        std::vector<std::string> letters;
        for (Block* b : {at(3, 5), at(3, 6), at(3, 7), at(2, 8)}) letters.push_back(b->actionToTriger);
        EXPECT_EQ(letters, (std::vector<std::string>{"W", "J", "F", "S"}));
        ASSERT_EQ(path.size(), 5u);
        EXPECT_EQ(path[1].get(), at(3, 6)->jumpPoint.get());
        EXPECT_EQ(path[1]->tag(), "Fall");  // the jump lands on a drop
        EXPECT_EQ(path[2]->tag(), "Fall");
        EXPECT_EQ(path[3].get(), at(2, 8)->walkPoint.get());
        EXPECT_EQ(path[3]->tag(), "Stand");
        for (Block* below : {at(2, 6), at(2, 7)}) {
            EXPECT_EQ(below->webReady, k.webs);
            EXPECT_EQ(below->open, k.webs);  // an armed web serves as a ledge until it fires
        }
        engine::GameObject::destroy(&n->gameObject());
        step(1);
    }
}

TEST_F(ClimberRules, AnOpenStartPillowStandsTwiceAsAGrab) {
    ledges({{3, 5}, {2, 6}});
    NPC* n = climber(0, 3, 5, kSpider);
    tower().npcChar = &n->gameObject();
    values({{{3, 6}, 5}});
    const auto path = tower().npcGetShortestPath(3, 5);
    EXPECT_EQ(at(3, 5)->actionToTriger, "G");
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[0].get(), at(3, 5)->walkPoint.get());
    EXPECT_EQ(path[0]->tag(), "Grab");
    EXPECT_EQ(path[1].get(), at(3, 5)->climbPointC.get());
    EXPECT_EQ(path[2].get(), at(3, 6)->walkPoint.get());
    EXPECT_EQ(path[3]->tag(), "Stand");
}

TEST_F(ClimberRules, AnUnmarkedCellIsThePathOfItsOwnCellThreeTimes) {
    NPC* n = climber(0, 0, 4, kGoblin);
    tower().npcChar = &n->gameObject();
    const auto path = tower().npcGetShortestPath(0, 4);
    ASSERT_EQ(path.size(), 3u);
    for (const auto& h : path) {
        EXPECT_EQ(h.get(), at(0, 4)->walkPoint.get());
        EXPECT_EQ(h->tag(), "Stand");
    }
}

// The goal extension and the uphill walk stop on their own bounds.
TEST_F(ClimberRules, AGoalRowQualifyingAllRoundStopsAfterTwentyNineCells) {
    Cells row;
    for (int c = 0; c < 30; ++c) row.emplace_back(2, c);
    ledges(row);
    at(3, 12)->pathValue = 100;
    tower().dir = 'c';
    tower().patchPath(3, 12);
    EXPECT_EQ(at(3, 12)->pathValue, 100);  // the goal keeps its mark
    for (int k = 1; k <= 29; ++k) EXPECT_EQ(at(3, (12 + k) % 30)->pathValue, 100 + k) << k;
    // Drawn the other way for a climber that came from the left of the goal.
    for (int c = 0; c < 30; ++c) at(3, c)->pathValue = 0;
    at(3, 12)->pathValue = 100;
    tower().dir = 'r';
    tower().patchPath(3, 12);
    EXPECT_EQ(at(3, 11)->pathValue, 101);
    EXPECT_EQ(at(3, 13)->pathValue, 129);
    // A character on the ledge, a visited cell or a missing ledge ends it.
    for (int c = 0; c < 30; ++c) at(3, c)->pathValue = 0;
    at(3, 12)->pathValue = 100;
    at(2, 15)->open = false;
    at(3, 10)->visited = true;
    tower().dir = 'c';
    tower().patchPath(3, 12);
    EXPECT_EQ(at(3, 14)->pathValue, 102);
    EXPECT_EQ(at(3, 15)->pathValue, 0);
    tower().dir = 'r';
    tower().patchPath(3, 12);
    EXPECT_EQ(at(3, 11)->pathValue, 101);
    EXPECT_EQ(at(3, 10)->pathValue, 0);
}

TEST_F(ClimberRules, AWalkSentBackAndForthStopsAtTheBound) {
    NPC* n = climber(0, 4, 10, kSpider);
    tower().npcChar = &n->gameObject();
    // From the unmarked (4, 10) the marks above and to the right send the walk diagonally
    // up to the unmarked (5, 11), whose marks below and to the left send it back.
    values({{{4, 11}, 9}, {{5, 10}, 9}});
    const auto path = tower().npcGetShortestPath(4, 10);
    const int bound = tower().ren * tower().col;
    // The start, one entry per step up to the bound, and the last one again.
    ASSERT_EQ(static_cast<int>(path.size()), bound + 2);
    EXPECT_EQ(path[path.size() - 1].get(), path[path.size() - 2].get());
    EXPECT_NE(path[1].get(), path[2].get());
    EXPECT_TRUE(log_.contains("did not come to rest"));
}

// The tallest tower: a spider's ladder (side ledges left and right in turn) from the bottom
// row to the top, and four other climbers whose searches take the rest of the tower.
TEST_F(ClimberRules, TheSearchClimbsTheTallestTowerToTheTop) {
    LevelSetUp s = conquerLevel();
    s.rows = 10;
    freshRun();
    startConquer(s);
    cleanWall();
    const int top = tower().ren - 2;
    ASSERT_EQ(top, 9);
    Cells ladder;
    for (int r = 0; r <= top; ++r) ladder.emplace_back(r, r % 2 == 0 ? 11 : 9);
    ledges(ladder);
    NPC* spider = climber(0, 0, 10, kSpider, false);
    for (int k = 0; k < 4; ++k) climber(k + 1, 0, 16 + 3 * k, k, false);
    runFor(0.6);
    tower().npcRouteStep();
    // Up the ladder into the spare row above the top ledge, onto the top of the tower.
    EXPECT_EQ(destination(spider), std::make_pair(top + 1, 9));
    const auto cells = pathCells(spider);
    ASSERT_GE(cells.size(), 14u);
    for (int r = 0; r <= top + 1; ++r) {
        EXPECT_NE(std::find(cells.begin(), cells.end(), std::make_pair(r, 10)), cells.end()) << r;
    }
    const auto t = tags(spider);
    EXPECT_EQ(std::vector<std::string>(t.end() - 4, t.end()), (std::vector<std::string>{"Scale", "Grab", "Walk", "Stand"}));
}

}  // namespace
}  // namespace climber_tests
