#pragma once

#include "engine/core/engine_system.h"
#include "engine/core/event.h"

namespace engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

const char* toString(ScreenOrientation orientation);

// A change of the screen's size: raised before the orientation event, so listeners that
// classify the screen (tall or not) are up to date when the orientation handlers run.
struct ScreenResize {
    int width = 0;
    int height = 0;
    ScreenOrientation before = ScreenOrientation::Unknown;
    ScreenOrientation after = ScreenOrientation::Unknown;
    bool turned() const { return before != after; }
};

// The screen (the window, or the virtual screen of a headless run) in pixels.
// The front end sets its size; the orientation follows from it: taller than wide is
// portrait, anything else landscape. Screen points have their origin at the bottom
// left corner with y growing upwards.
class Screen final : public EngineSystem {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
    // A non-positive size is refused with a log line. Raises the orientation event when
    // the orientation changes.
    static void setSize(int width, int height);
    static void setDpi(float dpi);

    // The game may ask for an orientation (portrait); the front end reads the request
    // and resizes the window when it can.
    static void requestOrientation(ScreenOrientation orientation);
    static ScreenOrientation requestedOrientation();

    // Raised with the new orientation when it changes.
    static Event<ScreenOrientation>& orientationChanged();
    // Raised on every change of size (a window resized without turning too), first.
    static Event<ScreenResize>& resized();

    // Width / height, guarded against a zero height.
    static float aspect();

private:
    int width_ = DefaultWidth;
    int height_ = DefaultHeight;
    float dpi_ = 96.0f;
    ScreenOrientation requested_ = ScreenOrientation::Unknown;
    Event<ScreenOrientation> orientationChanged_;
    Event<ScreenResize> resized_;
};

}  // namespace engine
