#pragma once

namespace engine {
class GameObject;
}

namespace map {

// The language window "LanguagesWindow" on the windows canvas `windows`, with its
// confirmation "LanguageConfirm" (buttons "LanguageYes" and "LanguageNo") over it, and the
// map button "LanguageButton" on `mapCanvas` that prepares and opens it. A confirmed
// language reloads the map behind `loadingOverlay`.
void buildLanguageWindow(engine::GameObject& windows, engine::GameObject& mapCanvas, engine::GameObject* loadingOverlay);

}  // namespace map
