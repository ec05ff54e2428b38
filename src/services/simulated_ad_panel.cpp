/*
 * Builds a full-screen placeholder for an ad: an overlay canvas with a dark picture, a centred
 * caption and a close button in the top right corner. buildSimulatedAdPanel returns pointers to
 * the root, caption and button but attaches no press handler, so what closing does is left to the
 * caller.
 */
#include "services/simulated_ad_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace services {
namespace {

constexpr int kAdSortingOrder = 200;  // over the banner and every window

}  // namespace

// One point serves as both anchors and pivot: (1, 1) hangs the object by its top right corner from
// the panel's, and equal anchors make the size delta its actual width and height.
void placeOnPanel(engine::GameObject& object, float anchorX, float anchorY, float offsetY, float width, float height) {
    engine::RectTransform& rect = engine::rectTransformOf(object);
    rect.setAnchors({anchorX, anchorY}, {anchorX, anchorY});
    rect.setPivot({anchorX, anchorY});
    rect.setSizeDelta({width, height});
    // Only objects anchored right of 0.75 are inset: the close button, at 1 with offsetY -24, lies
    // 24 units from both edges, while the label at 0.5 stays centred.
    rect.setAnchoredPosition({anchorX > 0.75f ? -24.0f : 0.0f, offsetY});
}

SimulatedAdPanel buildSimulatedAdPanel(const std::string& name, const std::string& caption) {
    SimulatedAdPanel panel;
    engine::GameObject& object = engine::GameObject::create(name);
    panel.root = &object;
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({1280.0f, 720.0f}, 0.5f);
    canvas.setSortingOrder(kAdSortingOrder);
    canvas.fitToScreen();
    // The placeholder takes every press, so nothing under the ad reacts.
    engine::GameObject& back = engine::GameObject::create(name + "Picture", &object);
    engine::RectTransform& backRect = engine::rectTransformOf(back);
    // Anchors in opposite corners and a size delta of 0 stretch the picture over the whole canvas
    // at any window size.
    backRect.setAnchors({0, 0}, {1, 1});
    backRect.setSizeDelta({0, 0});
    auto& picture = back.addComponent<engine::Image>();
    picture.setColor(engine::Color{0.08f, 0.08f, 0.1f, 1.0f});
    picture.setRaycastTarget(true);
    engine::GameObject& label = engine::GameObject::create(name + "Label", &object);
    placeOnPanel(label, 0.5f, 0.5f, 0.0f, 900.0f, 80.0f);
    auto& text = label.addComponent<engine::Text>();
    text.setText(caption);
    text.setFontSize(48);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(engine::Color::white());
    // The caption takes no presses itself, so the picture stays the one target behind it.
    text.setRaycastTarget(false);
    panel.caption = &text;
    engine::GameObject& closer = engine::GameObject::create(name + "Close", &object);
    placeOnPanel(closer, 1.0f, 1.0f, -24.0f, 72.0f, 72.0f);
    auto& cross = closer.addComponent<engine::Image>();
    cross.setSprite("Sprites/HUD/cross");
    cross.setRaycastTarget(true);
    panel.close = &closer.addComponent<engine::Button>();
    return panel;
}

}  // namespace services
