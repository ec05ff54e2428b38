/*
 * Fills the waypoint container on its own object from the scene's list in awake, then uses a
 * delayed routine to point one path event at the following character. The two halves are
 * independent: without a container the binding still goes ahead, and without a character the
 * points stay set.
 */
#include "characters/dynamic_way_point_system.h"

#include "characters/npc.h"
#include "engine/anim/path_mover.h"
#include "engine/core/log.h"

namespace characters {

void DynamicWayPointSystem::awake() {
    pm = gameObject().getComponent<engine::WaypointPath>();
    if (engine::WaypointPath* path = pm.get()) {
        std::vector<engine::GameObject*> points;
        // An unset or dead handle goes in as a null entry, so the positions still match the scene
        // list.
        for (const auto& h : wayPoints) points.push_back(h.get());
        path->setWaypoints(points);
    } else {
        engine::Log::warning("DynamicWayPointSystem on \"" + gameObject().name() + "\" has no waypoint container");
    }
}

void DynamicWayPointSystem::start() { startRoutine(bindCharacter()); }

engine::Routine DynamicWayPointSystem::bindCharacter() {
    co_await engine::waitSeconds(1.0);
    engine::GameObject* character = npc.get();
    auto* walker = character != nullptr ? character->getComponent<NPC>() : nullptr;
    engine::PathMover* m = walker != nullptr ? walker->mover() : nullptr;
    if (m == nullptr) {
        engine::Log::warning("DynamicWayPointSystem on \"" + gameObject().name() + "\" has no character to bind");
        co_return;
    }
    engine::PathMover::WaypointEvent& event = m->events(2);
    event.removeAllListeners();
    // The listener keeps a handle, so it does nothing once the character is gone.
    const engine::Handle<NPC> target(walker);
    event.addListener([target] {
        if (NPC* n = target.get()) n->reachPathPosition(2);
    });
}

}  // namespace characters
