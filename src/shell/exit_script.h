#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace shell {

class WindowAnimation;

// The scene's back-key handler and its list of open windows, oldest first. Windows list
// themselves when shown and leave when their hide completes. The win and lose sequences
// switch the handler off for the rest of the level: then the back key does nothing.
class ExitScript : public engine::Component {
public:
    // The open windows, oldest first (windows destroyed meanwhile are left out).
    std::vector<WindowAnimation*> OpenWindows() const;
    std::vector<std::string> openWindowNames() const;
    // A window shown while already listed stays listed once.
    void addOpenWindow(WindowAnimation& window);
    // Removes the window's entry; false when it was not listed.
    bool removeOpenWindow(const WindowAnimation& window);
    // The back key with windows open: the newest one, when fully open, closes through its
    // own close operation; one still opening is left alone. False when no window is open,
    // so the caller gives the key its meaning for an empty screen.
    bool closeNewestWindow();

    bool wantsUpdate() const override { return false; }

private:
    void prune();
    std::vector<engine::Handle<WindowAnimation>> openWindows_;
};

}  // namespace shell
