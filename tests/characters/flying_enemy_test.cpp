// The flying enemy on a level scene: where its hops go, when it drops an obstacle, its
// flight and its death under a falling pillow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/mascot_watch.h"
#include "characters/tiger_control.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "hud/game_huds.h"
#include "invader_fixture.h"
#include "obstacles/win_condition.h"

namespace invader_tests {
namespace {

using characters::FliyingNPC;
using WC = obstacles::WinCondition;

// Steers a spawned flying enemy by hand: a test starts a Defend level, writes the enemy's cell and
// search state, seeds the random generator, calls flyToRandBlock and reads ren and col. Those two
// change at once, while the model, the collider and the end of a flight follow as frames run, so
// tests of flight and death step the clock and tests of choice mostly do not. The search state
// (tryBlocks, checkPlayOnCol, spawnMoves) carries over from one call to the next, so it has to be
// reset before anything is counted.
class FlyingEnemy : public InvaderTest {
protected:
    // Two flying enemies (code 330) on (3, 5) and (6, 20), drop rate 4, drop list {21}
    // (a one-hit lego), their goal of two and a wave of three invaders.
    static LevelSetUp flyingLevel() {
        LevelSetUp s = defendLevel();
        s.numChars = 3;
        s.waves = 1;
        s.ironclad = 0;
        s.grid = {{3, 5, 330}, {6, 20, 330}};
        s.data = {{"flyingVuvuzaDpawnCondition1", 21}, {"flyingVuvuzad", 2}};
        s.meta = {{"flyingVuvuzaDpawnRate", 4}};
        return s;
    }
    // The seed is set after the level has started, so random numbers drawn during the start cannot
    // shift the hops. A failed ASSERT here returns from this helper alone, not from the test that
    // called it.
    void startFlying(LevelSetUp s = flyingLevel()) {
        startDefend(s);
        engine::Random::seed(24);
        ASSERT_EQ(obstaclesOf().flyingVoodieList.size(), 2u);
    }
    // Gives null for a slot past the end, an object already gone or one without the component. A
    // kill shortens the list, so the same index may name another enemy afterwards.
    FliyingNPC* enemy(std::size_t k) {
        const auto& list = obstaclesOf().flyingVoodieList;
        if (k >= list.size()) return nullptr;
        engine::GameObject* o = list[k].get();
        return o != nullptr ? o->getComponent<FliyingNPC>() : nullptr;
    }
    // Puts the enemy back on (r, c) with a fresh search, as if it had just landed there.
    static void reset(FliyingNPC& f, int r, int c, int spawnMoves = 3) {
        // The model stays where it was; only the cell and the search state change. A spawnMoves of
        // 0 makes a drop due on the next move, and -1 is the state just after a drop, from which a
        // new count of hops begins.
        f.ren = r;
        f.col = c;
        f.tryBlocks = 0;
        f.checkPlayOnCol = true;
        f.spawnMoves = spawnMoves;
        f.actualBlock.reset();
    }
    // The column shift from `from` to `to`: negative toward falling column numbers.
    int columnShift(int from, int to) {
        const int cols = tower().getCol();
        // The first remainder can be negative in C++, so cols is added before the second. With 30
        // columns, 29 to 1 gives -28 and then 2; 15 to 11 gives 26, which is more than 15 and so
        // becomes -4.
        int d = ((to - from) % cols + cols) % cols;
        return d > cols / 2 ? d - cols : d;
    }
    // Every pillow of the tower but those `keep` accepts is fixed, so no enemy lands there.
    void fixAllBut(const std::function<bool(int, int)>& keep) {
        // Leaves out the last row, the hidden spare one. Accepted pillows are set to not fixed, so
        // a second call replaces the pattern of the first.
        for (int r = 0; r < tower().getRen() - 1; ++r) {
            for (int c = 0; c < tower().getCol(); ++c) at(r, c)->staticBlock = !keep(r, c);
        }
    }
    // Marks every column as in play (a detached pillow in the hidden spare row).
    void everyColumnInPlay(bool inPlay) {
        for (int c = 0; c < tower().getCol(); ++c) at(tower().getRen() - 1, c)->isDetached = inPlay;
    }
    struct Hop {
        int rows;
        int columns;
    };
    // One step of the enemy from (r, c) for each seed; what each seed's step did.
    std::vector<Hop> hopsFrom(FliyingNPC& f, int r, int c, int seeds) {
        std::vector<Hop> hops;
        for (int seed = 1; seed <= seeds; ++seed) {
            // Each seed starts from the same cell with an unused search, so the results do not
            // depend on one another. A step that finds no landing is recorded as {0, 0}.
            reset(f, r, c);
            engine::Random::seed(static_cast<std::uint32_t>(seed));
            f.flyToRandBlock();
            hops.push_back({f.ren - r, columnShift(c, f.col)});
        }
        return hops;
    }
    static std::set<int> span(int from, int to) {
        std::set<int> s;
        for (int v = from; v <= to; ++v) {
            // Zero is left out because a hop changes its row and column; the case where row 0 cuts
            // a hop down to no shift lists its values by hand.
            if (v != 0) s.insert(v);
        }
        return s;
    }
    int challengeLines() { return log_.count(" Add challenge flyingVoodie"); }
    // The mascot's kill cheers heard so far (each comes 1.5 s after its kill).
    int killCheers() { return game_tests::mascot::linesPlayed(1); }
};

TEST_F(FlyingEnemy, TheLevelFilePlacesBothOnTheirPillows) {
    startFlying();
    FliyingNPC* first = enemy(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ren, 3);
    EXPECT_EQ(first->col, 5);
    EXPECT_EQ(first->flyingVuvuzaDpawnRate, 4);
    EXPECT_EQ(tower().flyingVuvuzaDpawnCondition, std::vector<int>{21});
    // The model hovers in front of its pillow's face.
    const engine::Vec3 face = at(3, 5)->jumpPoint->transform().position();
    EXPECT_LT(glm::length(first->npcModel->transform().position() - face), 0.3f);
}

TEST_F(FlyingEnemy, HopsStayWithinReach) {
    LevelSetUp s = flyingLevel();
    s.rows = 10;  // rows 0 to 9 take the enemy
    startFlying(s);
    FliyingNPC& f = *enemy(0);
    enemy(1)->ren = 0;  // the other enemy out of the way
    enemy(1)->col = 29;
    struct Case {
        const char* name;
        int row;
        bool columnsInPlay;
        std::set<int> rows;
        std::set<int> columns;
    };
    // Column shifts: negative toward falling column numbers. Hops up stop at row 9, the
    // row below the hidden top one; hops down at row 0.
    const std::set<int> wide{-7, -6, -5, -4, 5, 6, 7, 8};
    // From row 2 a wide hop down is cut short at row 0, a shift of -2, and the longest hop up is
    // 7, to row 9. From row 8 a hop up can only give 1.
    const Case cases[] = {
        {"narrow, in the middle", 5, false, span(-4, 3), span(-3, 4)},
        {"narrow, at the bottom", 0, false, {0, 1, 2, 3}, span(-3, 4)},
        {"narrow, near the top", 8, false, span(-4, 1), span(-3, 4)},
        // Every column in play: the narrow search misses four times, the wide one lands.
        {"wide, upwards", 2, true, {-2, 4, 5, 6, 7}, wide},
        {"wide, downwards", 8, true, {-8, -7, -6, -5, 1}, wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        everyColumnInPlay(c.columnsInPlay);
        std::set<int> rows;
        std::set<int> columns;
        // The sets are compared whole, so the 300 seeds must stay within reach and also turn up
        // each value in it. With far fewer seeds a shift could go unseen.
        for (const Hop& h : hopsFrom(f, c.row, 15, 300)) {
            rows.insert(h.rows);
            columns.insert(h.columns);
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(columns, c.columns);
        if (c.columnsInPlay) {
            EXPECT_EQ(f.tryBlocks, 0) << "a wide hop lands and starts afresh";
        }
    }
}

TEST_F(FlyingEnemy, AfterEightMissesItStays) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    fixAllBut([](int, int) { return false; });
    for (int seed = 1; seed <= 20; ++seed) {
        reset(f, 4, 15, 3);
        engine::Random::seed(static_cast<std::uint32_t>(seed));
        f.flyToRandBlock();
        EXPECT_EQ(f.ren, 4);
        EXPECT_EQ(f.col, 15);
        EXPECT_EQ(f.tryBlocks, 8);
        EXPECT_FALSE(f.checkPlayOnCol);
        EXPECT_EQ(f.spawnMoves, 2);
        EXPECT_FALSE(f.flying);
    }
    // The next move makes one wide pick and gives up at its first miss.
    f.flyToRandBlock();
    // A failed move does not clear tryBlocks, so the 8 misses of the last seed carry over and one
    // more makes 9. The move still counts toward the drop, from 2 to 1.
    EXPECT_EQ(f.tryBlocks, 9);
    EXPECT_EQ(f.spawnMoves, 1);
}

TEST_F(FlyingEnemy, ADueDropThatNoPillowTakesEndsTheMove) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    fixAllBut([](int, int) { return false; });
    // The drop is due at 0, but the enemy's own pillow is fixed like the rest and refuses it. The
    // enemy then searches for a hop, and that search has to end although no cell can succeed.
    reset(f, 4, 15, 0);
    f.flyToRandBlock();  // returns: the further picks are bounded
    EXPECT_EQ(f.tryBlocks, 16) << "eight picks, then eight more for the postponed drop";
    EXPECT_EQ(f.ren, 4);
    EXPECT_EQ(f.col, 15);
    EXPECT_EQ(f.spawnMoves, 0) << "still due";
    EXPECT_EQ(at(4, 15)->conditionKind(), -1);
    EXPECT_TRUE(log_.contains("the drop still due"));
}

TEST_F(FlyingEnemy, ACellWithAnotherFlyingEnemyIsAMiss) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    FliyingNPC& other = *enemy(1);
    // Only (5, 14) takes a landing, one row up and one column toward falling numbers.
    fixAllBut([](int r, int c) { return r == 5 && c == 14; });
    int landings = 0;
    // The free pass comes last because the check after the loop reads the count it leaves. Without
    // it, zero landings could simply mean that none of the 200 seeds picks this cell.
    for (bool occupied : {true, false}) {
        SCOPED_TRACE(occupied ? "occupied" : "free");
        other.ren = occupied ? 5 : 0;
        other.col = occupied ? 14 : 29;
        landings = 0;
        for (const Hop& h : hopsFrom(f, 4, 15, 200)) landings += h.rows != 0 || h.columns != 0 ? 1 : 0;
        if (occupied) {
            EXPECT_EQ(landings, 0);
        }
    }
    EXPECT_GT(landings, 0) << "the same seeds land there once it is free";
}

TEST_F(FlyingEnemy, AMoveTappedWithAFingerMakesEachEnemyHop) {
    startFlying();
    waitForPlay();
    FliyingNPC& f = *enemy(0);
    FliyingNPC& g = *enemy(1);
    f.spawnMoves = 3;
    g.spawnMoves = 3;
    // Here Hop holds a cell, not a shift: rows is the row and columns the column.
    const Hop before[] = {{f.ren, f.col}, {g.ren, g.col}};
    moveAt(1, 12);
    EXPECT_TRUE(f.flying);
    EXPECT_TRUE(g.flying);
    // ren and col name the new cell as soon as the hop is chosen, so they can be read while both
    // enemies are still in the air.
    const Hop after[] = {{f.ren, f.col}, {g.ren, g.col}};
    for (int k = 0; k < 2; ++k) {
        const int rows = after[k].rows - before[k].rows;
        EXPECT_TRUE(rows >= -4 && rows <= 3 && rows != 0) << rows;
        const int columns = columnShift(before[k].columns, after[k].columns);
        EXPECT_TRUE(columns >= -3 && columns <= 4 && columns != 0) << columns;
    }
    EXPECT_EQ(f.spawnMoves, 2);
    EXPECT_GE(clipsNamed("flyFlies"), 2);
    // It lands on its new pillow and flutters there.
    ASSERT_TRUE(runUntil([&] { return !f.flying && !g.flying; }, 3.0));
    const engine::Vec3 face = at(f.ren, f.col)->jumpPoint->transform().position();
    EXPECT_LT(glm::length(f.npcModel->transform().position() - face), 0.3f);
    EXPECT_EQ(f.animator()->currentState(), "None");
    EXPECT_TRUE(runUntil([&] { return f.animator()->currentState() == "Mosca_fly"; }, 3.5)) << "the idle flutter";
}

TEST_F(FlyingEnemy, DropsFollowTheRate) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    enemy(1)->ren = 0;
    enemy(1)->col = 29;
    struct Case {
        int rate;
        std::set<int> streaks;  // hops between two drops
    };
    // Rate 4 allows 1 to 3 hops between drops, rate 3 allows 1 or 2, and lower rates, even 0 and
    // -1, are held to one. A single random stream runs through the table, so reordering the cases
    // changes what each one draws.
    const Case cases[] = {{4, {1, 2, 3}}, {3, {1, 2}}, {2, {1}}, {1, {1}}, {0, {1}}, {-1, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rate " + std::to_string(c.rate));
        reset(f, 4, 15, -1);
        f.flyingVuvuzaDpawnRate = c.rate;
        std::set<int> streaks;
        int hops = 0;
        int drops = 0;
        // Three hops and a drop take 4 moves, so 12 drops need at most 48 of the 80; the limit
        // ends the loop if drops stop coming.
        for (int move = 0; move < 80 && drops < 12; ++move) {
            const int r = f.ren;
            const int col = f.col;
            const int colour = at(r, col)->originalColor;
            f.flyToRandBlock();
            f.actualBlock.reset();
            // An unchanged cell is taken for a drop. A hop that found no landing right after a
            // drop would therefore show up as a streak of 0, which no case allows.
            if (f.ren == r && f.col == col) {
                ++drops;
                streaks.insert(hops);
                hops = 0;
                EXPECT_EQ(at(r, col)->conditionKind(), WC::lego);
                EXPECT_EQ(at(r, col)->originalColor, colour) << "the pillow keeps its colour";
                EXPECT_EQ(f.flyingVuvuzaDpawnCondition, 21);
                EXPECT_EQ(f.spawnMoves, -1);
            } else {
                ++hops;
            }
        }
        EXPECT_GE(drops, 4);
        if (c.rate == 4) {
            EXPECT_EQ(streaks, c.streaks);
        } else {
            // std::includes needs sorted ranges, which std::set gives. It asks that the streaks
            // seen are allowed ones, not that all allowed ones are seen; only rate 4 must show its
            // full range.
            EXPECT_TRUE(std::includes(c.streaks.begin(), c.streaks.end(), streaks.begin(), streaks.end()));
        }
        // Clear the tower for the next rate.
        for (int r = 0; r < tower().getRen() - 1; ++r) {
            for (int col = 0; col < tower().getCol(); ++col) {
                if (at(r, col)->conditionKind() == WC::lego) at(r, col)->inmediateFreeWinCondition();
            }
        }
    }
    EXPECT_GT(effectsNamed("vuvuzaDpawn"), 0);
    EXPECT_GT(clipsNamed("flySpawn"), 0);
}

TEST_F(FlyingEnemy, ADueDropWaitsForAPillowThatTakesIt) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    reset(f, 4, 15, 0);
    at(4, 15)->staticBlock = true;  // its pillow takes no obstacle
    f.flyToRandBlock();
    EXPECT_FALSE(f.ren == 4 && f.col == 15) << "it hops instead";
    EXPECT_EQ(at(4, 15)->conditionKind(), -1);
    EXPECT_EQ(f.spawnMoves, 0) << "still due after the hop";
    const int r = f.ren;
    const int c = f.col;
    f.flyToRandBlock();
    EXPECT_EQ(f.ren, r);
    EXPECT_EQ(f.col, c);
    EXPECT_EQ(at(r, c)->conditionKind(), WC::lego);
}

