// The climbers' route step of a move: five climbers, one of each kind, on a full tower of
// 30 x 11 with half its pillows open (diagonal bands two pillows wide, a staircase every kind
// can climb to the top, so the searches spread over the whole tower) each find the highest
// place they can reach, the marks become their paths and they set off. Logic only: the walk itself and
// the waits are left out.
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

struct ClimbedTower {
    BenchEngine bench{42};
    board::TowerControll* tower = nullptr;

    ClimbedTower() {
        tower = &buildCharacterTower(*bench.engine, board::TowerControll::Conquer);
        for (int r = 0; r < tower->getRen(); ++r) {
            for (int c = 0; c < tower->getCol(); ++c) {
                board::Block* b = tower->blockAt(r, c);
                if (b == nullptr) continue;
                b->open = r < tower->getRen() - 1 && ((c - r) % 4 + 4) % 4 < 2;
                b->staticBlock = b->open;
            }
        }
        // One climber of each kind on a closed pillow of row 1, spread round the tower.
        tower->NpcChars.resize(5);
        for (int i = 0; i < 5; ++i) {
            const int column = tower->blockAt(1, 6 * i)->open ? 6 * i + 1 : 6 * i;
            tower->spawnNewChar(i, 1, column, i, 1);
        }
        // Their start, and their colliders on.
        for (int i = 0; i < 40; ++i) bench.engine->stepFixed();
    }
    void standStill() { standCharactersStill(*tower); }
};

void BM_ClimberRouteStep5(benchmark::State& state) {
    ClimbedTower t;
    for (auto _ : state) {
        state.PauseTiming();
        t.standStill();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->npcRouteStep();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        for (const auto& h : t.tower->NpcChars) {
            const auto* npc = h.get() != nullptr ? h->getComponent<characters::NPC>() : nullptr;
            if (npc == nullptr || npc->walkPath.size() < 4 || !npc->mover()->isMoving()) {
                state.SkipWithError("a climber found no way up");
                break;
            }
        }
    }
}
BENCHMARK(BM_ClimberRouteStep5)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
