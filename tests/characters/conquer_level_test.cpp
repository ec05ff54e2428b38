// Conquer levels played with the finger: the shipped "tc1" levels' walls, the kill box,
// climbers climbing move by move (a spider's web firing), a climber reaching the crown and
// the level won, a climber with nowhere to go, a climber taking the gem of the ledge it walks
// onto, and the level lost with no continue.
#include <gtest/gtest.h>

#include <algorithm>

#include "climber_fixture.h"
#include "effects/crown_controll.h"
#include "effects/gem.h"
#include "hud/navigator.h"

namespace climber_tests {
namespace {

class ConquerLevel : public ClimberTest {
protected:
    // The shipped "tc1 - <level>" as it stands.
    game::GameControll& shipped(int level) {
        LevelSetUp s;
        s.rules = Rules::Conquer;
        s.level = level;
        s.maxLevel = level;
        s.shippedFile = true;
        return startConquer(s);
    }
    std::vector<NPC*> climbers() { return invaders(); }
    NPC* ofKind(int kind) {
        for (NPC* n : climbers()) {
            if (n->typeNpc == kind) return n;
        }
        return nullptr;
    }
    // A move of three pillows along row r from column c, swiped with the finger.
    void swipeAt(int r, int c) {
        const Cells cells = {{r, c}, {r, tower().rightBlock(c)}, {r, tower().rightBlock(tower().rightBlock(c))}};
        paintCells(cells, kA);
        swipeCells(cells);
    }
    // Runs until every climber has taken its step of the last move.
    void afterMove() {
        runFor(0.4);
        for (NPC* n : climbers()) settleClimber(n);
    }
};

TEST_F(ConquerLevel, TheWallPutsTwoClimbersAndTheKillBoxBelowTheBottomRow) {
    game::GameControll& gc = shipped(1);
    step(1);
    EXPECT_EQ(rig().killBoxRow, -1);
    EXPECT_EQ(tower().ren, 9);  // eight rows and the spare row
    ASSERT_EQ(tower().NpcChars.size(), 2u);
    // Kinds in reverse template order: the archer (on row 2 over its ledge) before the soldier.
    NPC* archer = slot(0);
    NPC* soldier = slot(1);
    ASSERT_NE(archer, nullptr);
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(archer->typeNpc, NPC::archer);
    EXPECT_EQ(std::make_pair(archer->ren, archer->col), std::make_pair(2, 15));
    EXPECT_TRUE(at(1, 15)->open);
    EXPECT_EQ(soldier->typeNpc, NPC::soldier);
    EXPECT_EQ(std::make_pair(soldier->ren, soldier->col), std::make_pair(0, 0));
    EXPECT_EQ(gc.leftChars, 2);
    EXPECT_EQ(gc.leftWaves, 0);
    EXPECT_EQ(gc.winChars, 0);
    EXPECT_EQ(limit("moves"), -1);
}

TEST_F(ConquerLevel, FiveKindsStandSpidersFirst) {
    game::GameControll& gc = shipped(2);
    struct Expected {
        int kind, row, column;
    };
    // The wall's order (kind i on row i + 1, every sixth column), listed spiders first.
    const Expected expected[] = {{NPC::spider, 5, 24}, {NPC::goblin, 4, 18}, {NPC::fauno, 3, 12},
                                 {NPC::archer, 2, 6},  {NPC::soldier, 0, 0}};
    ASSERT_EQ(tower().NpcChars.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        NPC* n = slot(static_cast<std::size_t>(i));
        ASSERT_NE(n, nullptr) << i;
        EXPECT_EQ(n->typeNpc, expected[i].kind) << i;
        EXPECT_EQ(n->npcID, i);
        EXPECT_EQ(n->hitPoints, 1);
        EXPECT_EQ(std::make_pair(n->ren, n->col), std::make_pair(expected[i].row, expected[i].column)) << i;
        if (expected[i].row > 0) {
            EXPECT_TRUE(at(expected[i].row - 1, expected[i].column)->open) << i;
        }
        EXPECT_NE(n->npcMarker.get(), nullptr) << i;
    }
    EXPECT_EQ(gc.leftChars, 5);
    EXPECT_EQ(rig().killBoxRow, -1);
}

// The automatic camera follows the highest climber up the tower; the kill box rides with it
// and closes the rows the view leaves behind, with the climbers still on them.
TEST_F(ConquerLevel, TheKillBoxRisesWithTheViewAndClosesTheRowsLeftBehind) {
    shipped(2);
    ASSERT_EQ(rig().killBoxRow, -1);
    const float rigHeight = rig().transform().position().y;
    NPC* spider = slot(0);
    NPC* soldier = slot(4);
    ASSERT_EQ(soldier->typeNpc, NPC::soldier);
    // The spider climbed to the top row.
    const int top = tower().ren - 2;
    spider->ren = top;
    spider->npcModel->transform().setPosition(at(top, 24)->walkPoint->transform().position());
    step(2);
    EXPECT_GT(rig().transform().position().y, rigHeight + 0.2f);
    EXPECT_GE(rig().killBoxRow, 0);
    tower().readKillBoxRow();
    for (int kind = 0; kind < 5; ++kind) EXPECT_FALSE(tower().isValidBlock(0, 1, kind)) << kind;
    // The soldier on the bottom row finds no way out along it.
    ledges({{0, 1}, {0, 2}});
    tower().npcRouteStep();
    EXPECT_EQ(pathCells(soldier), (std::vector<std::pair<int, int>>(3, {0, 0})));
}

// A soldier up a staircase of ledges and a spider over a gap, a pillow per move; the
// spider's drop arms a web below it, which fires as it passes.
TEST_F(ConquerLevel, ASoldierAndASpiderClimbOverThreeMovesAndTheWebFires) {
    shipped(2);
    waitForPlay();
    NPC* soldier = ofKind(NPC::soldier);
    NPC* spider = ofKind(NPC::spider);
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(spider, nullptr);
    ledges({{0, 1}, {1, 2}, {5, 26}});
    const std::pair<int, int> soldierSteps[] = {{1, 0}, {1, 1}, {2, 1}};
    const std::pair<int, int> spiderSteps[] = {{5, 25}, {6, 25}, {6, 26}};
    const std::pair<int, int> moves[] = {{7, 9}, {7, 14}, {8, 2}};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        const int webs = effectsNamed(spider->webParticle);
        swipeAt(moves[m].first, moves[m].second);
        afterMove();
        EXPECT_EQ(std::make_pair(soldier->ren, soldier->col), soldierSteps[m]);
        EXPECT_EQ(std::make_pair(spider->ren, spider->col), spiderSteps[m]);
        if (m == 0) {
            // The drop from (5, 25) armed a web on the pillow below, fired as it stepped on.
            EXPECT_EQ(effectsNamed(spider->webParticle), webs + 1);
            EXPECT_TRUE(at(4, 25)->open);
            EXPECT_TRUE(at(4, 25)->staticBlock);
            EXPECT_FALSE(at(4, 25)->webReady);
        }
    }
    EXPECT_FALSE(controller().stop);
    EXPECT_EQ(rig().killBoxRow, -1);  // no climber high enough for the view to leave a row behind
}

// A climber below a ledge on the top row climbs into the spare row and onto the top of the
// tower: the crown box counts it, and with the colour goals met the level is won.
TEST_F(ConquerLevel, AClimberReachesTheCrownAndTheLevelIsWon) {
    game::GameControll& gc = shipped(1);
    waitForPlay();
    const int top = tower().ren - 2;
    NPC* archer = slot(0);
    ASSERT_NE(archer, nullptr);
    // The archer on the top playable row, a ledge beside it.
    archer->ren = top;
    archer->col = 15;
    archer->npcModel->transform().setPosition(at(top, 15)->walkPoint->transform().position());
    ledges({{top - 1, 15}, {top, 16}});
    for (auto& [key, value] : db().winConditions) {
        if (value > 0) value = 0;
    }
    db().winConditions["color1"] = 3;
    swipeAt(5, 3);  // the last three pillows of the goal
    EXPECT_EQ(db().winConditions.at("color1"), 0);
    runFor(1.0);
    EXPECT_FALSE(gc.stop) << "no climber at the top yet: not won";
    const auto t = tags(archer);
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(t.end() - 4, t.end()), (std::vector<std::string>{"Scale", "Grab", "Walk", "Stand"}));
    EXPECT_EQ(destination(archer), std::make_pair(top + 1, 16));
    ASSERT_TRUE(runUntil([&] { return gc.winChars == 1; }, 8.0));
    EXPECT_TRUE(archer->reachTopFlag);
    ASSERT_TRUE(runUntil([&] { return gc.stop; }, 2.0));
    runFor(0.2);  // the arrival's bookkeeping, 0.1 s after it
    EXPECT_EQ(tower().NpcWinners[0].get(), &archer->gameObject());
    EXPECT_TRUE(db().winConditionsAchived());
    EXPECT_TRUE(runUntil([&] { return gc.winSecuenceFire; }, 10.0));
}

