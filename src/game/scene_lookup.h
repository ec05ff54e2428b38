#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace game {

// The first component of type T on an active object of the loaded scenes, in load and
// creation order; nullptr when there is none.
template <class T>
T* findFirstComponent() {
    engine::Engine* engine = engine::Engine::instance();
    if (engine == nullptr) return nullptr;
    for (engine::Scene* scene : engine->scenes().loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->isDestroying() || !object->activeInHierarchy()) continue;
            if (T* found = object->getComponent<T>()) return found;
        }
    }
    return nullptr;
}

// The component T of the active object named `name`, or nullptr.
template <class T>
T* findNamedComponent(std::string_view name) {
    engine::GameObject* object = engine::GameObject::find(name);
    return object != nullptr ? object->getComponent<T>() : nullptr;
}

}  // namespace game
