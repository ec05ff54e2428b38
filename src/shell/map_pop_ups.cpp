#include "shell/map_pop_ups.h"

#include "engine/core/game_object.h"
#include "map/move_on_path.h"
#include "services/play_fab_manager.h"

namespace shell {

using engine::GameObject;

void buildMapPopUps() {
    GameObject::create("PlayFabManager").addComponent<services::PlayFabManager>();
    if (GameObject* portrait = GameObject::find("MapPortrait")) {
        if (portrait->getComponent<map::MoveOnPath>() == nullptr) portrait->addComponent<map::MoveOnPath>();
    }
}

}  // namespace shell
