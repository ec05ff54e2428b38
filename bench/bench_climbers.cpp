// The climbers' route step of a move: five climbers, one of each kind, on a full tower of
// 30 x 11 with half its pillows open (every other cell, so every closed cell has a ledge
// below and the searches spread over the whole tower) each find the highest place they can
// reach, the marks become their paths and they set off. Logic only: the walk itself and
// the waits are left out.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_engine.h"
#include "board/block.h"
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "characters/character_templates.h"
#include "characters/npc.h"
#include "effects/vfx_controll.h"
#include "engine/anim/path_mover.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/game_object.h"
#include "shell/sound_control.h"

namespace {

struct ClimbedTower {
    BenchEngine bench{42};
    board::TowerControll* tower = nullptr;

    ClimbedTower() {
        engine::GameObject::create("SoundControll").addComponent<shell::SoundControl>();
        engine::GameObject::create("VFXControll").addComponent<effects::VFXControll>();
        characters::registerCharacterTemplates();
        board::TowerSceneOptions scene;
        tower = &board::buildTowerObjects(scene);
        tower->avalibleMaterials = 5;
        tower->gameplayOverride = board::TowerControll::Conquer;
        tower->NpcCharsPrefabs = characters::characterTemplateNames();
        tower->splitStock();
        bench.engine->stepFixed();
        tower->ren = 11;
        tower->CreateCilinder();
        for (int i = 0; i < 8; ++i) bench.engine->stepFixed();
        for (int r = 0; r < tower->getRen(); ++r) {
            for (int c = 0; c < tower->getCol(); ++c) {
                board::Block* b = tower->blockAt(r, c);
                if (b == nullptr) continue;
                b->isBussyFalling = false;
                b->open = r < tower->getRen() - 1 && (r + c) % 2 == 0;
                b->staticBlock = b->open;
            }
        }
        // One climber of each kind on a closed pillow low on the tower, spread round it.
        tower->NpcChars.resize(5);
        for (int i = 0; i < 5; ++i) tower->spawnNewChar(i, 1, 6 * i, i, 1);
        // Their start, and their colliders on.
        for (int i = 0; i < 40; ++i) bench.engine->stepFixed();
    }
    void standStill() {
        for (const auto& h : tower->NpcChars) {
            if (engine::GameObject* o = h.get()) o->getComponent<characters::NPC>()->forceStand();
        }
        // The headless audio back end looks voices up along its whole record; emptied between
        // steps to time the step's own logic.
        if (engine::NullAudioBackend* record = engine::AudioSystem::current().recorder()) record->clearRecord();
    }
};

void BM_ClimberRouteStep5(benchmark::State& state) {
    ClimbedTower t;
    for (auto _ : state) {
        state.PauseTiming();
        t.standStill();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        t.tower->npcRouteStep();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        for (const auto& h : t.tower->NpcChars) {
            const auto* npc = h.get() != nullptr ? h->getComponent<characters::NPC>() : nullptr;
            if (npc == nullptr || npc->walkPath.size() < 4 || !npc->mover()->isMoving()) {
                state.SkipWithError("a climber found no way up");
                break;
            }
        }
    }
}
BENCHMARK(BM_ClimberRouteStep5)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
