#pragma once

// The running level's objects the characters use beyond the seam of game/running_level.h:
// the tower (also found by name where no controller runs, as tools and benchmarks build
// it), the mascot, the sound player and the effects. Each is absent when there is none.

#include "board/tower_controll.h"
#include "characters/tiger_control.h"
#include "effects/vfx_controll.h"
#include "engine/core/game_object.h"
#include "game/camera_controll.h"
#include "game/data_base.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "hud/game_huds.h"
#include "shell/sound_control.h"

namespace characters::links {

template <class T>
T* named(const char* name) {
    engine::GameObject* object = engine::GameObject::find(name);
    return object != nullptr ? object->getComponent<T>() : nullptr;
}

inline board::TowerControll* tower() {
    if (board::TowerControll* t = game::runningTower()) return t;
    return named<board::TowerControll>("TowerControll");
}

inline TigerControl* tiger() {
    if (game::CameraControll* r = game::runningCameraRig()) {
        if (TigerControl* t = r->tigerControl.get()) return t;
    }
    hud::GameHuds* h = game::runningHuds();
    return h != nullptr ? h->tigerControl.get() : nullptr;
}

inline shell::SoundControl* sound() {
    if (game::GameControll* gc = game::runningController()) {
        if (shell::SoundControl* s = gc->soundControll.get()) return s;
    }
    return named<shell::SoundControl>("SoundControll");
}

inline effects::VFXControll* effects() {
    if (game::GameControll* gc = game::runningController()) {
        if (effects::VFXControll* v = gc->vfxControll.get()) return v;
    }
    return named<effects::VFXControll>("VFXControll");
}

}  // namespace characters::links
