#pragma once

#include "board/level_file_names.h"
#include "engine/core/component.h"

namespace game {

// The scene a run starts in when it is asked for one level ("--level N"): it carries the
// controller and enters the level as the map's play button does.
inline constexpr const char* LevelEntrySceneName = "LevelEntry";

// Enters `level` of `map` once it starts: the map flags, the armed pre-level boosters
// paid for, then GameControll.loadLevel with the defend rules.
class LevelEntry : public engine::Component {
public:
    int level = 1;
    board::MapMode map = board::MapMode::Main;
    void start() override;
    bool wantsUpdate() const override { return false; }
};

// The controller's scenes, the level scenes with the board's tower.
void registerGameScenes();
// Registers (or replaces) "LevelEntry" for this level and map.
void registerLevelEntryScene(int level, board::MapMode map);

}  // namespace game
