// Costs of the tower board: building a full tower from the stock, and one column-gravity
// pass after a group of 30 pillows left the tower (logic only, the motions just started).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "board/block.h"
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace {

struct BenchTower {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    board::TowerControll* tower = nullptr;

    BenchTower() {
        engine::Log::setEchoToStderr(false);
        dir = std::filesystem::temp_directory_path() / ("plumwick-bench-" + std::to_string(std::random_device{}()));
        engine::EngineOptions options;
        options.dataDir = dir;
        options.openLogFile = false;
        options.seed = 42;
        engine = std::make_unique<engine::Engine>(options);
        board::TowerSceneOptions scene;  // the shipped stock: 660 pillows of each of 7 colours
        if (const char* n = std::getenv("BENCH_STOCK")) scene.pillowsPerColour = std::atoi(n);
        tower = &board::buildTowerObjects(scene);
        tower->avalibleMaterials = 5;
        tower->splitStock();
        engine->stepFixed();
    }
    ~BenchTower() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Every pillow back to its stock, and the tower unbuilt (10 playable rows).
    void clear() {
        if (tower->built()) {
            for (int r = 0; r < tower->getRen(); ++r) {
                for (int c = 0; c < tower->getCol(); ++c) remove(r, c);
            }
        }
        tower->stopAllRoutines();
        tower->ren = 10;
        engine::Tween::killAll();
        for (int i = 0; i < 8; ++i) engine->stepFixed();  // routines of earlier lives end
    }
    void remove(int r, int c) {
        board::Block* b = tower->blockAt(r, c);
        if (b == nullptr || b == tower->placeholder()) return;
        tower->clearBlockPosition(r, c, b);
        b->SimulateDestroy(b->gameObject());
    }
};

void BM_BuildFullTower(benchmark::State& state) {
    BenchTower b;
    for (auto _ : state) {
        state.PauseTiming();
        b.clear();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        b.tower->CreateCilinder();  // 30 columns x 11 rows, the spare row included
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
BENCHMARK(BM_BuildFullTower)->Unit(benchmark::kMicrosecond)->Iterations(100)->UseManualTime();

void BM_GravityAfterGroupOf30(benchmark::State& state) {
    BenchTower b;
    for (auto _ : state) {
        state.PauseTiming();
        b.clear();
        b.tower->CreateCilinder();
        for (int r = 2; r < 8; ++r) {
            for (int c = 10; c < 15; ++c) b.remove(r, c);  // 6 rows x 5 columns
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (int c = 10; c < 15; ++c) b.tower->detachColumn(2, c, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
// The resets between passes step the engine; only the passes themselves are timed.
BENCHMARK(BM_GravityAfterGroupOf30)->Unit(benchmark::kMicrosecond)->Iterations(100)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
