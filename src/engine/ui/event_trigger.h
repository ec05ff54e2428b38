#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_target.h"

namespace engine {

// Binds pointer press, release and click on a UI object to listeners.
class EventTrigger final : public PointerTarget {
public:
    Event<>& onPointerDownEvent() { return down_; }
    Event<>& onPointerUpEvent() { return up_; }
    Event<>& onPointerClickEvent() { return click_; }

    bool handlesPress() const override { return true; }
    void onPointerDown(PointerEventData&) override { down_.raise(); }
    void onPointerUp(PointerEventData&) override { up_.raise(); }
    void onPointerClick(PointerEventData&) override { click_.raise(); }
    bool wantsUpdate() const override { return false; }

private:
    Event<> down_, up_, click_;
};

}  // namespace engine
