#include "shell/exit_script.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "shell/window_animation.h"

namespace shell {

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
    prune();
    const bool listed = std::any_of(openWindows_.begin(), openWindows_.end(),
                                    [&window](const engine::Handle<WindowAnimation>& w) { return w.get() == &window; });
    if (!listed) openWindows_.emplace_back(&window);
}

bool ExitScript::removeOpenWindow(const WindowAnimation& window) {
    prune();
    const auto it = std::find_if(openWindows_.begin(), openWindows_.end(),
                                 [&window](const engine::Handle<WindowAnimation>& w) { return w.get() == &window; });
    if (it == openWindows_.end()) return false;
    openWindows_.erase(it);
    return true;
}

bool ExitScript::closeNewestWindow() {
    prune();
    if (openWindows_.empty()) return false;
    WindowAnimation* newest = openWindows_.back().get();
    if (newest != nullptr && !newest->IsClosed()) newest->closeByBackKey();
    return true;
}

}  // namespace shell
