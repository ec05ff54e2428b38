/*
 * Raises onClick for pointer clicks and direct presses, behind one check.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.raise();
}

void Button::onPointerClick(PointerEventData&) { press(); }

}  // namespace engine