TEST_F(FlyingEnemy, AnEmptyDropListNeverDrops) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    // The rate sits on the enemy but the list on the tower. With a list, rate 2 would alternate
    // hop and drop, six drops in these twelve moves.
    tower().flyingVuvuzaDpawnCondition.clear();
    reset(f, 4, 15, -1);
    f.flyingVuvuzaDpawnRate = 2;
    for (int move = 0; move < 12; ++move) {
        const int r = f.ren;
        const int c = f.col;
        f.flyToRandBlock();
        f.actualBlock.reset();
        EXPECT_FALSE(f.ren == r && f.col == c) << "move " << move;
        EXPECT_EQ(at(r, c)->conditionKind(), -1);
    }
}

TEST_F(FlyingEnemy, ADropCodeThatNamesNothingPlacesNothing) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    tower().flyingVuvuzaDpawnCondition = {600};  // condition 60: no such kind
    reset(f, 4, 15, 0);
    f.flyToRandBlock();
    EXPECT_EQ(f.ren, 4) << "the drop took the move";
    EXPECT_EQ(f.col, 15);
    // The picked code is stored although it places nothing, and spawnMoves goes to -1 as after a
    // real drop, so a bad code costs one move and is not tried again on the next.
    EXPECT_EQ(f.flyingVuvuzaDpawnCondition, 600);
    EXPECT_EQ(at(4, 15)->conditionKind(), -1);
    EXPECT_EQ(f.spawnMoves, -1);
}

