#include "hud/navigator.h"

#include "characters/npc.h"
#include "engine/core/transform.h"

namespace hud {

void Navigator::createNeddles(const std::vector<engine::Handle<engine::GameObject>>& targetsToFollow) {
    ++createCalls;
    neddles.assign(targetsToFollow.size(), {});
    for (std::size_t i = 0; i < targetsToFollow.size(); ++i) {
        engine::GameObject* character = targetsToFollow[i].get();
        auto* npc = character != nullptr ? character->getComponent<characters::NPC>() : nullptr;
        if (npc == nullptr || !npc->isPresent()) continue;
        engine::GameObject& object = engine::GameObject::create("Neddle", &gameObject());
        auto& marker = object.addComponent<Neddle>();
        marker.target = npc->spawnPoint;
        if (engine::GameObject* point = npc->spawnPoint.get()) object.transform().setPosition(point->transform().position());
        marker.neddleIsOn = false;  // in view until the markers learn to tell
        npc->npcMarker = &marker;
        neddles[i] = &marker;
    }
}

}  // namespace hud
