// The main map's building costs: one half-model copied and hung under the wheel (a scroll
// step that crosses an exchange window pays for one, with the old half destroyed), and the
// whole "Map" scene built as its load does, with its first frame: on a new save, and with
// every level won, where the controller's start reads 1,150 levels' stars and dresses the
// wheel for the map's end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench_engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene_manager.h"
#include "engine/render/screen.h"
#include "map/map_scene.h"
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

BENCHMARK_MAIN();