// The archer's pillow and the one above it are opened under it: no place it could reach is
// left, its path is its own cell three times, and on an open pillow that is its end.
TEST_F(ConquerLevel, AClimberWithNowhereToGoDiesOnItsOpenPillow) {
    game::GameControll& gc = shipped(1);
    waitForPlay();
    NPC* archer = slot(0);
    ASSERT_NE(archer, nullptr);
    const Cells path = {{2, 15}, {3, 15}, {3, 16}};
    paintCells(path, kA);
    swipeCells(path);
    ASSERT_TRUE(runUntil([&] { return archer->dying; }, 1.0));
    EXPECT_EQ(pathCells(archer), (std::vector<std::pair<int, int>>(3, {2, 15})));
    EXPECT_EQ(gc.leftChars, 1);
    EXPECT_FALSE(gc.stop);
}

// A move on the row under the spider leaves three ledges, each with a gem; the spider walks
// onto the first: that gem pays its value times the coin multiplier and goes, the others wait.
TEST_F(ConquerLevel, AClimberWalkingOntoALedgeTakesItsGem) {
    game::GameControll& gc = shipped(2);
    waitForPlay();
    NPC* spider = ofKind(NPC::spider);
    ASSERT_NE(spider, nullptr);
    ASSERT_EQ(std::make_pair(spider->ren, spider->col), std::make_pair(5, 24));
    const Cells row = {{4, 25}, {4, 26}, {4, 27}};
    paintCells(row, kA);
    swipeCells(row);
    const int coins = gc.coinsCount;
    std::vector<engine::Handle<engine::GameObject>> gems;
    ASSERT_TRUE(runUntil([&] { return at(4, 27)->gemInstance.get() != nullptr; }, 1.0)) << "no gems on the ledges";
    for (auto [r, c] : row) gems.emplace_back(at(r, c)->gemInstance.get());
    auto* first = gems[0].get()->getComponent<effects::Gem>();
    ASSERT_NE(first, nullptr);
    const int value = first->value;
    ASSERT_GE(value, 1);
    ASSERT_TRUE(runUntil([&] { return !gems[0].alive(); }, 4.0)) << "the spider never took the gem";
    EXPECT_EQ(gc.coinsCount, coins + value * gc.coinMultiplier);
    settleClimber(spider);
    EXPECT_EQ(std::make_pair(spider->ren, spider->col), std::make_pair(5, 25));
    EXPECT_TRUE(gems[1].alive());
    EXPECT_TRUE(gems[2].alive());
    EXPECT_EQ(gc.coinsCount, coins + value * gc.coinMultiplier) << "only the gem walked onto pays";
}

