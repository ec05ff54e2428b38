#include "shell/splash_screen.h"

#include "engine/core/time.h"
#include "shell/scene_table.h"

namespace shell {

void SplashScreen::start() {
    timer = delaytime;
    startRoutine(markDone());
}

engine::Routine SplashScreen::markDone() {
    co_await engine::nextFrame();
    done = true;
}

void SplashScreen::update() {
    timer -= engine::Time::deltaTime();
    // The scene manager takes the request at the next frame start; asking again in the
    // frame the load runs would load the splash twice.
    if (timer > 0.0f || !done || asked_) return;
    asked_ = true;
    loadBuildPosition(1, SceneLoader::StartTimer);
}

}  // namespace shell
