// The simulated banner: a plain strip on a canvas of its own, over everything else of
// the scene, shown while a banner is loaded.
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/ad_banner.h"
#include "services/ad_mediation.h"

namespace services {
namespace {

constexpr float kBannerHeight = 50.0f;  // the standard banner, in reference pixels
constexpr int kBannerSortingOrder = 100;

// Does nothing when the scene has no strip, so the banner calls work in any scene; the flags in
// the state still change.
void showStrip(bool shown) {
    if (engine::GameObject* strip = AdMediation::state().bannerStrip.get(); strip != nullptr && strip->activeSelf() != shown) {
        strip->setActive(shown);
    }
}

}  // namespace

// The loaded flag outlives the scene's strip. A load made before a strip exists is remembered, and
// buildBannerStrip() then starts its strip visible.
void AdMediation::loadBanner() {
    State& s = state();
    s.bannerLoaded = true;
    s.bannerDestroyed = false;
    ++s.bannerLoads;
    recordRequest();
    showStrip(true);
}

// Clearing bannerLoaded also keeps a strip built later inactive until the next load.
void AdMediation::destroyBanner() {
    State& s = state();
    s.bannerDestroyed = true;
    s.bannerLoaded = false;
    showStrip(false);
}

void AdMediation::hideBanner() {
    state().bannerHidden = true;
    showStrip(false);
}

// Needs both a loaded banner and an active strip, so it is false in a scene without one.
bool AdMediation::bannerShown() {
    const engine::GameObject* strip = state().bannerStrip.get();
    return state().bannerLoaded && strip != nullptr && strip->activeSelf();
}

engine::GameObject& buildBannerStrip(const engine::Vec2& referenceResolution) {
    engine::GameObject& object = engine::GameObject::create("AdBanner");
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.setReferenceResolution(referenceResolution, 0.5f);
    canvas.setSortingOrder(kBannerSortingOrder);
    canvas.fitToScreen();
    engine::GameObject& strip = engine::GameObject::create("AdBannerStrip", &object);
    engine::RectTransform& rect = engine::rectTransformOf(strip);
    // Anchored to both top corners with a top pivot: a width delta of 0 spans the whole canvas,
    // and the strip hangs 50 reference pixels down from the edge.
    rect.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.setPivot({0.5f, 1.0f});
    rect.setSizeDelta({0.0f, kBannerHeight});
    auto& picture = strip.addComponent<engine::Image>();
    picture.setColor(engine::Color{0.82f, 0.82f, 0.86f, 1.0f});
    object.setActive(AdMediation::state().bannerLoaded);
    // The handle holds the canvas object, not the child strip, so showStrip() switches the whole
    // banner. A later build replaces it.
    AdMediation::state().bannerStrip = &object;
    return object;
}

}  // namespace services
