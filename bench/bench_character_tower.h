#pragma once

// A full tower of 30 x 11 (ten playable rows and the spare row) for the characters'
// benchmarks: the bench tower with the character templates, playing by `rules`, built and
// settled; and its characters stood still between timed steps.
#include "bench_tower.h"
#include "board/block.h"
#include "characters/character_templates.h"
#include "characters/npc.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"

inline board::TowerControll& buildCharacterTower(engine::Engine& engine, int rules) {
    characters::registerCharacterTemplates();
    board::TowerControll& tower = buildBenchTower(engine, rules);
    tower.NpcCharsPrefabs = characters::characterTemplateNames();
    tower.ren = 11;
    tower.CreateCilinder();
    for (int i = 0; i < 8; ++i) engine.stepFixed();
    for (int r = 0; r < tower.getRen(); ++r) {
        for (int c = 0; c < tower.getCol(); ++c) {
            if (board::Block* b = tower.blockAt(r, c)) b->isBussyFalling = false;
        }
    }
    return tower;
}

// Every character standing, ready for the next step. The headless audio back end records
// every voice and looks voices up along that record; each step restarts the characters'
// climbing loops, so the record is emptied between steps to time the step's own logic.
inline void standCharactersStill(board::TowerControll& tower) {
    for (const auto& h : tower.NpcChars) {
        if (engine::GameObject* o = h.get()) o->getComponent<characters::NPC>()->forceStand();
    }
    if (engine::NullAudioBackend* record = engine::AudioSystem::current().recorder()) record->clearRecord();
}
