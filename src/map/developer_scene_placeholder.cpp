/*
 * Registers scene "s" only while that name is free, so a second call, or one after another scene
 * took the name, changes nothing.
 */
#include "map/developer_scene_placeholder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "save/developer_build.h"

namespace map {

void registerDeveloperScenePlaceholder() {
    if (!save::kDeveloperBuild || engine::SceneManager::isRegistered("s")) return;
    engine::SceneManager::registerScene("s", [](engine::Scene&) { engine::GameObject::create("DeveloperScene"); });
}

}  // namespace map
