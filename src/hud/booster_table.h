#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "powerups/in_level_boosters.h"

namespace game { class CameraControll; }

namespace hud {

class GameHuds;

// The five in-level boosters as the HUD sees them, by booster id (1 to 5; index = id - 1
// picks the booster's element of the HUD's per-booster arrays and of the rig's
// extraInfinitePowCounter). The counters, flags, stock keys and tutorial levels come from
// the boosters' own table (powerups::inLevelBoosters, same order).
struct BoosterButtonRow {
    int id;
    engine::Handle<engine::Button> GameHuds::*button;     // blockPUButton …
    engine::Handle<engine::Text> GameHuds::*label;        // blockPUText …: the read-out
    engine::Handle<engine::Image> GameHuds::*marker;      // blockPUSeection …: shown while armed
    engine::Handle<engine::Image> GameHuds::*feedback;    // blockPUSeectionFB …: cleared by the lock
    void (game::CameraControll::*arm)();                  // CameraControll::onBlockPU …
    const char* nameKey;                                  // in-game text of its name
    const char* descriptionKey;                           // in-game text of its description
    int priceOne;                                         // coins
    int priceThree;
    const char* reportName;                               // the purchase report, the count appended
    const char* picture;                                  // the button's picture (Sprites/HUD/…)

    const powerups::InLevelBoosterInfo& booster() const { return powerups::inLevelBoosters()[index()]; }
    std::size_t index() const { return static_cast<std::size_t>(id - 1); }
};

constexpr int kBoosterButtons = 5;
const std::array<BoosterButtonRow, kBoosterButtons>& boosterButtons();
// The row of booster `id`; nullptr, with a log line, for an id outside 1 to 5.
const BoosterButtonRow* boosterButton(int id);

}  // namespace hud
