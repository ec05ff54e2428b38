// The level's sound player in a heavy move: one frame in which the pops of 100 pillows, the
// actions of 20 obstacles and the move's combo ask for their sounds, with the audio facade
// keeping its record of starts. The gates let three of them through.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_engine.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/game_object.h"
#include "shell/level_clip_set.h"
#include "shell/sound_control.h"

static void BM_MoveFrameOfSounds(benchmark::State& state) {
    BenchEngine bench;
    auto& sound = engine::GameObject::create("SoundControll").addComponent<shell::SoundControl>();
    shell::setLevelClips(sound);
    bench.engine->stepFixed();
    engine::NullAudioBackend* recorder = engine::AudioSystem::current().recorder();
    for (auto _ : state) {
        sound.reopenGates();  // a new gate window
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) sound.destroyBlockSound();
        for (int i = 0; i < 20; ++i) sound.execSound(sound.laserOpen);
        sound.playComboSound(4);
        bench.engine->stepFixed();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        // The recording back end keeps every voice it started; a long run is not what is
        // measured here.
        sound.playedClips.clear();
        if (recorder != nullptr) recorder->clearRecord();
    }
}
BENCHMARK(BM_MoveFrameOfSounds)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
