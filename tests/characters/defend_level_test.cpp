// A Defend level with its waves of invaders: where they come in, how they climb one
// pillow per move, die under a group and reach the top, the waves that follow, the
// continue after an invasion, carries, put-backs and voodoo jails.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/mascot_watch.h"
#include "characters/tiger_control.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/camera_controll.h"
#include "hud/game_huds.h"
#include "hud/neddle.h"
#include "invader_fixture.h"
#include "obstacles/win_condition.h"
#include "save/prefs_x.h"
#include "text/achievement_table.h"

namespace invader_tests {
namespace {

class DefendLevel : public InvaderTest {
protected:
    std::vector<int> columns() {
        std::vector<int> v;
        for (NPC* n : invaders()) v.push_back(n->col);
        return v;
    }
    std::vector<int> rows() {
        std::vector<int> v;
        for (NPC* n : invaders()) v.push_back(n->ren);
        return v;
    }
    std::vector<int> hits() {
        std::vector<int> v;
        for (NPC* n : invaders()) v.push_back(n->hitPoints);
        return v;
    }
    // A move of three pillows on row 6, columns 5 to 7, away from the invaders, and the
    // invader step it brings.
    void quietMove() {
        waitForPlay();
        settle();
        paintBackground();  // the falls left pillows of one colour side by side
        moveAt(6, 5);
        runFor(0.5);
        settleInvaders();
    }
    // Every invader of the list dies where it stands, in the same frame.
    void killAll() {
        for (NPC* n : invaders()) tower().killNPC(n->ren, n->col);
        for (NPC* n : invaders()) {
            if (n->hitPoints > 0 && !n->dying) n->killNPC();
        }
    }
    // The mascot's kill cheers heard so far (each comes 1.5 s after its kill).
    int killCheers() { return game_tests::mascot::linesPlayed(1); }
};

TEST_F(DefendLevel, TheFirstWaveComesOnTheSpawnColumnsOrSpreadRound) {
    struct Case {
        std::vector<int> spawnColumns;
        std::vector<int> firstWave, secondWave;
        Rules rules;
    };
    const Case cases[] = {
        {{5, 15, 25}, {5, 15, 25}, {5, 15, 25}, Rules::Defend},
        // 6 characters in 2 waves of 3, 10 columns apart; the first wave one column on.
        {{}, {1, 11, 21}, {0, 10, 20}, Rules::Defend},
        {{}, {1, 11, 21}, {0, 10, 20}, Rules::Match},  // the swap rules have their invaders too
    };
    for (const Case& c : cases) {
        LevelSetUp s = defendLevel();
        s.spawnColumns = c.spawnColumns;
        s.rules = c.rules;
        game::GameControll& gc = startDefend(s);
        EXPECT_EQ(gc.waves, 2);
        EXPECT_EQ(gc.leftWaves, 1);
        EXPECT_EQ(columns(), c.firstWave);
        EXPECT_EQ(rows(), (std::vector<int>{0, 0, 0}));
        // Kinds by template, the first armoured by the ironclad rule (template 0, 2 hits).
        std::vector<int> kinds;
        for (NPC* n : invaders()) kinds.push_back(n->typeNpc);
        EXPECT_EQ(kinds, (std::vector<int>{NPC::soldier, NPC::archer, NPC::fauno}));
        EXPECT_EQ(hits(), (std::vector<int>{2, 1, 1}));
        EXPECT_TRUE(slot(0)->ironCladPiece->activeSelf());
        ASSERT_EQ(tower().vuvuzadSpawnPointsList.size(), 3u);
        // The markers stand where the invaders came in (the level start placed them before
        // the pillows had moved their walk points 0.02 along the row).
        for (std::size_t k = 0; k < 3; ++k) {
            const engine::Vec3 marker = tower().vuvuzadSpawnPointsList[k]->transform().position();
            EXPECT_LT(glm::length(marker - walkPointOf(0, c.firstWave[k])), 0.025f);
        }
        // The wave's edge markers come 0.5 s after it.
        runFor(0.2);
        for (NPC* n : invaders()) EXPECT_NE(n->npcMarker.get(), nullptr);

        killAll();
        runFor(2.1);
        EXPECT_EQ(gc.leftWaves, 0);
        EXPECT_EQ(columns(), c.secondWave);
        EXPECT_EQ(hits(), (std::vector<int>{2, 1, 1}));  // the 4th invader of the level is armoured
        EXPECT_EQ(tower().vuvuzadSpawnPointsList.size(), 3u);  // the first wave's markers only
        // The last death with nothing left to come takes the markers away.
        killAll();
        runFor(0.2);
        EXPECT_EQ(gc.leftChars, 0);
        EXPECT_TRUE(tower().vuvuzadSpawnPointsList.empty());
        runFor(2.5);
        EXPECT_TRUE(invaders().empty());
        freshRun();
    }
}

TEST_F(DefendLevel, AfterAWavesLastDeathTheNextComesInItsTime) {
    startDefend();
    waitForPlay();
    const int effectsBefore = effectsNamed("vuvuzaDpawn");
    killAll();
    runFor(0.95);
    EXPECT_EQ(effectsNamed("vuvuzaDpawn"), effectsBefore);
    runFor(0.1);  // 1.05 s
    EXPECT_EQ(effectsNamed("vuvuzaDpawn"), effectsBefore + 3);
    EXPECT_EQ(clipsNamed("vuvuzaDpawn"), 6);
    runFor(0.2);  // 1.25 s
    EXPECT_TRUE(invaders().empty());
    runFor(0.1);  // 1.35 s
    ASSERT_EQ(invaders().size(), 3u);
    runFor(0.7);  // 2.05 s: the step has begun, its 0.1 s wait not yet over
    for (NPC* n : invaders()) EXPECT_FALSE(n->mover()->isMoving());
    runFor(0.15);  // 2.2 s: the new wave climbs without a move
    for (NPC* n : invaders()) EXPECT_TRUE(n->mover()->isMoving());
    settleInvaders();
    EXPECT_EQ(rows(), (std::vector<int>{1, 1, 1}));
}

TEST_F(DefendLevel, EachMoveClimbsEveryInvaderOnePillowAndTheTopRowIsWalkedOn) {
    LevelSetUp s = defendLevel();
    s.towerHealt = 5;
    game::GameControll& gc = startDefend(s);
    const int spare = tower().ren - 1;
    for (int move = 1; move < spare; ++move) {
        quietMove();
        EXPECT_EQ(rows(), (std::vector<int>(3, move))) << "move " << move;
        EXPECT_EQ(columns(), (std::vector<int>{1, 11, 21}));
        for (NPC* n : invaders()) {
            // Standing on its pillow (within the last frame's step past it).
            EXPECT_LT(glm::length(n->npcModel->transform().position() - walkPointOf(n->ren, n->col)), 5e-3f);
            EXPECT_TRUE(n->animator()->getBool("scaleIdle"));
        }
    }
    // On the row below the top the next move takes them into the crown.
    std::vector<NPC*> last = invaders();
    quietMove();
    runFor(0.5);
    for (NPC* n : last) {
        EXPECT_EQ(n->ren, spare);
        EXPECT_TRUE(n->reachTopFlag);
        EXPECT_TRUE(n->winner);
    }
    EXPECT_EQ(gc.winChars, 3);
}

TEST_F(DefendLevel, TheSpawnLooksLeftPastFallingPillows) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> falling;
        int row, col;
    };
    std::vector<std::pair<int, int>> row0, belowTop;
    for (int c = 0; c < 30; ++c) row0.emplace_back(0, c);
    for (int r = 0; r <= 8; ++r) {  // up to the row below the top
        for (int c = 0; c < 30; ++c) belowTop.emplace_back(r, c);
    }
    const Case cases[] = {
        {"standing", {}, 0, 5},
        {"one falling", {{0, 5}}, 0, 4},
        {"two falling", {{0, 5}, {0, 4}}, 0, 3},
        {"a whole row: a row up", row0, 1, 5},
        {"everything up to the row below the top: the cell asked for", belowTop, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSetUp s;
        s.goal = 500;
        start(s);
        for (auto [r, col] : c.falling) at(r, col)->isBussyFalling = true;
        tower().NpcChars.resize(1);
        tower().spawnNewCharCoroutine(0, 0, 5, 1, false);
        runFor(0.35);
        ASSERT_NE(slot(0), nullptr);
        EXPECT_EQ(slot(0)->ren, c.row);
        EXPECT_EQ(slot(0)->col, c.col);
        EXPECT_EQ(log_.contains("every pillow up to the row below the top is falling"), c.falling.size() == belowTop.size());
        freshRun();
    }
}

TEST_F(DefendLevel, IroncladArmsEveryThirdInvaderAcrossWavesRandomSpawnsAndJails) {
    startDefend();
    EXPECT_EQ(hits(), (std::vector<int>{2, 1, 1}));  // invaders 1 to 3
    // Invaders 4 and 5 dropped on free pillows, 6 and 7 out of voodoo jails.
    tower().spawnRandNPCs(2, 5);
    runFor(0.35);
    for (int k = 0; k < 2; ++k) {
        Block* jail = at(4, 8 + 2 * k);
        auto& cage = engine::GameObject::create("VoodooJail", &jail->gameObject());
        cage.addComponent<obstacles::WinCondition>().typeCondition = obstacles::WinCondition::voodieJail;
        jail->winConditionInstance = &cage;
        jail->OpenClose();
        runFor(0.65);
    }
    ASSERT_EQ(tower().NpcChars.size(), 7u);
    EXPECT_EQ(hits(), (std::vector<int>{2, 1, 1, 2, 1, 1, 2}));
    std::vector<int> kinds;
    for (NPC* n : invaders()) kinds.push_back(n->typeNpc);
    EXPECT_EQ(kinds, (std::vector<int>{NPC::soldier, NPC::archer, NPC::fauno, NPC::soldier, NPC::archer, NPC::archer,
                                       NPC::soldier}));
    // The jails' invaders stand on the jails' own pillows, with no marker.
    EXPECT_EQ(slot(5)->ren, 4);
    EXPECT_EQ(slot(5)->col, 8);
    EXPECT_EQ(slot(6)->col, 10);
    EXPECT_EQ(slot(6)->npcMarker.get(), nullptr);
    EXPECT_EQ(tower().charCounter, 7);
}

TEST_F(DefendLevel, IroncladOneArmsEveryoneAndZeroNobody) {
    for (int ironclad : {1, 0}) {
        LevelSetUp s = defendLevel();
        s.ironclad = ironclad;
        game::GameControll& gc = startDefend(s);
        EXPECT_EQ(gc.ironclad, ironclad == 0 ? -1 : 1);  // an empty cell reads -1
        EXPECT_EQ(hits(), (std::vector<int>(3, ironclad == 1 ? 2 : 1)));
        freshRun();
    }
}

TEST_F(DefendLevel, AGroupTappedAboveAnInvaderKillsIt) {
    LevelSetUp s = defendLevel();
    s.charsGoal = 6;
    game::GameControll& gc = startDefend(s);
    waitForPlay();
    NPC* victim = slot(1);  // column 11, one hit
    ASSERT_NE(victim, nullptr);
    const engine::Handle<engine::GameObject> body(&victim->gameObject());
    paintCells({{3, 11}, {4, 11}, {5, 11}}, kA);
    tapPillow(4, 11);
    runFor(0.6);
    EXPECT_FALSE(body.alive());
    EXPECT_EQ(tower().NpcChars[1].get(), nullptr);
    EXPECT_EQ(gc.leftChars, 5);
    EXPECT_EQ(db().winConditions.at("chars"), 5);
    EXPECT_EQ(effectsNamed("npcDeathParticle"), 1);
    EXPECT_EQ(effectsNamed("updateConditionParticle"), 3 + 1);  // three pillows and the goal
    EXPECT_TRUE(log_.contains(" Add challenge voodie"));
    const std::vector<int> progress = save::PrefsX::getIntArray(text::kAchievementProgressKey);
    ASSERT_GE(progress.size(), 42u);
    for (std::size_t k : {4, 3, 41, 38, 37, 26}) EXPECT_EQ(progress[k], 1) << k;
    EXPECT_EQ(progress[5], 0);
    // The others climbed one pillow with the move.
    settleInvaders();
    EXPECT_EQ(rows(), (std::vector<int>{1, 1}));
    runFor(1.6);
    EXPECT_EQ(killCheers(), 1);
}

TEST_F(DefendLevel, TwoHitsInOneFrameCountOnce) {
    struct Case {
        const char* name;
        void (*hit)(board::TowerControll&, NPC&);
    };
    const Case cases[] = {
        {"two pillows", [](board::TowerControll&, NPC& n) { n.getHit(1); n.getHit(1); }},
        {"a pillow and a closing pillow below", [](board::TowerControll& t, NPC& n) { n.getHit(1); t.killNPC(n.ren, n.col); }},
        {"a death, then the crown", [](board::TowerControll&, NPC& n) { n.killNPC(); n.reachTop(); }},
        {"the crown, then a pillow", [](board::TowerControll&, NPC& n) { n.reachTop(); n.getHit(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSetUp s = defendLevel();
        s.charsGoal = 6;
        s.towerHealt = 5;
        game::GameControll& gc = startDefend(s);
        runFor(0.6);
        NPC* n = slot(1);
        ASSERT_NE(n, nullptr);
        c.hit(tower(), *n);
        const bool arrived = std::string(c.name).rfind("the crown", 0) == 0;
        EXPECT_EQ(gc.leftChars, 5);
        EXPECT_EQ(gc.winChars, arrived ? 1 : 0);
        EXPECT_EQ(db().winConditions.at("chars"), arrived ? 6 : 5);
        EXPECT_EQ(tower().getAnyNPC(0, 11), nullptr);  // out of play at once
        runFor(0.3);
        EXPECT_EQ(text::loadAchievementArray(text::kAchievementProgressKey).at(26), arrived ? 0 : 1);
        runFor(1.3);
        EXPECT_EQ(killCheers(), arrived ? 0 : 1);
        freshRun();
    }
}

TEST_F(DefendLevel, ArrivalsCountAgainstTheTowerInTheirOrder) {
    LevelSetUp s = defendLevel();
    game::GameControll& gc = startDefend(s);
    // Two invaders on the row below the top, one step from the crown.
    const int top = tower().ren - 2;
    NPC* first = slot(2);
    NPC* second = slot(0);
    for (NPC* n : {first, second}) {
        n->ren = top;
        n->resetNPCPosition();
    }
    runFor(0.6);
    tower().NpcChars[0].reset();  // the second waits its turn
    tower().stepInvaders();
    ASSERT_TRUE(runUntil([&] { return gc.winChars == 1; }, 3.0));
    EXPECT_EQ(gc.leftChars, 5);
    runFor(0.15);
    EXPECT_EQ(tower().NpcWinners[0].get(), &first->gameObject());
    EXPECT_EQ(tower().NpcChars[2].get(), nullptr);
    EXPECT_FALSE(gc.stop);
    tower().NpcChars[0] = &second->gameObject();
    tower().stepInvaders();
    ASSERT_TRUE(runUntil([&] { return gc.winChars == 2; }, 3.0));
    runFor(0.7);
    EXPECT_EQ(tower().NpcWinners[1].get(), &second->gameObject());
    EXPECT_EQ(gc.leftChars, 4);
    EXPECT_FALSE(first->npcModel->activeSelf());  // gone into the crown, still listed
    EXPECT_TRUE(gc.stop);                         // the tower's health is used up
    EXPECT_TRUE(db().looseConditionsAchived());
}

TEST_F(DefendLevel, AContinueAfterAnInvasionBringsTheArrivalsBackLower) {
    LevelSetUp s = defendLevel();
    s.numChars = 9;
    s.waves = 1;  // nine invaders in one wave, three columns apart
    game::GameControll& gc = startDefend(s);
    const int top = tower().ren - 2;
    // Two arrive; the other seven stand on row 7.
    for (std::size_t k = 0; k < tower().NpcChars.size(); ++k) {
        slot(k)->ren = k < 2 ? top : 7;
        slot(k)->resetNPCPosition();
    }
    runFor(0.6);
    tower().stepInvaders();
    ASSERT_TRUE(runUntil([&] { return gc.winChars == 2 && gc.stop; }, 4.0));
    // The other seven climbed onto the row below the top with them.
    ASSERT_TRUE(runUntil([&] { return huds().extraMovesOfferOpen; }, 3.0));
    engine::prefs().setInt("coins", 100);
    huds().addExtraMoves();
    EXPECT_EQ(gc.towerHealt, 2);
    EXPECT_EQ(gc.winChars, 0);
    EXPECT_EQ(gc.leftChars, 9);
    EXPECT_EQ(invaders().size(), 7u);
    for (NPC* n : invaders()) EXPECT_EQ(n->ren, 8 - 5);
    runFor(1.2);
    EXPECT_EQ(invaders().size(), 7u);
    runFor(0.45);
    ASSERT_EQ(invaders().size(), 9u);
    for (std::size_t k : {7, 8}) EXPECT_LE(invaders()[k]->ren, tower().ren - 7);
    // The 10th invader of the level is armoured, the 11th not.
    EXPECT_EQ(invaders()[7]->hitPoints, 2);
    EXPECT_EQ(invaders()[8]->hitPoints, 1);
}

TEST_F(DefendLevel, ACarriedInvaderIsReroutedOnRelease) {
    NPC* n = loneInvader(3, 23);
    ASSERT_NE(n, nullptr);
    // The pillow two below it opens and falls out: its pillow comes down one row with it.
    at(1, 23)->OpenClose();
    ASSERT_TRUE(runUntil([&] { return n->isCaptured(); }, 2.0));
    ASSERT_TRUE(runUntil([&] { return !n->isCaptured(); }, 2.0));
    EXPECT_EQ(n->ren, 2);
    EXPECT_EQ(n->transform().parent(), nullptr);
    // Set down, it takes its next step at once.
    ASSERT_TRUE(runUntil([&] { return n->ren == 3; }, 3.0));
    settleInvaders();
    // Its route was taken while the column settled, so it stands within a centimetre.
    EXPECT_LT(glm::length(n->npcModel->transform().position() - walkPointOf(3, 23)), 0.015f);
}

TEST_F(DefendLevel, AnInvaderBelowTheFloorIsPutBack) {
    NPC* n = loneInvader(4, 23);
    ASSERT_NE(n, nullptr);
    Block& carrier = *at(2, 2);
    n->transform().setParent(&carrier.transform(), true);
    carrier.capturedNPC = &n->gameObject();
    n->transform().setPosition(engine::Vec3(0.0f, -100.0f, 0.0f));  // its carrier went back to the stock
    runFor(0.15);
    EXPECT_EQ(n->transform().parent(), nullptr);
    EXPECT_EQ(carrier.capturedNPC.get(), nullptr);
    EXPECT_GT(n->actualPosition->transform().position().y, 0.0f);
    settleInvaders();
    EXPECT_EQ(n->ren, 5);  // back on its pillow and one step on
    EXPECT_LT(glm::length(n->npcModel->transform().position() - walkPointOf(5, 23)), 5e-3f);
}

}  // namespace
}  // namespace invader_tests
