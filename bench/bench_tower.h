#pragma once

// The tower a level scene holds, built on a running engine for the benchmarks: with the
// level's sound player and effects (found by the tower as in a level scene), five colours
// in play and the tap rules (or those asked for), its stock split and woken.
#include "board/level_tower_builder.h"
#include "board/tower_controll.h"
#include "effects/vfx_controll.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "shell/level_clip_set.h"
#include "shell/sound_control.h"

inline board::TowerControll& buildBenchTower(engine::Engine& engine, int rules = board::TowerControll::Defend) {
    shell::setLevelClips(engine::GameObject::create("SoundControll").addComponent<shell::SoundControl>());
    engine::GameObject::create("VFXControll").addComponent<effects::VFXControll>();
    board::TowerSceneOptions scene;
    board::TowerControll& tower = board::buildTowerObjects(scene);
    tower.avalibleMaterials = 5;
    tower.gameplayOverride = rules;
    tower.splitStock();
    engine.stepFixed();
    return tower;
}
