// Cost of one frame of effects: 500 live bursts (eight pieces each, as most templates
// have) stepped once, logic only (no window).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_engine.h"
#include "effects/effect_burst.h"
#include "effects/live_effect.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace {

constexpr int kLiveEffects = 500;

void BM_Step500LiveEffects(benchmark::State& state) {
    BenchEngine bench{7};
    // A life far past the run, so every frame steps the full count.
    effects::BurstLook look;
    look.life = 1.0e6f;
    for (int i = 0; i < kLiveEffects; ++i) {
        engine::GameObject& root = engine::GameObject::create("effect " + std::to_string(i));
        root.transform().setPosition(engine::Vec3(0.01f * static_cast<float>(i % 30), 0.2f * static_cast<float>(i / 30), 0.0f));
        effects::EffectBurst::build(root, look);
    }
    bench.engine->runFrames(1);  // every burst has started
    for (auto _ : state) {
        bench.engine->runFrames(1);
    }
    state.counters["live_effects"] = effects::LiveEffect::alive();
}
BENCHMARK(BM_Step500LiveEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
