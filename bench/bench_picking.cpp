// Ray casts against a tower of pillows: 1,000 rays through screen points of the main
// camera against 400 box colliders (target: under 1 ms for the 1,000).
#include <benchmark/benchmark.h>

#include "bench_engine.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {

// A fixed scene for both benchmarks: 400 box colliders under one parent, a camera facing them and
// 1,000 prepared rays. The constructor does all of it, so neither building the tower nor making
// the rays falls inside a timed loop.
struct TowerScene {
    BenchEngine bench;
    // Bound from bench, so it must stay declared after it: members are initialised in declaration
    // order.
    engine::Engine& engine = *bench.engine;
    engine::GameObject* tower = nullptr;
    std::vector<engine::Ray> rays;

    TowerScene() {
        engine::Screen::setSize(720, 1280);

        // 20 rows of 20 pillows around a vertical axis, as on the tower.
        tower = &engine::GameObject::create("Tower");
        constexpr int Rows = 20;
        constexpr int Columns = 20;
        constexpr float Radius = 1.5f;
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                auto& pillow = engine::GameObject::create("Block", tower);
                const float yaw = 360.0f * static_cast<float>(c) / Columns;
                pillow.transform().setLocalEulerAngles({0, yaw, 0});
                // The rotation is set first because the position is read back from it: the offset
                // of 1.5 along -z is turned by the pillow's own yaw. Columns are 18 degrees apart,
                // and row 19 sits at 19 * 0.45 = 8.55.
                pillow.transform().setLocalPosition(pillow.transform().localRotation() * engine::Vec3(0, 0, -Radius) +
                                                    engine::Vec3(0, 0.45f * static_cast<float>(r), 0));
                pillow.addComponent<engine::BoxCollider>(engine::Vec3(0.45f, 0.42f, 0.3f));
            }
        }
        auto& cam = engine::GameObject::create("Main Camera");
        cam.setTag("MainCamera");
        auto& camera = cam.addComponent<engine::Camera>();
        camera.setFieldOfView(45);
        cam.transform().setPosition({0, 4.5f, -9.0f});
        engine.runFrames(1);

        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(0.0f, 720.0f), y(0.0f, 1280.0f);
        // The ranges match the 720 x 1280 screen set above, and the fixed seed repeats the same
        // rays on each run of a build.
        for (int i = 0; i < 1000; ++i) rays.push_back(camera.screenPointToRay(engine::Vec2(x(rng), y(rng))));
    }
};

void BM_ThousandRayCastsAgainst400Colliders(benchmark::State& state) {
    TowerScene scene;
    int hits = 0;
    for (auto _ : state) {
        for (const engine::Ray& ray : scene.rays) {
            engine::RaycastHit hit;
            hits += engine::Physics::raycast(ray, hit) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    // hits adds up over all iterations, so dividing gives one pass: 32,000 hits in 50 iterations
    // is 640 per 1,000 rays.
    state.counters["hits_per_1000"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThousandRayCastsAgainst400Colliders)->Unit(benchmark::kMicrosecond);

// The tower turns every frame: the first ray cast after a turn re-reads the 400 world poses.
void BM_ThousandRayCastsAfterTheTowerTurned(benchmark::State& state) {
    TowerScene scene;
    float yaw = 0.0f;
    int hits = 0;
    for (auto _ : state) {
        yaw += 1.0f;
        // Turning the parent moves all 400 child colliders, and the turn itself is timed with the
        // casts.
        scene.tower->transform().setLocalEulerAngles({0, yaw, 0});
        for (const engine::Ray& ray : scene.rays) {
            engine::RaycastHit hit;
            hits += engine::Physics::raycast(ray, hit) ? 1 : 0;
        }
        // Nothing else reads hits here, so this keeps the casts' results in use.
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ThousandRayCastsAfterTheTowerTurned)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
