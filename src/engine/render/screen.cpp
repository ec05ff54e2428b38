/*
 * Holds the screen's size, dpi and wanted orientation in one engine system, and derives the actual
 * orientation from the size whenever it is needed. setSize is where changes are announced: it
 * stores both sides before raising an event, so handlers that read the screen see the new values.
 */
#include "engine/render/screen.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/system_access.h"

namespace engine {
namespace {

ScreenOrientation orientationOf(int width, int height) {
    // A square counts as landscape, and the upside-down, right and face values never come from
    // here: 720x1280 is Portrait, 800x800 LandscapeLeft.
    return height > width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

}  // namespace

const char* toString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::FaceUp: return "FaceUp";
        case ScreenOrientation::FaceDown: return "FaceDown";
        case ScreenOrientation::Unknown: break;
    }
    // Reached for Unknown and for a value outside the enumerators.
    return "Unknown";
}

int Screen::width() { return systemInstance<Screen>().width_; }
int Screen::height() { return systemInstance<Screen>().height_; }
float Screen::dpi() { return systemInstance<Screen>().dpi_; }
ScreenOrientation Screen::orientation() {
    const Screen& s = systemInstance<Screen>();
    return orientationOf(s.width_, s.height_);
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::warning("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    Screen& s = systemInstance<Screen>();
    // Setting the same size again raises nothing.
    if (width == s.width_ && height == s.height_) return;
    // Has to be taken before the fields are overwritten. Going from 1280x720 to 720x1280 gives
    // LandscapeLeft, then Portrait, and raises both events; going to 1920x1080 raises only
    // resized.
    const ScreenOrientation before = orientationOf(s.width_, s.height_);
    s.width_ = width;
    s.height_ = height;
    const ScreenOrientation after = orientationOf(width, height);
    s.resized_.raise(ScreenResize{width, height, before, after});
    if (after != before) s.orientationChanged_.raise(after);
}

void Screen::setDpi(float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        Log::warning("screen dpi refused");
        return;
    }
    systemInstance<Screen>().dpi_ = dpi;
}

// Only records the wish: orientation() keeps following the size until setSize changes it.
void Screen::requestOrientation(ScreenOrientation orientation) { systemInstance<Screen>().requested_ = orientation; }
ScreenOrientation Screen::requestedOrientation() { return systemInstance<Screen>().requested_; }
Event<ScreenOrientation>& Screen::orientationChanged() { return systemInstance<Screen>().orientationChanged_; }
Event<ScreenResize>& Screen::resized() { return systemInstance<Screen>().resized_; }

float Screen::aspect() {
    const Screen& s = systemInstance<Screen>();
    // Without the casts the integer division would turn 1280x720 into 1 instead of about 1.78.
    return s.height_ > 0 ? static_cast<float>(s.width_) / static_cast<float>(s.height_) : 1.0f;
}

}  // namespace engine
