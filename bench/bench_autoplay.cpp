// The autoplay bot on main levels 1 to 25 and 126 to 150, headless, each level from a
// fresh save that has won the levels below it: what a move and a frame cost, and how much
// faster than real time the game runs while a bot plays it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/autoplay/autoplay_run.h"
#include "app/engine_host.h"
#include "bench_engine.h"
#include "engine/render/screen.h"
#include "game/level_entry.h"

namespace {

struct LevelsPlayed {
    int taps = 0;
    long long frames = 0;
    double gameSeconds = 0.0;
    double realSeconds = 0.0;
    int decided = 0;
};

LevelsPlayed playMainLevels(int first, int last, bool skipEnding) {
    LevelsPlayed total;
    for (int level = first; level <= last; ++level) {
        BenchEngine bench(static_cast<std::uint32_t>(level));
        engine::Screen::setSize(1280, 720);
        game::registerGameScenes();
        game::registerLevelEntryScene(level, board::MapMode::Main);
        app::HeadlessHost host(*bench.engine, game::LevelEntrySceneName);
        app::AutoplayOptions options;
        options.level = level;
        options.skipEnding = skipEnding;
        app::AutoplayRun run(host, options);
        std::string error;
        run.seedSave(error);
        const auto start = std::chrono::steady_clock::now();
        const app::AutoplayReport report = run.play();
        total.realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total.taps += report.taps;
        total.frames += report.frames;
        total.gameSeconds += report.gameSeconds;
        if (report.exitCode == 0) ++total.decided;
        bench.engine->quit();
    }
    return total;
}

void report(benchmark::State& state, const LevelsPlayed& t) {
    const double real = t.realSeconds > 0.0 ? t.realSeconds : 1e-9;
    state.counters["levels_decided"] = t.decided;
    state.counters["moves"] = t.taps;
    state.counters["moves_per_s"] = t.taps / real;
    state.counters["game_s_per_real_s"] = t.gameSeconds / real;
    state.counters["ms_per_frame"] = t.frames > 0 ? 1000.0 * real / static_cast<double>(t.frames) : 0.0;
    state.counters["ms_per_move"] = t.taps > 0 ? 1000.0 * real / t.taps : 0.0;
}

// The whole of each level: intro, moves, the win show or the loss, the saved result.
void BM_AutoplayMainLevels1To25(benchmark::State& state) {
    LevelsPlayed t;
    for (auto _ : state) {
        t = playMainLevels(1, 25, false);
        state.SetIterationTime(t.realSeconds);
    }
    report(state, t);
}
BENCHMARK(BM_AutoplayMainLevels1To25)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with the win show skipped, as a player in a hurry does: mostly the moves.
void BM_AutoplayMainLevels1To25SkippingTheWinShow(benchmark::State& state) {
    LevelsPlayed t;
    for (auto _ : state) {
        t = playMainLevels(1, 25, true);
        state.SetIterationTime(t.realSeconds);
    }
    report(state, t);
}
BENCHMARK(BM_AutoplayMainLevels1To25SkippingTheWinShow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// World 6: obstacles on most levels (chameleons, count-down bombs, boxes, balls) and
// invaders on some, with the win show.
void BM_AutoplayMainLevels126To150(benchmark::State& state) {
    LevelsPlayed t;
    for (auto _ : state) {
        t = playMainLevels(126, 150, false);
        state.SetIterationTime(t.realSeconds);
    }
    report(state, t);
}
BENCHMARK(BM_AutoplayMainLevels126To150)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
