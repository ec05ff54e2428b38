#include "shell/exit_script.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/platform.h"
#include "engine/input/touch_input.h"
#include "game/game_controll.h"
#include "game/running_level.h"
#include "shell/window_animation.h"

namespace shell {

void ExitScript::awake() { prompt(); }

// The quit prompt on the handler's own object, taken once it is there.
WindowAnimation* ExitScript::prompt() {
    if (!exitAnimations) exitAnimations = gameObject().getComponent<WindowAnimation>();
    return exitAnimations.get();
}

void ExitScript::prune() {
    std::erase_if(openWindows_, [](const engine::Handle<WindowAnimation>& w) { return w.get() == nullptr; });
}

std::vector<WindowAnimation*> ExitScript::OpenWindows() const {
    std::vector<WindowAnimation*> out;
    for (const auto& w : openWindows_) {
        if (WindowAnimation* window = w.get()) out.push_back(window);
    }
    return out;
}

std::vector<std::string> ExitScript::openWindowNames() const {
    std::vector<std::string> names;
    for (WindowAnimation* w : OpenWindows()) names.push_back(w->gameObject().name());
    return names;
}

void ExitScript::addOpenWindow(WindowAnimation& window) {
    removeOpenWindow(window);
    openWindows_.emplace_back(&window);
}

bool ExitScript::removeOpenWindow(const WindowAnimation& window) {
    prune();
    const auto it = std::find_if(openWindows_.begin(), openWindows_.end(),
                                 [&window](const engine::Handle<WindowAnimation>& w) { return w.get() == &window; });
    if (it == openWindows_.end()) return false;
    openWindows_.erase(it);
    return true;
}

void ExitScript::click() {
    if (WindowAnimation* p = prompt()) p->ShowWindow();
}

void ExitScript::NoExit() {
    if (WindowAnimation* p = prompt()) p->HideWindow();
}

void ExitScript::YesExit() { engine::Platform::quit(); }

void ExitScript::update() {
    if (!engine::TouchInput::backKeyReleased()) return;
    // A scene on its way in or out leaves the key to the controller's current handler.
    const game::GameControll* gc = game::runningController();
    if (gc != nullptr && gc->ExitScript() != nullptr && gc->ExitScript() != this) return;
    onBackReleased();
}

// Only the newest window counts: one that is open closes through its owner's back action
// (or its hide); one still opening is left alone; one shrinking without a back action
// hides again, from where it stands.
void ExitScript::onBackReleased() {
    prune();
    if (openWindows_.empty()) {
        WindowAnimation* p = prompt();
        if (p != nullptr && p->IsClosed()) p->ShowWindow();
        return;
    }
    WindowAnimation* newest = openWindows_.back().get();
    if (newest == nullptr || newest->IsClosed()) return;
    if (!newest->isHiding()) {
        if (newest->backAction) {
            newest->backAction();
        } else {
            newest->HideWindow();
        }
    } else if (!newest->backAction) {
        newest->HideWindow();
    }
}

}  // namespace shell
