// The map-start pass of the pop-up queue on the shipped template: the activation pass over
// the gated rows and the first window taken, each queue operation on its own connection.
// Target: under 5 ms per map start. The "queries" counter is the connections one start opens.
// Each availability change is a commit of its own, so on a busy disk the wall time is mostly
// the commits' syncs: TMPDIR=/dev/shm measures the queue's own work.
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "save/sql_connection.h"
#include "save/sql_query.h"
#include "shell/manager_window_v2.h"

namespace {

void BM_QueueMapStart(benchmark::State& state) {
    BenchEngine bench;
    // A player at level 7, the store's first promotion level: one gated row opens.
    for (int level = 1; level <= static_cast<int>(state.range(0)); ++level) save::SqlQuery::insertLevel(level, 3, 1, 0, 100);
    engine::SceneManager::registerScene("BenchQueue", [](engine::Scene&) {
        engine::GameObject::create("ManagerWindow_v2").addComponent<shell::ManagerWindow_v2>();
    });
    bench.engine->scenes().loadScene("BenchQueue");
    bench.engine->runFrames(1);
    auto* manager = engine::GameObject::find("ManagerWindow_v2")->getComponent<shell::ManagerWindow_v2>();
    const long long before = save::SqlConnection::openedTotal();
    for (auto _ : state) {
        manager->checkTagActivation();
        manager->getWindowToShow();
    }
    const long long opened = save::SqlConnection::openedTotal() - before;
    state.counters["queries"] = state.iterations() > 0 ? static_cast<double>(opened) / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_QueueMapStart)->Arg(7)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
