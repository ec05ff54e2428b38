#pragma once

#include "engine/core/component.h"

namespace board {

// Runs, once per frame, the tower's hand-over of a stopped level to its end sequence
// (TowerControll::endOfLevelStep). Lives on the tower's object.
class TowerEndStep : public engine::Component {
public:
    void update() override;
};

}  // namespace board
