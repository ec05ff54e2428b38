#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace game {
class GameControll;
}

namespace shell {

// The loading screen of "LoadingGame" (a level) and "IntroGame" (start-up). 0.1 s after
// it starts it asks the controller for the background load (at start-up: the map when a
// level is stored on the current map or another map mode is on, else level 1 for a new
// player), registers itself as the load's summoner, waits 3 s and lets the loaded scene in. Keeps its banner state: the
// first HideBanner takes the banner down, later calls do nothing.
class LoadingGameControll : public engine::Component {
public:
    bool loadsMap = false;
    float waitBeforeActivation = 3.0f;

    void HideBanner();
    bool bannerUp = true;
    int hideBannerCalls = 0;

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine loadRoutine();
    static void startUpLoad(game::GameControll& controller);
};

}  // namespace shell
