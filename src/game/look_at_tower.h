#pragma once

#include "engine/core/component.h"

namespace game {

// Keeps an object flying around the tower (the plane of the plane booster) facing the
// tower's vertical axis, at its own height, until told to stop.
class lookAtTower : public engine::Component {
public:
    bool enable = true;

    // After `time` seconds the object stops facing the tower; nothing turns it back.
    void disableLookAtTower(float time);
    void update() override;

private:
    engine::Routine disableRoutine(float time);
};

}  // namespace game
