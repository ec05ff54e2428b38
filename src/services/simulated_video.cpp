#include "services/simulated_video.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "services/ad_mediation.h"
#include "services/simulated_ad_panel.h"
#include "shell/window_animation.h"

namespace services {

engine::GameObject& SimulatedVideo::show() {
    const SimulatedAdPanel panel = buildSimulatedAdPanel("SimulatedVideo", "Simulated video");
    auto& video = panel.root->addComponent<SimulatedVideo>();
    // Listed as the newest open window while it plays, with a back action that does nothing:
    // the back key leaves a playing video, and the window under it, alone.
    auto& listing = panel.root->addComponent<shell::WindowAnimation>();
    listing.deactivateAfterStart = false;
    listing.backAction = [] {};
    listing.ShowWindow();
    panel.close->onClick().add(*panel.close, [h = engine::Handle<SimulatedVideo>(&video)] {
        if (SimulatedVideo* v = h.get()) v->close();
    });
    return *panel.root;
}

void SimulatedVideo::start() { startRoutine(playRoutine()); }

engine::Routine SimulatedVideo::playRoutine() {
    co_await engine::waitRealSeconds(kSeconds);
    if (done_) co_return;
    finish();
    AdMediation::reportRewarded({"Reward", 1});
}

void SimulatedVideo::close() {
    if (done_) return;
    finish();
    AdMediation::reportClosed();
}

void SimulatedVideo::finish() {
    done_ = true;
    engine::GameObject::destroy(&gameObject());
}

}  // namespace services
