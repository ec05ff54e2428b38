#pragma once

#include <vector>

#include "engine/anim/waypoint_path.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace characters {

// A waypoint container set up in a scene for a character to follow: its points are
// handed to the container on creation, and a second later the character's event of
// waypoint 2 is bound to the character's own waypoint handler.
class DynamicWayPointSystem : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> wayPoints;
    engine::Handle<engine::WaypointPath> pm;
    engine::Handle<engine::GameObject> npc;  // the character that follows this path

    void awake() override;
    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine bindCharacter();
};

}  // namespace characters
