/*
 * Turns queued input events into pointer and key state for polling and into gesture events for the
 * scene. beginFrame clears the one-frame flags, then applies each due event, sending pointer
 * events through press, move or release. A press is offered to the layers first, and one that
 * takes it owns the pointer until release. Otherwise the gesture record is reset and handed by
 * reference to the handlers, so they share one object whose deltas are rewritten as the gesture
 * goes on.
 */
#include "engine/input/touch_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/system_access.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

SwipeDirection directionOf(const Vec2& v) {
    // Moves shorter than a thousandth of a pixel have no direction. On a tie the horizontal wins:
    // (5, 5) is Right.
    if (glm::length(v) < 1e-3f) return SwipeDirection::None;
    if (std::fabs(v.x) >= std::fabs(v.y)) return v.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return v.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace

TouchInput::TouchInput() = default;
TouchInput::~TouchInput() = default;

TouchInput& TouchInput::current() { return systemInstance<TouchInput>(); }

bool TouchInput::pointerHeld() { return current().held_; }
bool TouchInput::pointerPressedThisFrame() { return current().pressedThisFrame_; }
bool TouchInput::pointerReleasedThisFrame() { return current().releasedThisFrame_; }
Vec2 TouchInput::pointerPosition() { return current().position_; }
int TouchInput::touchCount() {
    const TouchInput& t = current();
    // The release frame still counts as one touch, so code that polls can see phase Ended.
    return (t.held_ || t.releasedThisFrame_) ? 1 : 0;
}
float TouchInput::scrollDelta() { return current().scroll_; }
bool TouchInput::backKeyHeld() { return current().backHeld_; }
bool TouchInput::backKeyPressed() { return current().backPressed_; }
bool TouchInput::backKeyReleased() { return current().backReleased_; }
bool TouchInput::keyHeld(const std::string& name) { return current().keysHeld_.count(name) > 0; }
bool TouchInput::keyPressed(const std::string& name) { return current().keysPressed_.count(name) > 0; }
bool TouchInput::keyReleased(const std::string& name) { return current().keysReleased_.count(name) > 0; }
const std::string& TouchInput::typedText() { return current().typed_; }

Touch TouchInput::touch() {
    const TouchInput& t = current();
    Touch touch;
    touch.position = t.position_;
    touch.deltaPosition = t.position_ - t.lastFramePosition_;
    touch.deltaTime = Time::unscaledDeltaTime();
    // Tested first, so a press and release within one frame report Began.
    if (t.pressedThisFrame_) {
        touch.phase = TouchPhase::Began;
    } else if (t.releasedThisFrame_) {
        touch.phase = TouchPhase::Ended;
    } else if (glm::length(touch.deltaPosition) > 0.0f) {
        touch.phase = TouchPhase::Moved;
    } else {
        touch.phase = TouchPhase::Stationary;
    }
    return touch;
}

void TouchInput::addLayer(PointerLayer& layer) {
    // Adding a layer twice has no effect. Only its address is kept, so a layer has to be removed
    // before it is destroyed.
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void TouchInput::removeLayer(PointerLayer& layer) {
    layers_.erase(std::remove(layers_.begin(), layers_.end(), &layer), layers_.end());
    // With no owner left, the remaining moves and the release of that pointer go nowhere; they do
    // not pass to the scene.
    if (owner_ == &layer) owner_ = nullptr;
}

void TouchInput::beginFrame() {
    lastFramePosition_ = position_;
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    touchDownRaisedThisFrame_ = false;
    backPressed_ = false;
    backReleased_ = false;
    scroll_ = 0.0f;
    keysPressed_.clear();
    keysReleased_.clear();
    typed_.clear();

    for (const InputSource::Event& e : source_.takeDue()) apply(e);

    // A press raises touch-down itself, and the flag prevents a second one in that frame. A still
    // finger is picked again too, as the camera or the objects may have moved.
    if (held_ && sceneGesture_ && !touchDownRaisedThisFrame_) {
        pick();
        raiseTouchDown();
    }
}

void TouchInput::onApplicationFocus(bool hasFocus) {
    // A finger cannot stay down across a focus loss: end the gesture where it is.
    if (!hasFocus && held_) release(position_);
}

void TouchInput::apply(const InputSource::Event& e) {
    switch (e.kind) {
        case InputSource::Kind::PointerDown:
            // A second press while held counts as a move, so the running gesture is not restarted.
            if (held_) {
                move(e.position);
            } else {
                press(e.position);
            }
            break;
        case InputSource::Kind::PointerMove:
            if (held_) {
                move(e.position);
            } else {
                position_ = e.position;
            }
            break;
        case InputSource::Kind::PointerUp:
            if (held_) release(e.position);
            break;
        case InputSource::Kind::BackKeyDown:
            if (!backHeld_) backPressed_ = true;
            backHeld_ = true;
            break;
        case InputSource::Kind::BackKeyUp:
            if (backHeld_) backReleased_ = true;
            backHeld_ = false;
            break;
        case InputSource::Kind::Scroll:
            if (std::isfinite(e.scroll)) scroll_ += e.scroll;
            break;
        case InputSource::Kind::KeyDown:
            // insert reports true only for a key that was not yet held, so key repeats are not new
            // presses.
            if (keysHeld_.insert(e.text).second) keysPressed_.insert(e.text);
            break;
        case InputSource::Kind::KeyUp:
            if (keysHeld_.erase(e.text) > 0) keysReleased_.insert(e.text);
            break;
        case InputSource::Kind::Text:
            typed_ += e.text;
            break;
    }
}

void TouchInput::updateOverGui() {
    gesture_.isOverGui = false;
    for (PointerLayer* layer : layers_) {
        if (layer->isOver(gesture_.position)) gesture_.isOverGui = true;
    }
}

void TouchInput::pick() {
    // Cleared first, so a miss or a missing camera leaves no object from an earlier ray cast.
    gesture_.pickedObject.reset();
    Camera* cam = Camera::main();
    if (cam == nullptr) return;
    RaycastHit hit;
    if (Physics::raycast(cam->screenPointToRay(gesture_.position), hit, Infinity, pickMask_ & cam->cullingMask())) {
        gesture_.pickedObject = Handle<GameObject>(hit.gameObject());
    }
}

void TouchInput::raiseTouchDown() {
    const double now = Time::unscaledTime();
    // Measured from the last touch-down, not the last drag event: both kinds write deltaPosition
    // but keep their own reference point.
    gesture_.deltaPosition = gesture_.position - lastTouchDownPosition_;
    gesture_.deltaTime = static_cast<float>(now - lastTouchDownTime_);
    gesture_.actionTime = static_cast<float>(now - pressTime_);
    lastTouchDownPosition_ = gesture_.position;
    lastTouchDownTime_ = now;
    touchDownRaisedThisFrame_ = true;
    touchDown_.raise(gesture_);
}

void TouchInput::press(const Vec2& p) {
    held_ = true;
    pressedThisFrame_ = true;
    position_ = p;
    owner_ = nullptr;
    for (PointerLayer* layer : layers_) {
        if (layer->pointerDown(p)) {
            owner_ = layer;
            break;
        }
    }
    sceneGesture_ = owner_ == nullptr;
    if (!sceneGesture_) return;

    const double now = Time::unscaledTime();
    gesture_ = Gesture{};
    gesture_.position = p;
    gesture_.startPosition = p;
    pressTime_ = now;
    lastDragPosition_ = p;
    lastDragTime_ = now;
    lastTouchDownPosition_ = p;
    lastTouchDownTime_ = now;
    updateOverGui();
    pick();
    // No ray cast runs between these two events, so an object set by a touch-start handler reaches
    // touch-down.
    touchStart_.raise(gesture_);
    raiseTouchDown();
}

void TouchInput::move(const Vec2& p) {
    position_ = p;
    if (!sceneGesture_) {
        if (owner_ != nullptr) owner_->pointerMove(p);
        return;
    }
    gesture_.position = p;
    gesture_.swipeVector = p - gesture_.startPosition;
    gesture_.swipeLength = glm::length(gesture_.swipeVector);
    gesture_.swipe = directionOf(gesture_.swipeVector);
    updateOverGui();
    if (!gesture_.isDragging) {
        // With a threshold of 8, a move from (100, 100) to (105, 100) stops here. One to (110,
        // 100) starts the drag, and drag start and drag both carry the delta of 10 from the press.
        if (gesture_.swipeLength < dragThreshold_) return;
        gesture_.isDragging = true;
        pick();
        setDragDelta();
        dragStart_.raise(gesture_);
    } else {
        setDragDelta();
    }
    drag_.raise(gesture_);
}

void TouchInput::setDragDelta() {
    const double now = Time::unscaledTime();
    gesture_.deltaPosition = gesture_.position - lastDragPosition_;
    gesture_.deltaTime = static_cast<float>(now - lastDragTime_);
    gesture_.actionTime = static_cast<float>(now - pressTime_);
    // Moving the reference point on makes the drag deltas join end to end.
    lastDragPosition_ = gesture_.position;
    lastDragTime_ = now;
}

void TouchInput::release(const Vec2& p) {
    held_ = false;
    releasedThisFrame_ = true;
    position_ = p;
    if (!sceneGesture_) {
        PointerLayer* owner = owner_;
        owner_ = nullptr;
        if (owner != nullptr) owner->pointerUp(p);
        return;
    }
    if (p != gesture_.position) {
        // The last stretch (which may start a drag), so the drag deltas add up to the
        // whole path.
        move(p);
    }
    // Cleared only after the move above, which would otherwise treat the pointer as a layer's.
    sceneGesture_ = false;
    gesture_.position = p;
    gesture_.swipeVector = p - gesture_.startPosition;
    gesture_.swipeLength = glm::length(gesture_.swipeVector);
    gesture_.swipe = directionOf(gesture_.swipeVector);
    gesture_.actionTime = static_cast<float>(Time::unscaledTime() - pressTime_);
    // Read after that last move, which can itself start the drag and so rule out a tap.
    const bool dragged = gesture_.isDragging;
    if (dragged) {
        gesture_.deltaPosition = Vec2(0);
        dragEnd_.raise(gesture_);
        // Drag end still sees isDragging true; swipe and touch-up see it false.
        gesture_.isDragging = false;
        swipe_.raise(gesture_);
    }
    // Touch-up gets the distance since the last touch-down event, replacing the zero set for drag
    // end.
    gesture_.deltaPosition = p - lastTouchDownPosition_;
    touchUp_.raise(gesture_);
    if (!dragged) simpleTap_.raise(gesture_);
}

}  // namespace engine
