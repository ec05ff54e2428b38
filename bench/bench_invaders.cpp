// The invader step of a move: every invader on a full tower of 30 x 11 gets its route
// from where it stands (up its column, sideways round danger) and starts walking it.
// Logic only: the walk itself and the waits are left out.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_character_tower.h"
#include "bench_engine.h"
#include "board/block.h"
#include "board/tower_controll.h"
#include "characters/npc.h"
#include "engine/anim/path_mover.h"
#include "engine/core/game_object.h"

namespace {

struct InvadedTower {
    BenchEngine bench{42};
    board::TowerControll* tower = nullptr;

    explicit InvadedTower(int invaders) {
        tower = &buildCharacterTower(*bench.engine, board::TowerControll::Defend);
        // Invaders on rows 0 to 4, every third column but two; a pillow coming loose above
        // every fourth of them sends those sideways.
        tower->NpcChars.resize(static_cast<std::size_t>(invaders));
        for (int i = 0; i < invaders; ++i) {
            const int row = i % 5;
            const int column = (i * 3 / 2) % tower->getCol();
            tower->spawnNewChar(i, row, column, i, 1 + i % 2);
            if (i % 4 == 0) tower->blockAt(row + 3, column)->open = true;
        }
        // Their start, and their colliders on.
        for (int i = 0; i < 40; ++i) bench.engine->stepFixed();
    }
    void standStill() { standCharactersStill(*tower); }
};

void BM_InvaderStep20(benchmark::State& state) {
    InvadedTower t(20);
    for (auto _ : state) {
        state.PauseTiming();
        t.standStill();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->stepInvaders();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        auto* first = t.tower->NpcChars.front()->getComponent<characters::NPC>();
        if (first->walkPath.size() < 2 || !first->mover()->isMoving()) state.SkipWithError("the invaders did not set off");
    }
}
BENCHMARK(BM_InvaderStep20)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
