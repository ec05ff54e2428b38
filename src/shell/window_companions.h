#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// Small components that sit on windows beside the window animation.
namespace shell {

// Puts the map's tab bar behind an opened window (sorting order -1) and in front again (1).
class ChangeOrder : public engine::Component {
public:
    engine::Handle<engine::Canvas> canvasTab;

    void openWindow() { setOrder(-1); }
    void closeWindow() { setOrder(1); }
    // Behind the lives store only while the player has 4 lives or fewer and unlimited lives.
    void openWindowStoreLifes();
    bool wantsUpdate() const override { return false; }

private:
    void setOrder(int order);
};

// Makes a window vanish at once.
class HideWinnerWindow : public engine::Component {
public:
    engine::Handle<engine::GameObject> WinWIn;
    engine::Handle<engine::GameObject> Storenew;  // not used

    void hideWW();
    bool wantsUpdate() const override { return false; }
};

// A badge by level: levels 2 to 6 have their own, every other level shows the first.
class PromotedWindow : public engine::Component {
public:
    std::vector<std::string> badgeIcons;  // the pictures, at least six
    engine::Handle<engine::Image> bagdeImage;

    void WindowShow(int level);
    void disapear();
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell
