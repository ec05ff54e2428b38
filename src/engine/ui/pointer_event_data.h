#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

// What a UI widget learns of the pointer it handles. Pixels, origin bottom left.
struct PointerEventData {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};  // since the previous event
    bool dragging = false;
    bool eligibleForClick = true;  // false once the press turned into a drag
    Handle<GameObject> pointerPress;  // the widget object that took the press
};

}  // namespace engine
