#pragma once

#include "characters/tiger_control.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "hud/hints_manager.h"

namespace tutorial { class GameTutorial; }

namespace hud {

// The star progress bar of the HUD.
struct StarSliderBar {
    float value = 0.0f;
    float maxValue = 1.0f;
};

// The level HUD. Keeps what the controller and the level data set on it and counts the
// operations they ask, until the HUD's own subsystem draws them.
class GameHuds : public engine::Component {
public:
    StarSliderBar starSliderBar;
    engine::Handle<engine::GameObject> starSlider1;
    engine::Handle<engine::GameObject> starSlider2;
    engine::Handle<characters::TigerControl> tigerControl;
    engine::Handle<tutorial::GameTutorial> gameTutorial;
    // The two goal panels: the one in play and the one in the pause window.
    engine::Handle<HintsManager> mainContionManager;
    engine::Handle<HintsManager> pauseContionManager;
    bool paused = false;
    float delayForUpdate = 0.25f;

    // Opens the pause window once the game has started.
    void onPause();
    void fillStars() { ++fillStarsCalls; }
    void enableSharePlus() { sharePlusShown = true; }

    int fillStarsCalls = 0;
    bool sharePlusShown = false;
    int pauseRequests = 0;
    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
