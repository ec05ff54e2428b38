/*
 * Assembles window parts from the basic widgets: a dimming layer, a framed panel, the link to the
 * window animation and a captioned button. A window is made by window(), filled by its builder and
 * then passed to animatedWindow().
 */
#include "hud/hud_window_parts.h"

#include "engine/ui/event_trigger.h"
#include "shell/in_game_window.h"
#include "shell/window_scene.h"

namespace hud::widgets {

engine::Image& dimmingLayer(const std::string& name, engine::GameObject& canvas, float alpha) {
    engine::Image& dim = image(name, canvas, fill(), "", engine::Color{0, 0, 0, alpha});
    // image() turned the pointer off; without this, presses would go through to what lies below.
    dim.setRaycastTarget(true);
    dim.gameObject().addComponent<engine::EventTrigger>();
    dim.gameObject().setActive(false);
    return dim;
}

engine::GameObject& window(const std::string& name, engine::GameObject& canvas, const engine::Vec2& size) {
    engine::GameObject& w = element(name, canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    image(name + "Panel", w, fill(), "", engine::Color{0.07f, 0.1f, 0.22f, 0.95f});
    return w;
}

shell::WindowAnimation& animatedWindow(engine::GameObject& w, engine::GameObject& canvas, int level) {
    shell::WindowAnimation& animation = shell::animateWindow(w, canvas, level);
    // The component sits on the window itself and points to the same animation the caller gets
    // back.
    w.addComponent<shell::InGameWindow>().windowAnimation = &animation;
    return animation;
}

engine::Button& captionedButton(const std::string& name, engine::GameObject& parent, const Place& place,
                                engine::Handle<engine::Text>& caption, const std::string& captionName) {
    engine::Button& b = button(name, parent, place, "");
    if (auto* picture = b.gameObject().getComponent<engine::Image>()) picture->setColor(engine::Color{0.2f, 0.45f, 0.85f, 1.0f});
    // The handle is filled for the caller; the caption has no text yet.
    caption = &label(captionName, b.gameObject(), fill(4), 22, engine::TextAnchor::MiddleCenter, true);
    return b;
}

}  // namespace hud::widgets
