// Costs of the tower board: building a full tower from the stock, and one column-gravity
// pass after a group of 30 pillows left the tower (logic only, the motions just started);
// the same with the obstacles a level asks for at random, and with every refill kind due.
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
#include "game/data_base.h"
#include "game/placeholder_scenes.h"
#include "game/running_level.h"
#include "obstacles/tower_obstacles.h"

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
        // A controller for the level's data (the refill frequencies), made before the tower
        // so it binds no level of its own.
        game::buildControllerObject();
        board::TowerSceneOptions scene;  // the shipped stock: 660 pillows of each of 7 colours
        if (const char* n = std::getenv("BENCH_STOCK")) scene.pillowsPerColour = std::atoi(n);
        tower = &board::buildTowerObjects(scene);
        tower->avalibleMaterials = 5;
        tower->gameplayOverride = board::TowerControll::Defend;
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
        // Obstacles and power-ups go at once, so nothing of an earlier pass piles up.
        if (engine::GameObject* w = b->winConditionInstance.get()) engine::GameObject::destroy(w);
        if (engine::GameObject* p = b->powerUpInstance.get()) engine::GameObject::destroy(p);
        b->winConditionInstance.reset();
        b->powerUpInstance.reset();
        tower->clearBlockPosition(r, c, b);
        b->SimulateDestroy(b->gameObject());
    }
    // What the obstacle side keeps of an earlier build.
    void clearObstacles() {
        obstacles::TowerObstacles& o = *tower->obstacles();
        for (auto* list : {&o.bubbleList, &o.curtainList, &o.flyingVoodieList, &o.blockEaterList, &o.ringSwapperList}) {
            for (auto& h : *list) {
                if (engine::GameObject* g = h.get()) engine::GameObject::destroy(g);
            }
            list->clear();
        }
        for (auto* list : {&o.iceList, &o.jellyList, &o.secuencerList, &o.randomSecuencerList, &o.matcherList,
                           &o.moleList, &o.clamList, &o.laserManualList, &o.laserAutoList, &o.ballonGeneratorList,
                           &o.voodieBallonGeneratorList}) {
            list->clear();
        }
        tower->objectCounters.clear();
        tower->pup1Counter = tower->pup2Counter = tower->pup3Counter = 0;
        tower->randBObjectCounter = tower->rewardCounter = tower->flyingVoodieCounter = 0;
    }
};

// Every kind the level start places at random, by its counter.
constexpr const char* kRandomCounters[] = {
    "bubbleCounter",    "ballCounter",         "legoCounter",       "colorLegoCounter",       "iceCounter",
    "jailCounter",      "prisonerCounter",     "moneyBoxCounter",   "bbombCounter",           "bchameleonCounter",
    "randBlockCounter", "randObjectCounter",   "toasterCounter",    "voodieJailCounter",      "sewingMachineCounter",
    "sandClockCounter", "secuencerCounter",    "randomSecuencerCounter", "magnetCounter",     "matcherCounter",
    "poolColorCounter", "pool8Counter",        "pup1Counter",       "pup2Counter",            "pup3Counter",
    "ballonCounter",    "voodieBallonCounter", "randBObjectCounter", "flyingVoodieCounter",   "rewardCounter",
    "moleCounter",      "clamCounter",         "jellyCounter",      "ufoCounter",             "curtainCounter",
    "honeyCombCounter", "lightSerieCounter"};

// The refill keys, each due every 7 to 30 new pillows.
constexpr const char* kRefillKeys[] = {
    "balls",      "prisoners",  "moneyBoxs", "bbombs", "bchameleons", "randBlocks", "randObjects", "voodieJails",
    "sewingMachines", "sandClocks", "secuencers", "randomSecuencers", "magnets", "matchers", "poolColors",
    "pool8s",     "randBObjects", "pup1",    "pup2",   "pup3",        "rewards",    "ufos",        "clams", "targets"};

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

// A full tower whose level asks for 8 of every kind at random: about 290 placements on the
// 300 playable cells, the rest of the counts dropped.
void BM_BuildTowerWithRandomObstacles(benchmark::State& state) {
    BenchTower b;
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.clear();
        b.clearObstacles();
        for (const char* counter : kRandomCounters) obstacles::TowerObstacles::counterOf(*b.tower, counter) = 8;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        b.tower->CreateCilinder();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        placed = 0;
        for (const char* counter : kRandomCounters) placed += 8 - obstacles::TowerObstacles::counterOf(*b.tower, counter);
    }
    state.counters["placed"] = placed;
}
BENCHMARK(BM_BuildTowerWithRandomObstacles)->Unit(benchmark::kMicrosecond)->Iterations(50)->UseManualTime();

// The gravity pass after a group of 30 with every refill kind due now and then: the 24 keys
// at frequencies 7 to 30 over the pass's 30 new pillows.
void BM_GravityAndRefillWithEveryKindDue(benchmark::State& state) {
    BenchTower b;
    game::DataBase* db = game::runningLevelData();
    if (db == nullptr) {
        state.SkipWithError("no level data");
        return;
    }
    int f = 7;
    for (const char* key : kRefillKeys) db->setFrecuencyCondition(key, f++);
    int spawned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 40; ++i) b.engine->stepFixed();  // the last pass's pillows land
        b.clear();
        b.clearObstacles();
        b.tower->CreateCilinder();
        b.tower->totalBlocksDestroyed = 0;
        for (int r = 2; r < 8; ++r) {
            for (int c = 10; c < 15; ++c) b.remove(r, c);
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (int c = 10; c < 15; ++c) b.tower->detachColumn(2, c, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        spawned = 0;
        for (const auto& [name, value] : b.tower->objectCounters) spawned -= value;
        spawned -= b.tower->pup1Counter + b.tower->pup2Counter + b.tower->pup3Counter + b.tower->randBObjectCounter +
                   b.tower->rewardCounter;
    }
    state.counters["spawned"] = spawned;
}
BENCHMARK(BM_GravityAndRefillWithEveryKindDue)->Unit(benchmark::kMicrosecond)->Iterations(100)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
