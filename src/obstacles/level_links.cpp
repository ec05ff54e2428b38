/*
 * Both lookups try the running controller's link first and fall back to a search by object name,
 * so a controller whose link is empty still reaches the named object.
 */
#include "obstacles/level_links.h"

#include "effects/vfx_controll.h"
#include "engine/core/game_object.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "shell/sound_control.h"

namespace obstacles {

namespace {

// Null when no object has the name and also when the object lacks a T.
template <class T>
T* named(const char* name) {
    engine::GameObject* object = engine::GameObject::find(name);
    return object != nullptr ? object->getComponent<T>() : nullptr;
}

}  // namespace

shell::SoundControl* levelSound() {
    if (game::GameControll* gc = game::runningController()) {
        if (shell::SoundControl* s = gc->soundControll.get()) return s;
    }
    return named<shell::SoundControl>("SoundControll");
}

effects::VFXControll* levelEffects() {
    if (game::GameControll* gc = game::runningController()) {
        if (effects::VFXControll* v = gc->vfxControll.get()) return v;
    }
    return named<effects::VFXControll>("VFXControll");
}

}  // namespace obstacles
