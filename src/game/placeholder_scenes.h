#pragma once

#include <functional>

namespace engine { class GameObject; }

namespace game {

// The objects every scene that needs the controller carries: "GameControll" with the
// controller and its DataBase.
engine::GameObject& buildControllerObject();

// The objects a level scene holds for the controller to bind: the HUD ("GameHuds", its
// canvas and blocks, hud::buildHud), "CameraControll" linked to it,
// "SoundControll", "VFXControll", "TutorialControll" and "GameTutorial", the back-key
// handler "ExitScript" with its quit prompt on top of the HUD, and the tower
// made by `towerBuilder` (a bare "TowerControll" object when none is given).
void buildLevelObjects(const std::function<void()>& towerBuilder = {});

// The maps' lives read-out: "LivesReadout" with FirstTime and its labels
// `lifes` and `lifesFull`.
void buildLivesReadout();

// The maps' sound: "MapSoundManager" (the map's sound player on a pool of 8
// sources) and the panel "SoundSwitches" with SoundOnOff and its switches "SoundToggle" and
// "MusicToggle".
void buildMapSound();

// The placeholder map's window layer: the canvas "MapWindows" over the read-outs with the
// windows' dimming pictures and the back-key handler "ExitScript" with its quit prompt.
engine::GameObject& buildMapWindows();

// What every map scene carries before its own content: the lives read-out, the window layer
// (buildMapWindows) and the map's sound (the controller object comes last, after the
// content: buildControllerObject).
void buildMapShell();

// Registers a builder for each scene the controller loads ("LoadingGame" and "IntroGame",
// the loading screens, and the placeholders "Conquer1", "ConquerSpecialEvent", "Map",
// "MapSpecialEvent", "Map_SpecialLevels") that no subsystem has registered yet. The level
// scenes use `towerBuilder` for their tower.
void registerPlaceholderScenes(const std::function<void()>& towerBuilder = {});

}  // namespace game
