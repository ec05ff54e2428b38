// The idle hint of Conquer levels: a three-pillow move beside a climber's ledge hinted
// about 11 s after a move and pulsing until the next one, no jump landing for a soldier,
// the tower recoloured when nothing helps and the climbers ended the second time, and a
// frequency the count never meets.
#include <gtest/gtest.h>

#include "climber_fixture.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace climber_tests {
namespace {

class MoveSuggestion : public ClimberTest {
protected:
    void SetUp() override {
        startConquer();
        waitForPlay();
        cleanWall();
        tower().suggestionFrecuency = 10.0f;
    }
    std::vector<Block*> hinted() {
        std::vector<Block*> v;
        for (const auto& h : tower().blinkingBlocks) v.push_back(h.get());
        return v;
    }
    float meshScale(Block* b) { return b->blockMesh->transform().localScale().x; }
    engine::Color colourOf(Block* b) { return b->blockMesh->getComponent<engine::Renderer>()->color(); }
    // A move of three pillows far from the climbers, swiped with the finger (each on a
    // row of its own: an opened pillow is a ledge, no longer in play).
    void moveFarAway() {
        const Cells cells = {{farRow_, 20}, {farRow_, 21}, {farRow_, 22}};
        ++farRow_;
        paintCells(cells, kB);
        swipeCells(cells);
    }
    int farRow_ = 5;
};

TEST_F(MoveSuggestion, AGroupBesideAClimbersLedgeIsHintedAfterElevenIdleSecondsUntilTheNextMove) {
    ledges({{1, 10}});
    climber(0, 2, 10, NPC::archer);
    // Opening (2, 10) would make a ledge beside (2, 9): it and the two to its left above
    // form the first shape tried.
    const Cells group = {{2, 10}, {2, 9}, {3, 9}};
    paintCells(group, kA);
    const engine::Color own = colourOf(at(2, 10));
    moveFarAway();
    runFor(9.9);
    EXPECT_TRUE(hinted().empty());
    ASSERT_TRUE(runUntil([&] { return !hinted().empty(); }, 1.3));
    EXPECT_EQ(hinted(), (std::vector<Block*>{at(2, 10), at(2, 9), at(3, 9)}));  // the anchor first
    float smallest = 10.0f;
    float largest = 0.0f;
    float brightest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        step(1);
        smallest = std::min(smallest, meshScale(at(2, 10)));
        largest = std::max(largest, meshScale(at(2, 10)));
        brightest = std::max(brightest, colourOf(at(2, 10)).g - own.g);
    }
    EXPECT_GT(brightest, 0.05f);  // and it brightens
    for (auto [r, c] : group) {
        EXPECT_TRUE(at(r, c)->alreadyBlinking);
        EXPECT_TRUE(engine::Tween::isTweening(*at(r, c)->blockMesh));
    }
    EXPECT_GT(largest - smallest, 0.02f);  // a gentle swell
    EXPECT_LT(largest, 1.1f);
    EXPECT_FALSE(at(2, 11)->alreadyBlinking);
    moveFarAway();
    EXPECT_TRUE(hinted().empty());
    for (auto [r, c] : group) {
        EXPECT_FALSE(at(r, c)->alreadyBlinking);
        EXPECT_FALSE(engine::Tween::isTweening(*at(r, c)->blockMesh));
        EXPECT_FLOAT_EQ(meshScale(at(r, c)), 1.0f);
    }
    EXPECT_EQ(colourOf(at(2, 10)), own);
    EXPECT_EQ(tower().fireSuggestionCounter, 0);
}

// The only move left is a landing for a jump one column past the end of the ledge: every
// kind but the soldier is shown it.
TEST_F(MoveSuggestion, NoJumpLandingIsSuggestedToASoldier) {
    ledges({{1, 10}});
    paintCells({{1, 8}, {1, 7}, {1, 6}}, kA);
    for (int kind : {NPC::soldier, NPC::archer, NPC::fauno, NPC::goblin, NPC::spider}) {
        SCOPED_TRACE(kind);
        NPC* n = climber(0, 2, 10, kind, false);
        if (kind == NPC::soldier) {
            EXPECT_FALSE(tower().findNpcsNextMove());
            EXPECT_TRUE(hinted().empty());
        } else {
            EXPECT_TRUE(tower().findNpcsNextMove());
            EXPECT_EQ(hinted(), (std::vector<Block*>{at(1, 8), at(1, 7), at(1, 6)}));
        }
        tower().clearLastBlinkingBlocks();
        engine::GameObject::destroy(&n->gameObject());
        tower().NpcChars.clear();
        step(1);
    }
}

