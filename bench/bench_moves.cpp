// Costs of a move: the flood fill alone on a full tower of one colour, the whole tap
// selection with its markers, one move's logic from the release to the settled grid (the
// waits of the openings and falls left out), and the release of a group that hits twenty
// obstacles of mixed kinds; one move's obstacle clean-up and reactions on a crowded tower,
// and one between-moves process with rings and automatic lasers.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../tests/board/obstacle_placement.h"
#include "bench_engine.h"
#include "bench_tower.h"
#include "board/block.h"
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/input/gesture.h"
#include "engine/tween/tween.h"
#include "effects/vfx_controll.h"
#include "obstacles/tower_obstacles.h"
#include "obstacles/ring_swapper.h"
#include "obstacles/win_condition.h"
#include "shell/sound_control.h"

namespace {

// Forgets what the last iteration placed, then lets the engine take the old objects away.
void clearObstacleLists(obstacles::TowerObstacles& o) {
    for (auto* list : {&o.iceList, &o.jellyList, &o.secuencerList, &o.randomSecuencerList, &o.matcherList,
                       &o.moleList, &o.clamList, &o.laserManualList, &o.laserAutoList, &o.ballonGeneratorList,
                       &o.voodieBallonGeneratorList, &o.trapBalloons}) {
        list->clear();
    }
    for (auto* list : {&o.bubbleList, &o.curtainList, &o.flyingVoodieList, &o.blockEaterList, &o.blockEaterBodyList,
                       &o.ringSwapperList}) {
        for (auto& h : *list) {
            if (engine::GameObject* g = h.get()) engine::GameObject::destroy(g);
        }
        list->clear();
    }
}

struct MoveTower {
    BenchEngine bench{42};
    board::TowerControll* tower = nullptr;

