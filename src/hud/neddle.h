#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace hud {

// The edge marker of a character behind the tower: it follows the character's
// `spawnPoint` and shows its portrait while the character is out of sight. Until the
// markers are drawn, a marker stays hidden, as the marker of a character in view does.
class Neddle : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;  // the character's `spawnPoint`
    bool neddleIsOn = true;                      // shown: its character is behind the tower
    int offRequests = 0;

    // Hides the arrow and the portrait.
    void needleOff() {
        neddleIsOn = false;
        ++offRequests;
    }
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