class NoMoveAnywhere : public MoveSuggestion {
protected:
    void SetUp() override {
        MoveSuggestion::SetUp();
        // Every pillow a shape could start from is fixed: no colours make a move.
        ledges({{1, 10}});
        for (int c = 8; c <= 12; ++c) {
            at(2, c)->staticBlock = true;
            if (c != 10) at(1, c)->staticBlock = true;
        }
        spider = climber(0, 2, 10, NPC::spider);
    }
    int swaps() { return clipsNamed("swapSound"); }
    std::vector<int> colours() {
        std::vector<int> v;
        for (int r = 0; r < tower().ren; ++r) {
            for (int c = 0; c < tower().col; ++c) v.push_back(at(r, c)->color);
        }
        return v;
    }
    NPC* spider = nullptr;
};

TEST_F(NoMoveAnywhere, TheFirstSuggestionRecoloursTheTowerAndTheSecondEndsTheClimbers) {
    const int rows = tower().ren - 2;  // rows 0 to ren - 3, one swap sound each
    const int before = swaps();
    const std::vector<int> was = colours();
    ASSERT_TRUE(runUntil([&] { return swaps() > before; }, 11.5));
    EXPECT_EQ(swaps(), before + rows);
    EXPECT_EQ(tower().noPlayCounter, 1);
    const std::vector<int> now = colours();
    for (int r = 0; r < tower().ren; ++r) {
        for (int c = 0; c < tower().col; ++c) {
            const std::size_t i = static_cast<std::size_t>(r * tower().col + c);
            const Block* b = at(r, c);
            const bool recoloured = r <= tower().ren - 3 && !b->open && !b->staticBlock;
            EXPECT_EQ(now[i] != was[i], recoloured) << r << "," << c;
        }
    }
    EXPECT_FALSE(spider->leftPlay());
    ASSERT_TRUE(runUntil([&] { return swaps() > before + rows; }, 11.5));
    EXPECT_EQ(swaps(), before + 2 * rows);
    EXPECT_EQ(tower().noPlayCounter, 2);
    EXPECT_TRUE(spider->dying);
    EXPECT_EQ(controller().leftChars, 0);
    EXPECT_TRUE(runUntil([&] { return controller().stop; }, 1.0));
}

TEST_F(NoMoveAnywhere, AMoveBetweenTwoFruitlessSuggestionsResetsTheCount) {
    const int before = swaps();
    ASSERT_TRUE(runUntil([&] { return swaps() > before; }, 11.5));
    EXPECT_EQ(tower().noPlayCounter, 1);
    moveFarAway();
    EXPECT_EQ(tower().noPlayCounter, 0);
    const int after = swaps();
    ASSERT_TRUE(runUntil([&] { return swaps() > after; }, 11.5));
    EXPECT_EQ(tower().noPlayCounter, 1);
    EXPECT_FALSE(spider->leftPlay());
    ASSERT_TRUE(runUntil([&] { return tower().noPlayCounter == 2; }, 11.5));
    EXPECT_TRUE(spider->dying);
}

TEST_F(NoMoveAnywhere, AFractionalFrequencyNeverSuggests) {
    tower().suggestionFrecuency = 9.5f;
    const int before = swaps();
    runFor(30.0);
    EXPECT_EQ(swaps(), before);
    EXPECT_EQ(tower().noPlayCounter, 0);
    EXPECT_EQ(tower().fireSuggestionCounter, 10);  // counted up past it, and no further
    EXPECT_FALSE(spider->leftPlay());
}

}  // namespace
}  // namespace climber_tests
