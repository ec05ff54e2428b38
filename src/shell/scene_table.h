#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/scene_manager.h"

namespace shell {

// Everything that loads a scene, each with its own row of the scene table.
enum class SceneLoader {
    ProgramStart,      // the front end: the scene at build position 0
    StartTimer,        // SplashScreen: the scene at build position 1
    StudioSplash,      // KorvantaSplash's next-scene step
    ConsentScreen,     // PrivacityScript leaving through a play choice
    PrivacySettings,   // the map's privacy settings opening the consent screen
    LevelHome,         // the level HUD's home path (and a level that cannot start)
    BackKeyOnLoading,  // the controller's back key while "LoadingGame" is shown
    Cinematic,         // the intro comic
    LevelFromMap,      // GameControll::loadLevelAsync with a type name
    LevelScreen,       // the level loading screen: GameControll::loadLevelAsync with a mode number
    Replay,            // GameControll::loadLevel
    LoadMap,           // GameControll::loadMap, from the start-up loading screen
    LoadingClick,      // Loading.click on a map
    MapSwitch,         // the map-switch buttons
    TapToContinue,     // TapToContinue going on to the map
    LeaveHiddenScene,  // leaving the hidden developer scene
    EventButtons,      // the map's special-event buttons
    EventClock,        // the special-event clock's button
    HiddenTaps,        // ten taps on a map's hidden object
    DeveloperScreens,  // the developer screens
};

// How one loader loads its scene. A held load is let in by its owner; `letInAfter` is
// the owner's wait from the request (0: the owner decides).
struct SceneLoadRule {
    SceneLoader loader;
    engine::LoadSceneMode mode;
    engine::LoadTiming timing;
    float letInAfter = 0.0f;
};

// One scene: its name, its build position (-1 for a scene loaded by name only), what
// builds it (none for the scenes the game's own subsystems register) and its loaders.
struct SceneRow {
    std::string_view name;
    int buildPosition = -1;
    void (*build)() = nullptr;
    std::vector<SceneLoadRule> loads;
};

// Every scene the game loads, and how.
const std::vector<SceneRow>& sceneTable();
const SceneRow* sceneRow(std::string_view name);
// The rule of that loader for that scene; nullptr when the table has none.
const SceneLoadRule* loadRule(std::string_view scene, SceneLoader loader);

// Asks the scene manager for the load as the table gives it: the operation of a
// background load, none for one at once, for a scene the loader does not load or with no
// engine (logged).
std::shared_ptr<engine::AsyncOperation> loadScene(std::string_view scene, SceneLoader loader);
// The scene at a build position, by the table's rule for that loader.
void loadBuildPosition(int position, SceneLoader loader);

// Registers the builders of the table's own scenes and sets the build positions.
void registerSceneTable();
// The name at build position 0, where a run starts.
std::string_view firstSceneName();

}  // namespace shell
