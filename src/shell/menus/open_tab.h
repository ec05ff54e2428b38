#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

namespace shell::menus {

// A tab that slides out to `showTab` and back in to `hideTab` (world positions). It rests
// out with `open` set or in with `open` clear, or slides (`move`) toward the side its
// `open` flag names; the flags settle by whole-number heights.
class OpenTab final : public engine::Component {
public:
    engine::Handle<engine::GameObject> tabMenu;
    engine::Handle<engine::Image> iconBtn;  // the tab button's picture
    std::string openImg;
    std::string closeImg;
    bool open = false;
    engine::Handle<engine::GameObject> showTab;
    engine::Handle<engine::GameObject> hideTab;
    bool move = false;
    float speed = 1000.0f;  // not read: the slide runs at 2000 units per second
    bool close = true;      // not read

    void start() override;
    void update() override;

    void clickOpenTab();
    void clickOpenTab2();
};

}  // namespace shell::menus
