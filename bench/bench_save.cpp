// Cost of one level-progress operation on a warm save file: template check, open, one
// statement, close. Reads happen dozens of times per scene, so they must stay cheap.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "save/sql_query.h"

namespace {

struct BenchSave {
    std::filesystem::path dir;
    BenchSave() {
        engine::Log::setEchoToStderr(false);
        dir = std::filesystem::temp_directory_path() / ("plumwick-bench-save-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Paths::setDataDir(dir);
        // A played save: 300 levels won.
        for (int level = 1; level <= 300; ++level) save::SqlQuery::insertLevel(level, level % 4, 1, 1, level * 100);
    }
    ~BenchSave() {
        engine::Paths::setDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_GetMaxLevel(benchmark::State& state) {
    BenchSave save;
    for (auto _ : state) benchmark::DoNotOptimize(save::SqlQuery::getMaxLevel());
}
BENCHMARK(BM_GetMaxLevel)->Unit(benchmark::kMicrosecond);

void BM_GetStars(benchmark::State& state) {
    BenchSave save;
    int level = 0;
    for (auto _ : state) benchmark::DoNotOptimize(save::SqlQuery::getStars(1 + (level++ % 300)));
}
BENCHMARK(BM_GetStars)->Unit(benchmark::kMicrosecond);

// A better replay of a stored level: one upsert that commits to disk.
void BM_InsertLevelImproves(benchmark::State& state) {
    BenchSave save;
    int score = 100'000;
    for (auto _ : state) save::SqlQuery::insertLevel(150, 3, 1, 1, ++score);
}
BENCHMARK(BM_InsertLevelImproves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
