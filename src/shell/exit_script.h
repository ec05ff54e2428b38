#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace shell {

class WindowAnimation;

// The scene's back-key handler: the list of its open windows, oldest first, and the quit
// prompt, a window on the handler's own object. Windows list themselves when shown and
// leave when a hide completes or they are destroyed. On a release of the back key the
// newest window closes, or with none open the quit prompt opens. The win and lose
// sequences switch the handler off for the rest of the level: then the key does nothing.
class ExitScript : public engine::Component {
public:
    engine::Handle<WindowAnimation> exitAnimations;  // the quit prompt

    // The open windows, oldest first (windows destroyed meanwhile are left out).
    std::vector<WindowAnimation*> OpenWindows() const;
    std::vector<std::string> openWindowNames() const;
    // Lists the window as the newest; one listed already moves to the end, so no window is
    // listed twice.
    void addOpenWindow(WindowAnimation& window);
    // Removes the window's entry; false when it was not listed.
    bool removeOpenWindow(const WindowAnimation& window);

    void click();    // shows the quit prompt
    void NoExit();   // hides it
    void YesExit();  // ends the application

    void awake() override;
    void update() override;

private:
    void prune();
    WindowAnimation* prompt();
    void onBackReleased();
    std::vector<engine::Handle<WindowAnimation>> openWindows_;
};

}  // namespace shell