TEST_F(FlyingEnemy, WhichPillowsTakeIt) {
    startFlying();
    struct Case {
        const char* name;
        std::function<void(Block&)> prepare;
        bool narrow;  // with the column test
        bool wide;    // without it
    };
    // Each case alters its own pillow, in columns 10 to 15 of row 4, away from the enemies on
    // columns 5 and 20. Only the last case separates the searches: an open pillow two rows up
    // rules the column out for the narrow one.
    const Case cases[] = {
        {"a plain pillow", [](Block&) {}, true, true},
        {"an obstacle on it", [this](Block& b) { putObstacle(b.ren, b.col, WC::lego); }, false, false},
        {"a power-up on it", [](Block& b) { b.setPowerUp(0, 0); }, false, false},
        {"fixed", [](Block& b) { b.staticBlock = true; }, false, false},
        {"falling", [](Block& b) { b.isBussyFalling = true; }, false, false},
        {"a pillow above it opening", [this](Block& b) { at(b.ren + 2, b.col)->open = true; }, false, true},
    };
    int column = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block& b = *at(4, column++);
        c.prepare(b);
        EXPECT_EQ(b.isValidForFlyingVoodie(true), c.narrow);
        EXPECT_EQ(b.isValidForFlyingVoodie(false), c.wide);
    }
}

