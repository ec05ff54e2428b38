/*
 * Drives a light band over a picture from one request flag and one clock. IsEffectActive(true)
 * shows the band at its start at once, update() moves it, and the end of the sweep, a false
 * request or disabling all clear it.
 */
#include "effects/ui_uv_shine_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace effects {

void UIUVShineController::awake() {
    // A picture assigned before waking is kept.
    if (!image) image = engine::Handle<engine::Image>(gameObject().getComponent<engine::Image>());
}

void UIUVShineController::IsEffectActive(bool active) {
    active_ = active;
    elapsed_ = 0.0f;
    if (active_) {
        showBand(0.0f);
    } else {
        hideBand();
    }
}

void UIUVShineController::update() {
    if (!active_) return;
    elapsed_ += engine::Time::deltaTime();
    // The negated comparison also catches a NaN duration, so the division below gets a finite,
    // positive one.
    if (!(duration > 0.0f) || !std::isfinite(duration) || elapsed_ >= duration) {
        active_ = false;
        hideBand();
        return;
    }
    showBand(elapsed_ / duration);
}

void UIUVShineController::onDisable() {
    active_ = false;
    hideBand();
}

void UIUVShineController::showBand(float progress) {
    engine::Image* picture = image.get();
    if (picture == nullptr) return;
    engine::Image::Band band;
    // With the default range, progress 0.5 gives -0.3 + 1.6 x 0.5 = 0.5, the picture's middle.
    band.position = shineStart + (shineEnd - shineStart) * progress;
    band.width = bandWidth;
    const float seen = opacity.evaluate(progress);
    // The curve may overshoot or give a non-finite value; the band gets 0 to 1, and 0 in the
    // second case.
    band.opacity = std::isfinite(seen) ? std::clamp(seen, 0.0f, 1.0f) : 0.0f;
    picture->setBand(band);
}

void UIUVShineController::hideBand() {
    if (engine::Image* picture = image.get()) picture->setBand(engine::Image::Band{});
}

}  // namespace effects
