#pragma once

namespace shell {

// The two loading scenes, each with its copy of the game controller (the copy in a run's
// first "IntroGame" becomes the kept controller) and the banner's strip: "IntroGame" in
// start-up mode and "LoadingGame" in level mode. The background, spinner, mascot and logo
// come in a landscape and a portrait form, chosen by the screen's shape when the scene is
// built.
void buildIntroGameScene();
void buildLoadingGameScene();
// Registers both builders, unless a scene of that name is registered already.
void registerLoadingScenes();

}  // namespace shell
