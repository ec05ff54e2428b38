#include "map/map_scroll.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "hud/hud_widgets.h"

namespace map {
namespace {

namespace widgets = hud::widgets;
using engine::GameObject;

constexpr int kScrollSortingOrder = -10;  // under the bars and windows, which take their own presses

}  // namespace

GameObject& buildMapScroll() {
    // No reference resolution: its units are screen pixels, so a level is the same drag in
    // every window shape.
    GameObject& canvasObject = GameObject::create("MapScrollCanvas");
    auto& canvas = canvasObject.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setSortingOrder(kScrollSortingOrder);
    canvas.fitToScreen();

    GameObject& view = widgets::element("MapScroll", canvasObject, widgets::fill());
    auto& catcher = view.addComponent<engine::Image>();
    catcher.setColor(engine::Color::clear());  // takes the pointer, shows nothing
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setHorizontal(false);
    scroll.setMovementType(engine::MovementType::Clamped);
    scroll.setDecelerationRate(kScrollDeceleration);
    view.addComponent<engine::EventTrigger>();

    // The content is the view and the whole map's drag more: its bottom at the view's bottom
    // is level 0.
    GameObject& content = widgets::element(
        "MapScrollContent", view,
        widgets::span({0, 0}, {1, 1}, {0.5f, 0.0f}, {0, 0}, {0, kScrollPixelsPerLevel * static_cast<float>(kMapLevels)}));
    scroll.setContent(&engine::rectTransformOf(content));

    GameObject& barObject = widgets::element("scrollVert", canvasObject, widgets::span({1, 0}, {1, 1}, {1, 0.5f}, {-4, 0}, {8, -160}));
    auto& track = barObject.addComponent<engine::Image>();
    track.setColor({1, 1, 1, 0.15f});
    auto& bar = barObject.addComponent<engine::Scrollbar>();
    bar.setDirection(engine::ScrollbarDirection::BottomToTop);
    scroll.setVerticalScrollbar(&bar);
    return view;
}

}  // namespace map
