#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

// A UI component that handles pointers. From the topmost graphic under the pointer,
// the press goes to the first target upwards that handles presses, and a drag to the
// first that handles drags (a button inside a scroll view: the press is the button's,
// the drag the scroll view's, and a drag cancels the click).
class PointerTarget : public Component {
public:
    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }
    // Whether the target takes pointers now (a non-interactable button does not, so the
    // pointer goes on to the 3D scene).
    virtual bool acceptsPointer() const { return isActiveAndEnabled(); }

    virtual void onPointerDown(PointerEventData& /*data*/) {}
    virtual void onPointerUp(PointerEventData& /*data*/) {}
    // Press and release over the same target, with no drag in between.
    virtual void onPointerClick(PointerEventData& /*data*/) {}
    virtual void onBeginDrag(PointerEventData& /*data*/) {}
    virtual void onDrag(PointerEventData& /*data*/) {}
    virtual void onEndDrag(PointerEventData& /*data*/) {}
};

}  // namespace engine