class ConquerLoss : public ConquerLevel, public ::testing::WithParamInterface<int> {};

// Every climber dead: the level is lost at once, without the continue offer (a continue
// brings no climber back). Four climbers in two waves place two: those two are the count.
TEST_P(ConquerLoss, EveryClimberDeadLosesTheLevelWithNoContinue) {
    const int waves = GetParam();
    LevelSetUp s = conquerLevel(2 * waves, waves);
    game::GameControll& gc = startConquer(s);
    waitForPlay();
    ASSERT_EQ(gc.leftChars, 2);
    const int lifes = this->lifes();
    tower().killRemainingNPCs();
    EXPECT_EQ(gc.leftChars, 0);
    ASSERT_TRUE(runUntil([&] { return gc.stop; }, 2.0));
    EXPECT_TRUE(db().looseConditionsAchived());
    EXPECT_FALSE(db().canGetExtraMoves());
    ASSERT_TRUE(runUntil([&] { return rig().execReferencesOnce; }, 10.0));  // the result step ran
    EXPECT_FALSE(huds().extraMovesOfferOpen);
    EXPECT_FALSE(gc.winSecuenceFire);
    EXPECT_EQ(this->lifes(), lifes);  // a Conquer loss costs no life
}

INSTANTIATE_TEST_SUITE_P(Waves, ConquerLoss, ::testing::Values(1, 2));

}  // namespace
}  // namespace climber_tests
