/*
 * Adds the label fillers and the language window to canvases built earlier, found by name. If
 * either canvas is missing it logs and builds neither part.
 */
#include "map/map_texts.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "map/map_labels.h"
#include "map/map_language_window.h"

namespace map {

void buildMapTexts() {
    engine::GameObject* mapCanvas = engine::GameObject::find("MapCanvas");
    engine::GameObject* windows = engine::GameObject::find("MapWindows");
    if (mapCanvas == nullptr || windows == nullptr) {
        engine::Log::warning("map texts: the map's canvases are missing; no labels or language window");
        return;
    }
    // A missing overlay isn't an error: the language window then gets a null pointer.
    engine::Transform* overlay = mapCanvas->transform().find("LoadingOverlay");
    buildMapLabels(*mapCanvas, *windows);
    buildLanguageWindow(*windows, *mapCanvas, overlay != nullptr ? &overlay->gameObject() : nullptr);
}

}  // namespace map
