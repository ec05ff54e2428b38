#pragma once

#include <string>

#include "board/level_file_names.h"
#include "engine/core/component.h"

namespace game {

// The scene a run starts in when it is asked for one level ("--level N"): it carries the
// controller and enters the level as the map's play button does.
inline constexpr const char* LevelEntrySceneName = "LevelEntry";

// Enters `level` of `map` once it starts: the map flags, the armed pre-level boosters
// paid for, then GameControll.loadLevel with the rules asked for ("Defend", or "Conquer" in
// place of the developers' level choosers; the maps start their levels by the Defend rules).
class LevelEntry : public engine::Component {
public:
    int level = 1;
    board::MapMode map = board::MapMode::Main;
    std::string rules = "Defend";
    // An endless level played as one variant (0 the plain file, 1 to 6 "a" to "f"), as the
    // bot's runs of a variant ask; -1 leaves it to the draw.
    int endlessVariant = -1;
    void start() override;
    bool wantsUpdate() const override { return false; }
};

// The controller's scenes, the level scenes with the board's tower.
void registerGameScenes();
// Registers (or replaces) "LevelEntry" for this level, map and rules.
void registerLevelEntryScene(int level, board::MapMode map, const std::string& rules = "Defend", int endlessVariant = -1);

}  // namespace game
