#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// Clicks when pressed and released over it while interactable.
class Button final : public Selectable {
public:
    Event<>& onClick() { return onClick_; }
    // Clicks as a player would (does nothing while not interactable or inactive).
    void press();

    void onPointerClick(PointerEventData& data) override;

private:
    Event<> onClick_;
};

}  // namespace engine