TEST_F(FlyingEnemy, TheColliderIsOffForTheLastThreeQuartersOfAFlight) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    engine::Collider* collider = f.hitCollider();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->enabled());
    const engine::Vec3 from = f.npcModel->transform().position();
    Block* dest = at(6, 8);
    // A flight takes 1.3 s for each unit of distance. The checks lie 0.05 s either side of its
    // first quarter and of its end: for a 2 s flight, at 0.45, 0.55, 1.95 and 2.05 s. The
    // assertion below keeps the quarter longer than that margin, as 0.3 / 4 is 0.075.
    const float duration = 1.3f * glm::length(dest->jumpPoint->transform().position() - from);
    ASSERT_GT(duration, 0.3f);
    f.flyTo(*dest);
    runFor(duration * 0.25 - 0.05);
    EXPECT_TRUE(collider->enabled());
    runFor(0.1);
    EXPECT_FALSE(collider->enabled());
    // A falling pillow touching it now does nothing.
    at(7, 8)->onTriggerEnter(*collider);
    EXPECT_EQ(f.hitPoints, 1);
    EXPECT_FALSE(f.dying);
    runFor(duration * 0.75 - 0.1);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(f.flying);
    runFor(0.1);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(f.flying);
}

TEST_F(FlyingEnemy, AHopAcrossTheSeamTurnsTheShortWay) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    f.ren = 4;
    f.col = 29;
    f.transform().setRotation(at(4, 29)->transform().rotation());
    const engine::Quat start = f.transform().rotation();
    f.flyTo(*at(4, 1));
    float widest = 0.0f;
    // The final rotation is the same whichever way the enemy turns, so the largest angle on the
    // way is what tells the two apart. Two columns the short way are 24 degrees, 12 for each.
    for (int frame = 0; frame < 180 && f.flying; ++frame) {
        step(1);
        const float turned = glm::degrees(glm::angle(glm::normalize(glm::inverse(start) * f.transform().rotation())));
        widest = std::max(widest, turned);
    }
    EXPECT_FALSE(f.flying);
    EXPECT_NEAR(widest, 24.0f, 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::normalize(glm::inverse(f.transform().rotation()) *
                                                       at(4, 1)->transform().rotation()))),
                0.0f, 0.5f);
}

