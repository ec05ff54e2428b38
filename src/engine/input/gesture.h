#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

enum class SwipeDirection { None, Left, Right, Up, Down };

// The record of one finger (the mouse, on the desktop) from press to release, handed
// to every touch handler. Positions are screen pixels, origin bottom left.
struct Gesture {
    int fingerIndex = 0;
    int touchCount = 1;
    Vec2 position{0, 0};        // now
    Vec2 startPosition{0, 0};   // where the finger went down
    // Pixels moved since the previous event of the same kind: for drags, since the
    // previous drag event (the first drag: since the finger went down), so the drag
    // deltas of a gesture add up to its whole path; for touch-down, since last frame.
    Vec2 deltaPosition{0, 0};
    float deltaTime = 0.0f;     // real seconds since the previous event of the same kind
    float actionTime = 0.0f;    // real seconds since the finger went down
    // The object under the finger: filled by a ray cast through the main camera before
    // each touch-down, touch-start and drag-start event. A handler may replace it, and the
    // later handlers (and the later events of the gesture) see the replacement until the
    // next ray cast.
    Handle<GameObject> pickedObject;
    bool isOverGui = false;     // the finger is over a UI graphic that takes pointers
    bool isDragging = false;
    // Swipe: the whole move from start to now, and its main direction.
    Vec2 swipeVector{0, 0};
    SwipeDirection swipe = SwipeDirection::None;
    float swipeLength = 0.0f;

    GameObject* picked() const { return pickedObject.get(); }
    void setPickedObject(GameObject* object) { pickedObject = Handle<GameObject>(object); }
};

}  // namespace engine
