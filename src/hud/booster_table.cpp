/*
 * Binds each booster id to its HUD elements, its arming call, its texts and its prices. Rows hold
 * member pointers, not objects, so one shared table serves whichever GameHuds and CameraControll
 * the caller applies them to.
 */
#include "hud/booster_table.h"

#include <string>

#include "engine/core/log.h"
#include "game/camera_controll.h"
#include "hud/game_huds.h"

namespace hud {

const std::array<BoosterButtonRow, kBoosterButtons>& boosterButtons() {
    using H = GameHuds;
    using R = game::CameraControll;
    // Built once, on the first call. Rows must stay in id order, because lookups go by position
    // and not by the id field.
    static const std::array<BoosterButtonRow, kBoosterButtons> table{{
        {1, &H::blockPUButton, &H::blockPUText, &H::blockPUSeection, &H::blockPUSeectionFB, &R::onBlockPU, "vacuumClnr",
         "pu6", 40, 100, "AIRDRIER_X", "Sprites/HUD/booster_1"},
        {2, &H::rowPUButton, &H::rowPUText, &H::rowPUSeection, &H::rowPUSeectionFB, &R::onRowPU, "r_plane", "pu2", 50,
         110, "PLANE_X", "Sprites/HUD/booster_2"},
        {3, &H::colPUButton, &H::colPUText, &H::colPUSeection, &H::colPUSeectionFB, &R::onColPU, "nameDrill", "pu3", 50,
         110, "HAMMER_X", "Sprites/HUD/booster_3"},
        {4, &H::areaPUButton, &H::areaPUText, &H::areaPUSeection, &H::areaPUSeectionFB, &R::onAreaPU, "nameTNT", "pu4",
         60, 130, "TNT_X", "Sprites/HUD/booster_4"},
        {5, &H::colorPUButton, &H::colorPUText, &H::colorPUSeection, &H::colorPUSeectionFB, &R::onColorPU, "unicorn",
         "pu7", 60, 130, "MEGAPHONE_X", "Sprites/HUD/booster_5"},
    }};
    return table;
}

const BoosterButtonRow* boosterButton(int id) {
    // Ids start at 1, so 0 and 6 both end here; callers must check for nullptr.
    if (id < 1 || id > kBoosterButtons) {
        engine::Log::warning("Booster buttons: no booster with id " + std::to_string(id) + "; nothing happens");
        return nullptr;
    }
    // Id 3 reads index 2, the colPU row.
    return &boosterButtons()[static_cast<std::size_t>(id - 1)];
}

}  // namespace hud
