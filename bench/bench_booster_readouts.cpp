// The camera rig's per-frame read-outs of the five booster buttons on a running level:
// level 22 of the main map for a player past every booster's introduction, with the row
// and colour boosters free for a time (their clocks running) and the presentation over.
// Only the read-out step is timed; the wall clock stands, so no text changes between
// frames and the step is to write nothing and allocate nothing (allocs_per_frame).
//
// Release build, shared 15-core machine under heavy load (load average ~70):
//   BM_BoosterReadouts   0.36 us a frame, allocs_per_frame 0   (target: under 5 us, no allocation)
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_allocations.h"
#include "bench_engine.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/render/screen.h"
#include "game/camera_controll.h"
#include "game/level_entry.h"
#include "game/running_level.h"
#include "powerups/items_by_time.h"
#include "save/sql_query.h"


namespace {

void BM_BoosterReadouts(benchmark::State& state) {
    BenchEngine bench{7};
    engine::Screen::setSize(1280, 720);
    engine::WallClock::setFixed(engine::WallClock::now());
    for (int level = 1; level < 22; ++level) save::SqlQuery::insertLevel(level, 1, 1, 1, 1000);
    powerups::ItemsByTime::registerTimeForItem("RowPowerUp", 3600);
    powerups::ItemsByTime::registerTimeForItem("ColorPowerUp", 600);
    const engine::DateTime now = engine::WallClock::now();
    engine::WallClock::setFixed(engine::DateTime::fromTicks(now.ticks() + engine::DateTime::TicksPerSecond));
    game::registerGameScenes();
    game::registerLevelEntryScene(22, board::MapMode::Main);
    bench.engine->scenes().loadScene(game::LevelEntrySceneName);
    // The level loads, its intro and the presentation play out (bounded: 20 s).
    for (int i = 0; i < 60 * 20; ++i) bench.engine->stepFixed();
    game::CameraControll* rig = game::runningCameraRig();
    if (rig == nullptr) {
        state.SkipWithError("no level is running");
        return;
    }
    rig->boosterReadouts();  // the texts as they stay
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rig->boosterReadouts();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_BoosterReadouts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
