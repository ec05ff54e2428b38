// The invaders' routes: sideways to the nearest safe column (the right side on a tie),
// round ornaments, and the bound on a row of ornaments.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "invader_fixture.h"

namespace invader_tests {
namespace {

using Cells = std::vector<std::pair<int, int>>;

class InvaderRoute : public InvaderTest {
protected:
    void SetUp() override {
        LevelSetUp s;
        s.goal = 500;
        start(s);
        invader = placeCharacter(0, kRow, kCol);
        ASSERT_NE(invader, nullptr);
        tower().npcChar = &invader->gameObject();
    }
    // Something above (r, c) is about to come loose.
    void endanger(int c) { at(kRow + 3, c)->open = true; }
    void closeWay(int c) { at(kRow, c)->staticBlock = true; }
    void ornament(int r, int c) {
        Block* b = at(r, c);
        b->staticBlock = true;
        b->ornamentInstance = &engine::GameObject::create("ornament", &b->gameObject());
    }
    // The route's nodes after the invader's own marker, as cells.
    Cells route() {
        const auto path = tower().findInvaderPath(kRow, kCol);
        EXPECT_FALSE(path.empty());
        EXPECT_EQ(path.empty() ? nullptr : path.front().get(), invader->actualPosition.get());
        Cells cells;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const engine::GameObject* n = path[i].get();
            const Block* b = n != nullptr && n->transform().parent() != nullptr
                                 ? n->transform().parent()->gameObject().getComponent<Block>()
                                 : nullptr;
            cells.emplace_back(b != nullptr ? b->ren : -1, b != nullptr ? b->col : -1);
        }
        return cells;
    }
    // The climb of column c from row `from` to the spare row.
    Cells climb(int c, int from = kRow + 1) {
        Cells v;
        for (int r = from; r < tower().ren; ++r) v.emplace_back(r, c);
        return v;
    }
    static Cells join(Cells a, const Cells& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    const std::string& tagOf(int r, int c) { return at(r, c)->walkPoint->tag(); }

    static constexpr int kRow = 2;
    static constexpr int kCol = 10;
    NPC* invader = nullptr;
};

TEST_F(InvaderRoute, NoDangerClimbsStraightUp) { EXPECT_EQ(route(), climb(kCol)); }

TEST_F(InvaderRoute, SidewaysToTheNearestSafeColumn) {
    struct Case {
        const char* name;
        std::vector<int> dangerous;  // columns with a pillow about to come loose
        std::vector<int> closed;     // static pillows on the invader's row
        Cells expected;
    };
    std::vector<int> all;
    for (int c = 0; c < 30; ++c) all.push_back(c);
    Cells allRound;
    for (int c = kCol + 1; c < kCol + 30; ++c) allRound.emplace_back(kRow, c % 30);
    const Case cases[] = {
        {"a tie steps right", {10}, {}, join({{2, 11}}, climb(11))},
        {"left closed, right safe after 2", {10, 11}, {9}, join({{2, 11}, {2, 12}}, climb(12))},
        {"left nearer", {10, 11, 12}, {}, join({{2, 9}}, climb(9))},
        {"both closed: no side step", {10}, {9, 11}, climb(10)},
        {"every column dangerous: 29 to the right", all, {}, join(allRound, climb(9))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        freshRun();
        SetUp();
        for (int d : c.dangerous) endanger(d);
        for (int k : c.closed) closeWay(k);
        EXPECT_EQ(route(), c.expected);
    }
}

TEST_F(InvaderRoute, AFallingPillowOnTheSideWalkIsTaggedButNoNode) {
    endanger(10);
    endanger(11);
    closeWay(9);
    at(kRow, 11)->isBussyFalling = true;
    EXPECT_EQ(route(), join({{2, 12}}, climb(12)));
    EXPECT_EQ(tagOf(kRow, 11), "ScaleLR");
    EXPECT_EQ(tagOf(kRow, 10), "ScaleLR");
    EXPECT_EQ(tagOf(kRow, 12), "Scale");
    EXPECT_EQ(tagOf(kRow + 1, 12), "Scale");
}

TEST_F(InvaderRoute, AnOrnamentAboveIsWalkedRoundThroughTheOwnRow) {
    // The side is drawn; a dangerous drawn side gives way to the other one.
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        freshRun();
        SetUp();
        ornament(kRow + 1, kCol);
        engine::Random::seed(static_cast<std::uint32_t>(seed));
        const Cells r = route();
        ASSERT_GE(r.size(), 2u);
        EXPECT_EQ(r[0], std::make_pair(kRow, kCol));  // its own pillow, last of the row walk
        EXPECT_EQ(tagOf(kRow, kCol), "ScaleLR");
        const int side = r[1].second;
        EXPECT_TRUE(side == 9 || side == 11);
        EXPECT_EQ(r, join({{2, 10}, {2, side}}, climb(side)));
        // With the right dangerous, always left.
        TearDown();
        freshRun();
        SetUp();
        ornament(kRow + 1, kCol);
        endanger(11);
        engine::Random::seed(static_cast<std::uint32_t>(seed));
        EXPECT_EQ(route(), join({{2, 10}, {2, 9}}, climb(9)));
    }
}

TEST_F(InvaderRoute, ARowOfOrnamentsEndsTheRouteBelowIt) {
    for (int c = 0; c < tower().col; ++c) ornament(kRow + 1, c);
    const Cells r = route();
    EXPECT_LE(r.size(), static_cast<std::size_t>(2 * tower().col + 2));
    for (const auto& [row, col] : r) EXPECT_EQ(row, kRow);
    EXPECT_TRUE(log_.contains("ornaments all round row 3"));
}

}  // namespace
}  // namespace invader_tests
