#pragma once

#include <string>
#include <vector>

#include "game/camera_controll.h"
#include "game/game_controll.h"

namespace booster_tests {

// Arms in-level booster `b` (0 block to 4 colour) on the camera rig, as its HUD button does.
inline void armBooster(game::CameraControll& rig, int b) {
    switch (b) {
        case 0: rig.onBlockPU(); break;
        case 1: rig.onRowPU(); break;
        case 2: rig.onColPU(); break;
        case 3: rig.onAreaPU(); break;
        default: rig.onColorPU(); break;
    }
}

// The names of the power-up and booster uses reported so far.
inline std::vector<std::string> usesReported(const game::GameControll& gc) {
    std::vector<std::string> names;
    for (const auto& r : gc.powerUpsUsedReported) names.push_back(r.name);
    return names;
}

}  // namespace booster_tests
