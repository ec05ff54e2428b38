#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace shell::menus {

// The map's social and prize buttons without data-collection consent: hidden, and the
// setting buttons below them moved up into the room they leave.
class COPPAMap final : public engine::Component {
public:
    engine::Handle<engine::GameObject> FacebookButton;
    engine::Handle<engine::GameObject> LikeUsButton;
    engine::Handle<engine::GameObject> ShareButton;
    std::vector<engine::Handle<engine::GameObject>> settingButtonsToMove;
    int YOffest = 0;
    engine::Handle<engine::GameObject> ContestButton;
    engine::Handle<engine::GameObject> cardsButton;
    engine::Handle<engine::GameObject> rouletteButton;
    bool allowDataSave = false;

    void start() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace shell::menus
