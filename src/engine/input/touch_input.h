#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/event.h"
#include "engine/input/gesture.h"
#include "engine/input/input_source.h"

namespace engine {

// A layer that may take a pointer before the 3D scene does (the UI). A layer that
// accepts a press receives that pointer's moves and its release; the touch events of
// the scene are not raised for it.
class PointerLayer {
public:
    virtual ~PointerLayer() = default;
    // Whether the layer takes the pointer pressed at `pixels`.
    virtual bool pointerDown(const Vec2& pixels) = 0;
    virtual void pointerMove(const Vec2& pixels) = 0;
    virtual void pointerUp(const Vec2& pixels) = 0;
    // Whether a UI graphic that takes pointers lies under `pixels` (for Gesture::isOverGui).
    virtual bool isOver(const Vec2& pixels) const = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Raw state of the primary pointer as a touch, for code that polls.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // pixels since the last frame
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Stationary;
};

// Touch input of the running engine: raw pointer and back-key state for polling, and
// the gesture events the game subscribes to. The front end, scripts, the bot and tests
// feed it through source().
//
// Per frame, in this order, at the start of the frame:
// - each queued event is applied; a press raises onTouchStart then onTouchDown; a move
//   past dragThreshold pixels from the press raises onDragStart then onDrag, later moves
//   onDrag; a release raises onDrag (for the last stretch, if any), onDragEnd, onSwipe
//   (dragged gestures), onTouchUp, and onSimpleTap when the finger never dragged;
// - then, while the finger is held, onTouchDown, every frame (once per frame at most).
class TouchInput final : public EngineSystem {
public:
    using GestureEvent = Event<Gesture&>;

    TouchInput();
    ~TouchInput() override;

    static TouchInput& current();
    static InputSource& source() { return current().source_; }

    static GestureEvent& onTouchStart() { return current().touchStart_; }
    static GestureEvent& onTouchDown() { return current().touchDown_; }
    static GestureEvent& onTouchUp() { return current().touchUp_; }
    static GestureEvent& onSimpleTap() { return current().simpleTap_; }
    static GestureEvent& onDragStart() { return current().dragStart_; }
    static GestureEvent& onDrag() { return current().drag_; }
    static GestureEvent& onDragEnd() { return current().dragEnd_; }
    static GestureEvent& onSwipe() { return current().swipe_; }

    // Polling.
    static bool pointerHeld();
    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();
    static Vec2 pointerPosition();
    static int touchCount();       // 0 or 1
    static Touch touch();          // the primary touch (phase Ended on its release frame)
    static float scrollDelta();    // wheel steps this frame
    static bool backKeyHeld();
    static bool backKeyPressed();  // went down this frame
    static bool backKeyReleased(); // went up this frame
    static bool keyHeld(const std::string& name);
    static bool keyPressed(const std::string& name);   // went down this frame
    static bool keyReleased(const std::string& name);  // went up this frame
    static const std::string& typedText();             // characters typed this frame

    // Only one pointer is tracked here; the flag is kept for code that switches it.
    static bool multiTouchEnabled() { return current().multiTouch_; }
    static void setMultiTouchEnabled(bool enabled) { current().multiTouch_ = enabled; }

    // Pixels a press must move before it counts as a drag.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels >= 0.0f ? pixels : 0.0f; }
    // Layers for ray casts of pickedObject: only objects on these layers are picked.
    int pickLayerMask() const { return pickMask_; }
    void setPickLayerMask(int mask) { pickMask_ = mask; }

    // The UI registers itself here; the layers are asked in order.
    void addLayer(PointerLayer& layer);
    void removeLayer(PointerLayer& layer);

    // The gesture in progress (or the last one), for code that polls.
    const Gesture& gesture() const { return gesture_; }

    void beginFrame() override;
    void onApplicationFocus(bool hasFocus) override;

private:
    void apply(const InputSource::Event& e);
    void press(const Vec2& p);
    void move(const Vec2& p);
    void release(const Vec2& p);
    void pick();
    void raiseTouchDown();
    void setDragDelta();
    void updateOverGui();

    InputSource source_;
    GestureEvent touchStart_, touchDown_, touchUp_, simpleTap_, dragStart_, drag_, dragEnd_, swipe_;
    std::vector<PointerLayer*> layers_;
    PointerLayer* owner_ = nullptr;  // the layer holding the current pointer
    Gesture gesture_;

    bool held_ = false;
    bool sceneGesture_ = false;  // the held pointer belongs to the scene (no layer took it)
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool touchDownRaisedThisFrame_ = false;
    Vec2 position_{0, 0};
    Vec2 lastFramePosition_{0, 0};
    Vec2 lastDragPosition_{0, 0};
    Vec2 lastTouchDownPosition_{0, 0};
    double pressTime_ = 0.0;
    double lastDragTime_ = 0.0;
    double lastTouchDownTime_ = 0.0;
    float scroll_ = 0.0f;
    bool backHeld_ = false;
    bool backPressed_ = false;
    bool backReleased_ = false;
    std::unordered_set<std::string> keysHeld_, keysPressed_, keysReleased_;
    std::string typed_;
    bool multiTouch_ = true;
    float dragThreshold_ = 8.0f;
    int pickMask_ = -1;
};

}  // namespace engine
