// Frame costs of the engine kernel: routines, updates, lookups and preference commits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "bench_engine.h"

namespace {

class Waiter : public engine::Component {
public:
    engine::Routine waitLong() { co_await engine::waitSeconds(1e9); }
    bool wantsUpdate() const override { return false; }
};

class Counter : public engine::Component {
public:
    int ticks = 0;
    void update() override { ++ticks; }
};

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
    BenchEngine b;
    auto& go = engine::GameObject::create("waiters");
    auto& waiter = go.addComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) waiter.startRoutine(waiter.waitLong());
    b.engine->stepFixed();
    for (auto _ : state) b.engine->stepFixed();
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10000UpdatedComponents(benchmark::State& state) {
    BenchEngine b;
    for (int i = 0; i < 1000; ++i) {
        auto& go = engine::GameObject::create("obj" + std::to_string(i));
        for (int j = 0; j < 10; ++j) go.addComponent<Counter>();
    }
    b.engine->stepFixed();
    for (auto _ : state) b.engine->stepFixed();
}
BENCHMARK(BM_FrameWith10000UpdatedComponents)->Unit(benchmark::kMicrosecond);

void BM_FindByNameAmong5000Objects(benchmark::State& state) {
    BenchEngine b;
    for (int i = 0; i < 5000; ++i) engine::GameObject::create("obj" + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(engine::GameObject::find("obj4999"));
}
BENCHMARK(BM_FindByNameAmong5000Objects)->Unit(benchmark::kMicrosecond);

void BM_Commit1000PreferenceWrites(benchmark::State& state) {
    BenchEngine b;
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        for (int i = 0; i < 1000; ++i) engine::prefs().setInt("key" + std::to_string(i), generation);
        benchmark::DoNotOptimize(engine::prefs().commit());
    }
}
BENCHMARK(BM_Commit1000PreferenceWrites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