    MoveTower() {
        tower = &buildBenchTower(*bench.engine);
        rebuild();
    }
    // 11 playable rows of 30 columns, every pillow of colour 0.
    void rebuild() {
        if (tower->built()) {
            for (int r = 0; r < tower->getRen(); ++r) {
                for (int c = 0; c < tower->getCol(); ++c) {
                    board::Block* b = tower->blockAt(r, c);
                    if (b == nullptr || b == tower->placeholder()) continue;
                    tower->clearBlockPosition(r, c, b);
                    b->SimulateDestroy(b->gameObject());
                }
            }
        }
        tower->stopAllRoutines();
        tower->resetSelection();
        engine::Tween::killAll();
        for (int i = 0; i < 8; ++i) bench.engine->stepFixed();
        tower->ren = 11;
        tower->CreateCilinder();
        tower->touchCoolDown = true;
        paint(0);
    }
    // Where each obstacle benchmark's iteration starts: nothing listed (the listed objects
    // destroyed) on a fresh tower of colour 0.
    void resetForIteration() {
        clearObstacleLists(*tower->obstacles());
        rebuild();
    }
    void paint(int colour) {
        for (int r = 0; r < tower->getRen() - 1; ++r) {
            for (int c = 0; c < tower->getCol(); ++c) {
                if (board::Block* b = tower->blockAt(r, c)) {
                    b->color = colour;
                    b->isBussyFalling = false;
                }
            }
        }
    }
};

void BM_FloodFillAuto330(benchmark::State& state) {
    MoveTower t;
    for (auto _ : state) {
        state.PauseTiming();
        t.tower->resetVisits(t.tower->getRen());
        t.tower->selectedBlocks.clear();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->selectContiguousBlocksAuto(0, 0, 0, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (t.tower->selectedBlocks.size() != 330) state.SkipWithError("the fill did not take the whole tower");
    }
}
BENCHMARK(BM_FloodFillAuto330)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();

void BM_TapSelectionWithMarkers330(benchmark::State& state) {
    MoveTower t;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.tower->resetSelection();
        t.bench.engine->stepFixed();  // the markers of the last selection go
        board::Block* touched = t.tower->blockAt((n++ % 2) * 5, 7);
        engine::Gesture g;
        g.setPickedObject(&touched->gameObject());
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->On_TouchDown(g);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (t.tower->selectedBlocks.size() != 330) state.SkipWithError("the tap did not take the whole tower");
    }
}
BENCHMARK(BM_TapSelectionWithMarkers330)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseManualTime();

// A row of 10 pillows on the bottom row: the release (gate, power-up, chain: hits, goals,
// openings scheduled, points, move) and then the ten column passes that settle the grid
// once the pillows have fallen out.
void BM_MoveReleaseToSettledGrid(benchmark::State& state) {
    MoveTower t;
    for (auto _ : state) {
        state.PauseTiming();
        t.rebuild();
        t.paint(1);
        for (int c = 0; c < 10; ++c) t.tower->blockAt(0, c)->color = 0;
        engine::Gesture g;
        g.setPickedObject(&t.tower->blockAt(0, 4)->gameObject());
        t.tower->On_TouchDown(g);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->On_TouchUp(g);
        for (int c = 0; c < 10; ++c) {
            board::Block* b = t.tower->blockAt(0, c);
            t.tower->clearBlockPosition(0, c, b);
            b->SimulateDestroy(b->gameObject());
            t.tower->detachColumn(0, c, 0);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
BENCHMARK(BM_MoveReleaseToSettledGrid)->Unit(benchmark::kMicrosecond)->Iterations(100)->UseManualTime();

// A row of 10 pillows on row 5 between two rows of obstacles (20 of mixed kinds, each
// touching the group): the release hits them all (sounds, particles, punches, pin flights
// and the cage, brick and needle answers start) and schedules the openings. Only the
// release is timed.
void BM_MoveHittingTwentyObstacles(benchmark::State& state) {
    MoveTower t;
    const char* kinds[] = {"Ball",      "Lego",    "Jail",      "Ice",        "ColorLego", "RandObject", "Mole",
                           "Clam",      "SandClock", "Toaster", "Magnet",     "HoneyComb", "LightSerie", "Jelly",
                           "Reward",    "Ufo",     "PoolColor", "VoodieJail", "RandBlock", "RandBObject"};
    constexpr int kRow = 5;
    for (auto _ : state) {
        state.PauseTiming();
        t.rebuild();
        for (int r = 0; r < t.tower->getRen() - 1; ++r) {
            for (int c = 0; c < t.tower->getCol(); ++c) t.tower->blockAt(r, c)->color = 1 + (r + c) % 2;
        }
        for (int c = 0; c < 10; ++c) t.tower->blockAt(kRow, c)->color = 0;
        int placed = 0;
        for (int i = 0; i < 20; ++i) {
            obstacle_tests::Placement p;
            p.hits = 3;
            p.forceColorHit = 1;  // the group's colour, for the kinds that take one
            const std::string kind = kinds[i];
            if (kind != "Jail" && kind != "ColorLego" && kind != "RandObject" && kind != "PoolColor" &&
                kind != "RandBObject") {
                p.forceColorHit.reset();
            }
            if (obstacle_tests::placeObstacle(*t.tower, i < 10 ? kRow + 1 : kRow - 1, i % 10, kind, p) != nullptr) {
                ++placed;
            }
        }
        t.bench.engine->stepFixed();  // the objects start
        engine::Gesture g;
        g.setPickedObject(&t.tower->blockAt(kRow, 4)->gameObject());
        t.tower->On_TouchDown(g);
        const std::size_t selected = t.tower->selectedBlocks.size() + t.tower->conditionList.size();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->On_TouchUp(g);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (placed != 20 || selected != 30) state.SkipWithError("the group does not touch the 20 obstacles");
    }
}
BENCHMARK(BM_MoveHittingTwentyObstacles)->Unit(benchmark::kMicrosecond)->Iterations(100)->UseManualTime();

// A 30 x 11 tower with 10 ice and 10 jelly sources, 6 balloon generators, 10 chameleons,
// 10 bombs, 4 worms and 10 moles and clams: the clean-up of a group of 10 and the thirteen
// reactions, timed without their waits.
void BM_MoveCleanUpAndReactions(benchmark::State& state) {
    MoveTower t;
    obstacles::TowerObstacles& o = *t.tower->obstacles();
    for (auto _ : state) {
        state.PauseTiming();
        t.resetForIteration();
        t.bench.engine->stepFixed();  // the last iteration's objects go
        bool placed = true;
        for (int i = 0; i < 10; ++i) {
            const int c = 3 * i;
            placed = o.addIce(2, c, false) && o.addJelly(4, c, false) && o.addBchameleon(7, c + 1, 0) &&
                     o.addBbomb(8, c, 0) && o.addMole(1, c, 2) && o.addClam(1, c + 1, 2) && placed;
            if (i < 6) placed = o.addBallonGenerator(6, 5 * i) && placed;
        }
        for (int i = 0; i < 4; ++i) {
            board::Block* b = t.tower->blockAt(3, 1 + 7 * i);
            b->setStatic(false, false, true);
            o.addBlockEater(*t.tower, 3, 1 + 7 * i, nullptr, 0);
        }
        t.bench.engine->stepFixed();  // the objects start
        std::vector<board::Block*> group;
        for (int c = 0; c < 10; ++c) group.push_back(t.tower->blockAt(5, c));
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (board::Block* p : group) {
            o.destroyBubble(p->ren, p->col);
            o.destroyIce(*p);
            o.destroyJelly(*p);
            o.destroySecuencer(*p);
            o.destroyRandomSecuencer(*p);
            o.destroyMole(*p);
            o.destroyClam(*p);
            o.destroyTarget(*p);
        }
        o.runMoveReactions();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!placed || o.blockEaterList.size() != 4) state.SkipWithError("the obstacles were not all placed");
    }
}
BENCHMARK(BM_MoveCleanUpAndReactions)->Unit(benchmark::kMicrosecond)->Iterations(100)->UseManualTime();

// The steps of one between-moves process with 4 ring swappers and 6 automatic lasers, their
// waits left out: the rings turn, every column settles, the lasers are checked and charge.
void BM_BetweenMovesProcess(benchmark::State& state) {
    MoveTower t;
    obstacles::TowerObstacles& o = *t.tower->obstacles();
    for (auto _ : state) {
        state.PauseTiming();
        t.resetForIteration();
        for (int row = 1; row <= 4; ++row) o.addRing(*t.tower, row % 2 == 0, row);
        bool placed = true;
        for (int i = 0; i < 6; ++i) placed = o.addLaserAuto(6 + i % 3, 5 * i, 0, i % 2 == 0) && placed;
        t.tower->isLaserReady = false;
        t.bench.engine->stepFixed();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& h : o.ringSwapperList) {
            const auto* ring = h->getComponent<obstacles::RingSwapper>();
            if (ring->right) o.ringSwappRight(ring->row);
            else o.ringSwappLeft(ring->row);
        }
        for (int c = 0; c < t.tower->getCol(); ++c) t.tower->detachColumn(0, c, 0);
        o.checkIfLaserReady();
        o.fireAutoLasers();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (!placed || o.ringSwapperList.size() != 4) state.SkipWithError("the rings and lasers were not all placed");
    }
}
BENCHMARK(BM_BetweenMovesProcess)->Unit(benchmark::kMicrosecond)->Iterations(100)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
