// Cost of one frame of tweening: 5,000 running tweens stepped once.
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace {

constexpr int TweenCount = 5000;

struct Scene {
    BenchEngine bench{7};
    engine::TweenSystem* tweens = &engine::TweenSystem::install(*bench.engine);
};

// A mix like a busy level: moves, scales, rotations, punches and value tweens, all
// endless so every step has the full count running.
void BM_Step5000Tweens(benchmark::State& state) {
    Scene scene;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < TweenCount; ++i) {
        engine::GameObject& go = engine::GameObject::create("pillow " + std::to_string(i));
        engine::Transform& t = go.transform();
        switch (i % 5) {
            case 0: engine::Tween::moveY(t, 1.0f, 0.3f).setEase(engine::Ease::InQuart).setLoops(-1); break;
            case 1: engine::Tween::scale(t, 1.2f, 0.5f).setEase(engine::Ease::InOutBack, 1.0f).setLoops(-1, engine::LoopType::Yoyo); break;
            case 2: engine::Tween::rotate(t, engine::Vec3(0, 360, 0), 3.0f, engine::RotateMode::FullAngle).setLoops(-1); break;
            case 3: engine::Tween::punchScale(t, engine::Vec3(0.05f), 0.5f, 4, 0.3f).setLoops(-1); break;
            default: {
                float sink = 0.0f;
                engine::Tween::value(0.0f, 1.0f, 1.0f, [sink](float v) mutable { sink = v; }).setLink(go).setLoops(-1);
            }
        }
    }
    scene.tweens->step(1.0 / 60.0, 1.0 / 60.0);  // joins the new tweens
    for (auto _ : state) {
        scene.tweens->step(1.0 / 60.0, 1.0 / 60.0);
    }
    state.counters["tweens"] = static_cast<double>(scene.tweens->activeCount());
}
BENCHMARK(BM_Step5000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
