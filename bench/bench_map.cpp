// The main map's building costs: one half-model copied and hung under the wheel (a scroll
// step that crosses an exchange window pays for one, with the old half destroyed), and the
// whole "Map" scene built as its load does, with its first frame: on a new save, and with
// every level won, where the controller's start reads 1,150 levels' stars and dresses the
// wheel for the map's end. Then scrolling the built map: one step that exchanges a half, and
// a forward sweep of the whole map a level a step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/scrollbar.h"
#include "map/map_scene.h"
#include "map/swipe_map_v4.h"
#include "map/world_models.h"
#include "map/world_names.h"
#include "save/sql_query.h"

static void BM_HalfModelExchange(benchmark::State& state) {
    BenchEngine bench;
    map::registerWorldModels();
    engine::GameObject& wheel = engine::GameObject::create("MapWheel");
    bench.engine->stepFixed();
    int half = 1;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine::GameObject* copy =
            engine::Prefabs::instantiate(map::halfModelName(half), &wheel.transform(), engine::Prefabs::CopyName::Clone);
        copy->transform().setLocalScale(engine::Vec3(1));
        copy->transform().setLocalPosition(engine::Vec3(0));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        engine::GameObject::destroy(copy);
        bench.engine->stepFixed();  // the old half goes at the end of the frame
        half = half % map::kHalfModelCount + 1;
    }
}
BENCHMARK(BM_HalfModelExchange)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_MapSceneBuilt(benchmark::State& state) {
    BenchEngine bench;
    engine::Screen::setSize(1280, 720);
    if (state.range(0) > 0) {
        std::vector<save::SqlQuery::LevelRow> rows;
        for (int level = 1; level <= state.range(0); ++level) rows.push_back({level, 1 + level % 3, 1, 1, 100 * level});
        save::SqlQuery::insertLevelsWithoutStars(0, rows);
    }
    map::registerMapScene();
    engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
    for (auto _ : state) {
        // The load is taken up at the start of the next frame: the frame is the build and
        // the new objects' first start.
        bench.engine->scenes().loadScene("Map");
        const auto begin = std::chrono::steady_clock::now();
        bench.engine->stepFixed();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        bench.engine->scenes().loadScene("Empty");
        bench.engine->stepFixed();
    }
}
// Argument: the levels won on the save.
BENCHMARK(BM_MapSceneBuilt)->Arg(0)->Arg(1150)->UseManualTime()->Unit(benchmark::kMillisecond);

namespace {

// The "Map" scene on a new save, opened on level 1, and its controller.
map::SwipeMap_v4* openMap(BenchEngine& bench) {
    engine::Screen::setSize(1280, 720);
    map::registerMapScene();
    bench.engine->scenes().loadScene("Map");
    bench.engine->stepFixed();
    bench.engine->stepFixed();
    engine::GameObject* object = engine::GameObject::find("SwipeMap");
    return object != nullptr ? object->getComponent<map::SwipeMap_v4>() : nullptr;
}

float valueAtAngle(float degrees) { return (degrees + 36.0f) / 16560.0f; }

}  // namespace

// Forward onto level 13 (wheel at 165 degrees: the first half becomes half 03), then back
// onto level 11 (130 degrees: half 01 again); each timed step is one handler run with one
// exchange, the frame that destroys the old half untimed.
static void BM_ScrollStepWithExchange(benchmark::State& state) {
    BenchEngine bench;
    map::SwipeMap_v4* map = openMap(bench);
    if (map == nullptr || !map->scrollVert) {
        state.SkipWithError("no map");
        return;
    }
    engine::Scrollbar& bar = *map->scrollVert;
    bool forward = true;
    for (auto _ : state) {
        const float value = valueAtAngle(forward ? 165.0f : 130.0f);
        const auto begin = std::chrono::steady_clock::now();
        bar.setValue(value);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        bench.engine->stepFixed();
        forward = !forward;
    }
}
BENCHMARK(BM_ScrollStepWithExchange)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Levels 1 to 1,150, one handler run a level (each followed by an untimed frame); the
// iteration's time is the sweep's handler time, "slowest_us" its dearest step.
static void BM_ForwardSweep(benchmark::State& state) {
    BenchEngine bench;
    map::SwipeMap_v4* map = openMap(bench);
    if (map == nullptr || !map->scrollVert) {
        state.SkipWithError("no map");
        return;
    }
    engine::Scrollbar& bar = *map->scrollVert;
    double slowest = 0.0;
    for (auto _ : state) {
        bar.setValue(0.5f / 1150.0f);  // back to the map's start, untimed
        bench.engine->stepFixed();
        double total = 0.0;
        for (int level = 1; level <= 1150; ++level) {
            const float value = std::min(1.0f, (static_cast<float>(level) + 0.5f) / 1150.0f);
            const auto begin = std::chrono::steady_clock::now();
            bar.setValue(value);
            const auto end = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(end - begin).count();
            total += seconds;
            slowest = std::max(slowest, seconds);
            bench.engine->stepFixed();
        }
        state.SetIterationTime(total);
    }
    state.counters["slowest_us"] = slowest * 1e6;
}
BENCHMARK(BM_ForwardSweep)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
