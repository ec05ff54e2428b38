#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace game {

// On a camera: follows a target sideways, and can mirror the main camera's picture left
// to right once at start.
class CameraFollow : public engine::Component {
public:
    static constexpr float SideOffset = 1.19f;

    bool mirror = false;
    engine::Handle<engine::GameObject> goToFollow;

    void start() override;
    void update() override;
};

}  // namespace game
