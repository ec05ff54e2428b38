/*
 * Logs and stores each call before looking for the window, so a call on an object without one is
 * still listed.
 */
#include "shell/least_form_window.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/window_animation.h"

namespace shell {

void LeastFormWindow::record(std::string call) {
    // Logged first, as the move below gives the text away.
    engine::Log::info(call);
    calls_.push_back(std::move(call));
}

void LeastFormWindow::open(std::string call) {
    record(std::move(call));
    if (auto* window = gameObject().getComponent<WindowAnimation>()) {
        window->ShowWindow();
    } else {
        engine::Log::warning("\"" + gameObject().name() + "\" has no window to show");
    }
}

}  // namespace shell
