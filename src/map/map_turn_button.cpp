/*
 * Adds a developer-only button to "MapCanvas" that calls the swipe controller's clickRot on each
 * tap. It needs the screen and the controller built first; without the canvas it logs and leaves
 * the map as it is.
 */
#include "map/map_turn_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hud/hud_widgets.h"
#include "map/swipe_map_v4.h"
#include "save/developer_build.h"

namespace map {

void buildAutoTurnButton(SwipeMap_v4& map) {
    if (!save::kDeveloperBuild) return;
    engine::GameObject* canvas = engine::GameObject::find("MapCanvas");
    if (canvas == nullptr) {
        engine::Log::warning("map: no \"MapCanvas\" for the automatic turn's button");
        return;
    }
    namespace widgets = hud::widgets;
    engine::Button& button =
        widgets::button("AutoTurnButton", *canvas, {{0, 0.5f}, {0, 0.5f}, {12, 0}, {56, 56}}, widgets::sprite("slot"));
    widgets::label("AutoTurnLabel", button.gameObject(), widgets::fill(), 18, engine::TextAnchor::MiddleCenter, true,
                   engine::Color{0.15f, 0.2f, 0.35f, 1.0f})
        .setText("Turn");
    // Holds a handle, not the reference, so a tap after the controller is destroyed finds null and
    // does nothing.
    button.onClick().add(button, [handle = engine::Handle<SwipeMap_v4>(&map)] {
        if (SwipeMap_v4* target = handle.get()) target->clickRot();
    });
}

}  // namespace map
