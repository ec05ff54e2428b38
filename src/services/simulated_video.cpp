#include "services/simulated_video.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ad_mediation.h"

namespace services {
namespace {

constexpr int kVideoSortingOrder = 200;  // over the banner and every window

engine::RectTransform& placed(engine::GameObject& object, const engine::Vec2& anchorMin, const engine::Vec2& anchorMax,
                              const engine::Vec2& pivot, const engine::Vec2& offset, const engine::Vec2& size) {
    engine::RectTransform& rect = engine::rectTransformOf(object);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot(pivot);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(offset);
    return rect;
}

}  // namespace

engine::GameObject& SimulatedVideo::show() {
    engine::GameObject& object = engine::GameObject::create("SimulatedVideo");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution({1280.0f, 720.0f}, 0.5f);
    canvas.setSortingOrder(kVideoSortingOrder);
    canvas.fitToScreen();
    // The placeholder takes every press, so nothing under the video reacts.
    engine::GameObject& back = engine::GameObject::create("SimulatedVideoPicture", &object);
    placed(back, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& picture = back.addComponent<engine::Image>();
    picture.setColor(engine::Color{0.08f, 0.08f, 0.1f, 1.0f});
    picture.setRaycastTarget(true);
    engine::GameObject& caption = engine::GameObject::create("SimulatedVideoLabel", &object);
    placed(caption, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 80});
    auto& text = caption.addComponent<engine::Text>();
    text.setText("Simulated video");
    text.setFontSize(48);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(engine::Color::white());
    text.setRaycastTarget(false);
    engine::GameObject& closer = engine::GameObject::create("SimulatedVideoClose", &object);
    placed(closer, {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {72, 72});
    auto& cross = closer.addComponent<engine::Image>();
    cross.setSprite("Sprites/HUD/cross");
    cross.setRaycastTarget(true);
    auto& video = object.addComponent<SimulatedVideo>();
    auto& button = closer.addComponent<engine::Button>();
    button.onClick().add(button, [h = engine::Handle<SimulatedVideo>(&video)] {
        if (SimulatedVideo* v = h.get()) v->close();
    });
    return object;
}

void SimulatedVideo::start() { startRoutine(playRoutine()); }

engine::Routine SimulatedVideo::playRoutine() {
    co_await engine::waitRealSeconds(kSeconds);
    if (done_) co_return;
    finish();
    AdMediation::reportRewarded({"Reward", 1});
}

void SimulatedVideo::close() {
    if (done_) return;
    finish();
    AdMediation::reportClosed();
}

void SimulatedVideo::finish() {
    done_ = true;
    engine::GameObject::destroy(&gameObject());
}

}  // namespace services
