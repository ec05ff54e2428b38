// Cost of a text holder's creation: every built-in table of every language, then the
// language step. Three objects carry a data base, so this runs up to three times a run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "text/language_state.h"
#include "text/text_catalog.h"

namespace {

// A holder built from nothing: all 5,146 entries of the tables, then its language.
void BM_HolderWithAllTables(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    for (auto _ : state) {
        auto catalog = text::TextCatalog::build(text::TextSettings{});
        text::LanguageState holder(catalog);
        benchmark::DoNotOptimize(holder.getInGameText("pause"));
    }
}
BENCHMARK(BM_HolderWithAllTables)->Unit(benchmark::kMicrosecond);

// A holder over the shared tables (the second and third holders of a run).
void BM_HolderOverSharedTables(benchmark::State& state) {
    auto shared = text::TextCatalog::shared();
    for (auto _ : state) {
        text::LanguageState holder(shared);
        benchmark::DoNotOptimize(holder.getGUI_Text("jugar"));
    }
}
BENCHMARK(BM_HolderOverSharedTables)->Unit(benchmark::kMicrosecond);

void BM_InGameLookup(benchmark::State& state) {
    text::LanguageState holder;
    for (auto _ : state) benchmark::DoNotOptimize(holder.getInGameText("Achivement_52_t"));
}
BENCHMARK(BM_InGameLookup);

}  // namespace

BENCHMARK_MAIN();
