// Costs of the biggest power-up: two colour power-ups combined (code 44) on a full tower
// of 30 columns and 11 rows. The firing: its three rows and three columns with the
// reached power-ups, goals, particles and clips, then the colour stage's selection of its
// colour; and the preview of the same combination while the finger is down. Logic only:
// the waits of the stage and the chain are left out.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_engine.h"
#include "bench_tower.h"
#include "board/block.h"
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "effects/vfx_controll.h"
#include "engine/core/engine.h"
#include "engine/input/gesture.h"
#include "engine/tween/tween.h"
#include "powerups/block_power_up.h"
#include "shell/sound_control.h"

namespace {

struct PowerUpTower {
    BenchEngine bench{7};
    board::TowerControll* tower = nullptr;

    PowerUpTower() {
        tower = &buildBenchTower(*bench.engine);
        tower->ren = 11;
        tower->CreateCilinder();
        tower->touchCoolDown = true;
        for (int i = 0; i < 8; ++i) bench.engine->stepFixed();
    }
    // Five colours in diagonal stripes: every colour holds about a fifth of the tower.
    void paint() {
        for (int r = 0; r < tower->getRen() - 1; ++r) {
            for (int c = 0; c < tower->getCol(); ++c) {
                board::Block* b = tower->blockAt(r, c);
                if (b == nullptr) continue;
                b->resetPowerUp();
                b->color = (r + c) % 5;
                b->originalColor = b->color;
                b->isBussyFalling = false;
                b->visited = false;
            }
        }
    }
    // A fresh tower with two colour power-ups side by side in row 5, the first to be touched.
    void twoColourPowerUps() {
        settle();
        paint();
        tower->blockAt(5, 10)->setPowerUp(powerups::blockPowerUp::ColourPowerUp, 0);
        tower->blockAt(5, 11)->setPowerUp(powerups::blockPowerUp::ColourPowerUp, 1);
    }
    // Whatever the last firing started (particles, the colour stage, the cool-down) ends.
    void settle() {
        tower->stopAllRoutines();
        tower->resetSelection();
        tower->colorCoolDown = -1;
        engine::Tween::killAll();
        for (int i = 0; i < 3; ++i) bench.engine->stepFixed();
    }
};

void BM_FireColourComboWithItsColourStage330(benchmark::State& state) {
    PowerUpTower t;
    for (auto _ : state) {
        state.PauseTiming();
        t.settle();
        t.paint();
        board::Block* centre = t.tower->blockAt(5, 10);
        centre->setPowerUp(powerups::blockPowerUp::ColourPowerUp, 0);
        t.tower->targetColor = 0;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->fireBlockPowerUp(5, 10, 44, 0.0f);
        t.tower->selectColorBlockPowerUp(5, 10, 0, true);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (t.tower->selectedBlocks.size() < 150) state.SkipWithError("the firing took too few pillows");
    }
}
BENCHMARK(BM_FireColourComboWithItsColourStage330)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseManualTime();

void BM_PreviewColourComboOnTouchDown330(benchmark::State& state) {
    PowerUpTower t;
    for (auto _ : state) {
        state.PauseTiming();
        t.twoColourPowerUps();
        engine::Gesture g;
        g.setPickedObject(&t.tower->blockAt(5, 10)->gameObject());
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->On_TouchDown(g);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (t.tower->selectedBlocks.size() != 2 || t.tower->fakePowSelection.size() < 150) {
            state.SkipWithError("the preview did not show the combination's area");
        }
    }
}
BENCHMARK(BM_PreviewColourComboOnTouchDown330)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseManualTime();


// The same preview's area alone, without the fill, the markers or the selection's reset.
void BM_PreviewColourComboAreaOnly330(benchmark::State& state) {
    PowerUpTower t;
    for (auto _ : state) {
        state.PauseTiming();
        t.twoColourPowerUps();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->firePowUp = false;
        t.tower->selectPowArea(5, 10, 44, 0);
        t.tower->firePowUp = true;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (t.tower->selectedBlocks.size() < 150) state.SkipWithError("the preview took too few pillows");
    }
}
BENCHMARK(BM_PreviewColourComboAreaOnly330)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
