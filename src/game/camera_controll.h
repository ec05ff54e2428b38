#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "hud/game_huds.h"
#include "rewards/screen_shoot.h"

namespace game {

// The camera rig and level-flow object of a level scene (object "CameraControll"). A
// level is on exactly while the controller holds one. This holds the parts the
// controller and the goal counters reach: its HUD and the refresh of both goal panels.
class CameraControll : public engine::Component {
public:
    engine::Handle<hud::GameHuds> gameHuds;
    engine::Handle<rewards::ScreenShoot> mainScreenShoot;

    // Refreshes both goal panels of the HUD from the goal table.
    void mapWinConditions();
    int goalPanelRefreshes = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace game
