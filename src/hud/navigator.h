#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "hud/neddle.h"

namespace hud {

// The edge markers of the characters (`CameraControll.navControll`). Until they are
// drawn, each present character gets a hidden marker of its own, so what the
// characters do with their markers (a death shows its effect on the character, then
// switches the marker off) already holds.
class Navigator : public engine::Component {
public:
    std::vector<engine::Handle<Neddle>> neddles;
    int createCalls = 0;

    // A new marker list as long as `targetsToFollow`; a marker for each present character,
    // kept in its `NPC.npcMarker`.
    void createNeddles(const std::vector<engine::Handle<engine::GameObject>>& targetsToFollow);
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