TEST_F(FlyingEnemy, AGroupTappedAboveItKillsIt) {
    startFlying();
    waitForPlay();
    FliyingNPC& f = *enemy(0);
    // It finds nowhere to hop this move, so it is still there when the pillows fall.
    fixAllBut([](int r, int c) { return c == 5 && r >= 4 && r <= 6; });
    // The handle tells when the body has been destroyed. The reference f dangles from then on, so
    // the later checks do not use it.
    const engine::Handle<engine::GameObject> body(&f.gameObject());
    letTitlePass();
    const int particles = effectsNamed("updateConditionParticle");
    paintCells({{4, 5}, {5, 5}, {6, 5}}, kA);
    tapPillow(5, 5);
    ASSERT_TRUE(runUntil([&] { return f.dying; }, 1.5)) << "a falling pillow hit it";
    EXPECT_EQ(challengeLines(), 1);
    EXPECT_EQ(db().winConditions.at("flyingVuvuzad"), 1);
    EXPECT_GE(effectsNamed("updateConditionParticle"), particles + 1);
    EXPECT_EQ(effectsNamed("npcDeathParticle"), 1);
    EXPECT_EQ(clipsNamed("flyDeath"), 1);
    // The kill takes the enemy off the list and frees its cell at once, while the body lives on
    // for about a tenth of a second.
    EXPECT_EQ(obstaclesOf().flyingVoodieList.size(), 1u);
    EXPECT_FALSE(obstaclesOf().flyingVoodieIn(3, 5, nullptr));
    EXPECT_TRUE(body.alive());
    runFor(0.12);
    EXPECT_FALSE(body.alive());
    runFor(1.0);
    EXPECT_EQ(challengeLines(), 1);
    runFor(0.6);
    EXPECT_EQ(killCheers(), 1);
}

TEST_F(FlyingEnemy, TwoPillowsInOneFrameCountOnce) {
    startFlying();
    FliyingNPC& f = *enemy(0);
    engine::Collider& collider = *f.hitCollider();
    // No frame runs between these calls, so the body still exists and the enemy has to ignore the
    // second hit and the direct kill itself. The goal goes from 2 to 1; a second count would bring
    // it to 0.
    at(4, 5)->onTriggerEnter(collider);
    at(5, 5)->onTriggerEnter(collider);
    f.killNPC();
    EXPECT_EQ(challengeLines(), 1);
    EXPECT_EQ(db().winConditions.at("flyingVuvuzad"), 1);
    f.flyToRandBlock();
    EXPECT_EQ(f.ren, 3) << "a dying enemy no longer hops";
    EXPECT_EQ(f.col, 5);
    runFor(1.6);
    EXPECT_EQ(killCheers(), 1) << "one cheer for the one death";
}

}  // namespace
}  // namespace invader_tests
