/*
 * Each frame, hands over to endOfLevelStep; without TowerControll it does nothing.
 */
#include "board/tower_end_step.h"

#include "board/tower_controll.h"
#include "engine/core/game_object.h"

namespace board {

void TowerEndStep::update() {
    if (auto* tower = gameObject().getComponent<TowerControll>()) tower->endOfLevelStep();
}

}  // namespace board
