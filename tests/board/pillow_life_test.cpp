/*
 * Drives single pillows through the events that end or change them: opening, closing, bouncing
 * out, falling onto an ornament and striking characters. Each test builds a tower, picks a pillow
 * by row and column, calls its method directly, then steps frames and reads its motion, gem value
 * and the objects it touched. The climbing-rules tests build their own tower in SetUp, while the
 * others call makeTower first, because no pillow can be looked up before the cylinder exists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/block.h"
#include "board_fixture.h"
#include "characters/npc.h"
#include "effects/gem.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"

namespace {

using board::Block;
using board_tests::BoardTest;
using board_tests::inStock;

class ConquerTest : public BoardTest {
protected:
    // The rules, row count and number of colours are set before splitStock, setLayout and
    // CreateCilinder run, so the tower is built from them; the last step lets one frame pass
    // before a test looks up a pillow.
    void SetUp() override {
        layout = {};
        board::TowerSceneOptions options;
        options.pillowsPerColour = 150;
        tower = &board::buildTowerObjects(options);
        tower->gameplayOverride = board::TowerControll::Conquer;
        tower->ren = 9;
        tower->avalibleMaterials = 4;
        tower->splitStock();
        tower->setLayout(&layout);
        tower->CreateCilinder();
        step(1);
    }
};

TEST_F(ConquerTest, OpenedPillowsStayInTheirCellAndTurnStatic) {
    Block* b = tower->blockAt(4, 4);
    EXPECT_FALSE(b->isDetachable);
    b->gemValue = 3;
    b->OpenClose();
    EXPECT_TRUE(b->open);
    EXPECT_TRUE(b->staticBlock);  // avoidUndone without isDetachable
    runFor(0.5);
    EXPECT_EQ(tower->blockAt(4, 4), b);
    EXPECT_EQ(b->motion(), Block::Motion::None);
    // The gem shows 0.1 s after the opening, with the pillow's gem value.
    ASSERT_NE(b->gemInstance.get(), nullptr);
    EXPECT_EQ(b->gemInstance->getComponent<effects::Gem>()->value, 3);
}

// The character stands in row 5, column 4, one row above the pillow at (4, 4). Setting open by
// hand makes OpenClose take its closing side, which costs the character one hit: 2 becomes 1.
TEST_F(ConquerTest, ClosingAnOpenPillowHitsTheCharacterAbove) {
    auto& npcObject = engine::GameObject::create("npc");
    auto& npc = npcObject.addComponent<characters::NPC>();
    npc.ren = 5;
    npc.col = 4;
    npc.hitPoints = 2;
    tower->NpcChars.emplace_back(&npcObject);
    Block* b = tower->blockAt(4, 4);
    b->open = true;
    b->OpenClose();
    EXPECT_FALSE(b->open);
    EXPECT_EQ(npc.hitPoints, 1);
}

TEST_F(BoardTest, GemPillowBouncesBeforeItGoes) {
    makeTower(9);
    Block* b = tower->blockAt(8, 6);
    b->gemValue = 2;
    engine::Random::seed(99);
    b->isBussyFalling = true;  // its fall-out has ended: only the bounce is left
    b->destroyBlock();
    EXPECT_EQ(b->gemValue, 0);
    double peak = -1.0;
    int frames = 0;
    while (b->motion() != Block::Motion::Destroying && frames < 60) {
        step(1);
        ++frames;
        peak = std::max<double>(peak, b->transform().position().y);
    }
    // h = 1.68 over a draw in [2, 4]: a height of 0.42 to 0.84 reached in 0.21 to 0.42 s.
    EXPECT_GE(frames, 12);
    // At 60 frames a second, 0.21 s is 12.6 frames and 0.42 s is 25.2, so 12 to 27 covers every
    // draw with a little slack.
    EXPECT_LE(frames, 27);
    EXPECT_LE(peak, 8 * 0.21 + 1e-4);
    const double rest = b->transform().position().y;
    EXPECT_GE(rest, 0.42 - 1e-3);
    EXPECT_LE(rest, 0.84 + 1e-3);
}

TEST_F(BoardTest, FallingPillowThatMeetsAnOrnamentStopsThere) {
    makeTower(9);
    Block* b = tower->blockAt(8, 23);
    // An ornament's collider across the front of the column, two rows up.
    auto& ornament = engine::GameObject::create("ornament");
    ornament.setTag("Ornament");
    // Rows are 0.21 apart, so six rows below the pillow in row 8 is the height of row 2.
    ornament.transform().setPosition(b->blockMesh->transform().position() - engine::Vec3(0, 6 * 0.21f, 0));
    ornament.addComponent<engine::BoxCollider>(engine::Vec3(0.3f, 0.05f, 0.3f));
    b->OpenClose();
    int frames = 0;
    // The cap of 60 frames ends the loop if the pillow never gets back to stock; the assertion
    // after it then fails.
    while (!inStock(*tower, b) && frames < 60) {
        step(1);
        ++frames;
    }
    ASSERT_TRUE(inStock(*tower, b));
    EXPECT_LT(frames, 6 + 24 + 3);  // sooner than the whole 0.4 s drop and its 0.05 s
    EXPECT_EQ(b->gemValue, 0);
}

TEST_F(BoardTest, FallingPillowHitsAWalkingCharacterAndAFlyingOne) {
    makeTower(9);
    Block* walkerHit = tower->blockAt(6, 3);
    auto& body = engine::GameObject::create("npcBody");
    auto& walker = body.addComponent<characters::NPC>();
    walker.hitPoints = 2;
    // The tag sits on the child and the NPC component on its parent, so the hit must find its way
    // up from the collider that was entered.
    auto& npcCollider = engine::GameObject::create("npcCollider", &body);
    npcCollider.setTag("NPC");
    walkerHit->triggerEntered(npcCollider);
    EXPECT_EQ(walker.hitPoints, 1);
    EXPECT_EQ(walkerHit->gemValue, -1);
    EXPECT_EQ(walkerHit->motion(), Block::Motion::Destroying);

    Block* flyerHit = tower->blockAt(6, 4);
    auto& flyerObject = engine::GameObject::create("flyer");
    flyerObject.setTag("NPC");
    auto& flyer = flyerObject.addComponent<characters::FliyingNPC>();
    flyerHit->triggerEntered(flyerObject);
    EXPECT_EQ(flyer.hitPoints, 0);
    EXPECT_EQ(flyerHit->motion(), Block::Motion::None);  // keeps falling
}

}  // namespace
