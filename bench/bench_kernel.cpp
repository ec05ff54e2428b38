// Frame costs of the engine kernel: routines, updates, lookups and preference commits.
// Each frame benchmark builds its scene, steps two frames so everything has started
// and the setup's garbage is gone, then times whole engine frames.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "bench_engine.h"

namespace {

constexpr int RoutineCount = 10000;
constexpr int FramesPerHalfSecond = 30;

class Waiter : public engine::Component {
public:
    engine::Routine waitLong() { co_await engine::waitSeconds(1e9); }
    // Waits half a second, again and again; `frames` frames first, so that starts spread out.
    engine::Routine rearm(int frames) {
        for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
        for (;;) {
            co_await engine::waitSeconds(0.5);
            ++resumes;
        }
    }
    engine::Routine waitForFlag(const bool& flag) {
        co_await engine::waitUntil([&flag] { return flag; });
        ++resumes;
    }
    bool wantsUpdate() const override { return false; }
    int resumes = 0;
};

class Counter : public engine::Component {
public:
    int ticks = 0;
    void update() override { ++ticks; }
};

void settle(BenchEngine& b) {
    b.engine->stepFixed();
    b.engine->stepFixed();
}

// One routine on each of 10,000 objects, none of them due: the frame should not notice them.
void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
    BenchEngine b;
    for (int i = 0; i < RoutineCount; ++i) {
        auto& waiter = engine::GameObject::create("waiter" + std::to_string(i)).addComponent<Waiter>();
        waiter.startRoutine(waiter.waitLong());
    }
    settle(b);
    for (auto _ : state) b.engine->stepFixed();
    state.counters["routines"] = static_cast<double>(b.engine->routines().runningCount());
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

// The same 10,000 routines re-arming half-second waits, spread so one in 30 resumes each frame.
void BM_FrameWith10000RearmingRoutines(benchmark::State& state) {
    BenchEngine b;
    for (int i = 0; i < RoutineCount; ++i) {
        auto& waiter = engine::GameObject::create("waiter" + std::to_string(i)).addComponent<Waiter>();
        waiter.startRoutine(waiter.rearm(i % FramesPerHalfSecond));
    }
    for (int i = 0; i < FramesPerHalfSecond; ++i) b.engine->stepFixed();
    for (auto _ : state) b.engine->stepFixed();
    state.counters["routines"] = static_cast<double>(b.engine->routines().runningCount());
}
BENCHMARK(BM_FrameWith10000RearmingRoutines)->Unit(benchmark::kMicrosecond);

// 10,000 routines polling a condition that stays false.
void BM_FrameWith10000ConditionRoutines(benchmark::State& state) {
    BenchEngine b;
    static bool flag = false;
    for (int i = 0; i < RoutineCount; ++i) {
        auto& waiter = engine::GameObject::create("waiter" + std::to_string(i)).addComponent<Waiter>();
        waiter.startRoutine(waiter.waitForFlag(flag));
    }
    settle(b);
    for (auto _ : state) b.engine->stepFixed();
    state.counters["routines"] = static_cast<double>(b.engine->routines().runningCount());
}
BENCHMARK(BM_FrameWith10000ConditionRoutines)->Unit(benchmark::kMicrosecond);

// `objects` objects with `perObject` updated components each.
void BM_FrameWith10000UpdatedComponents(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    const auto perObject = static_cast<int>(state.range(1));
    BenchEngine b;
    for (int i = 0; i < objects; ++i) {
        auto& go = engine::GameObject::create("obj" + std::to_string(i));
        for (int j = 0; j < perObject; ++j) go.addComponent<Counter>();
    }
    settle(b);
    for (auto _ : state) b.engine->stepFixed();
}
BENCHMARK(BM_FrameWith10000UpdatedComponents)
    ->ArgNames({"objects", "per_object"})
    ->Args({10000, 1})
    ->Args({1000, 10})
    ->Unit(benchmark::kMicrosecond);

// One find by name among `objects` objects of distinct names: the newest (a hit) or none (a miss).
void BM_FindByName(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    const bool hit = state.range(1) != 0;
    BenchEngine b;
    for (int i = 0; i < objects; ++i) engine::GameObject::create("obj" + std::to_string(i));
    settle(b);
    const std::string name = hit ? "obj" + std::to_string(objects - 1) : "obj-none";
    for (auto _ : state) benchmark::DoNotOptimize(engine::GameObject::find(name));
    if ((engine::GameObject::find(name) != nullptr) != hit) state.SkipWithError("the find did not do as asked");
}
BENCHMARK(BM_FindByName)
    ->ArgNames({"objects", "hit"})
    ->Args({5000, 1})
    ->Args({5000, 0})
    ->Args({55000, 1})
    ->Args({55000, 0})
    ->Unit(benchmark::kMicrosecond);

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
