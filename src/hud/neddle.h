#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace characters {
class NPC;
}

namespace hud {

// The edge marker of one character: it stands in the nearer of the navigator's two side
// columns at the character's height, its arrow turned to that side, its portrait pulsing.
// The navigator shows it while the character stands on a pillow the tower hides.
//
// Shape of its object ("HUD/Neddle"): the root carries this component and pulses; the
// children `arrow` and `portrait` are what showing and hiding switch.
class Neddle : public engine::Component {
public:
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<engine::GameObject> portrait;
    engine::Handle<engine::GameObject> targetToFollow;  // the character's `spawnPoint`
    engine::Handle<characters::NPC> npcToFollow;
    engine::Handle<engine::GameObject> leftPivot;
    engine::Handle<engine::GameObject> rightPivot;
    bool left = false;
    bool neddleIsOn = true;
    float extraX = 0.0f;  // shift inwards that keeps two markers of one row apart

    void needleOn();
    void needleOff();
    void beatCoroutine();

    void start() override;
    void update() override;

private:
    void showParts(bool shown);
};

}  // namespace hud
