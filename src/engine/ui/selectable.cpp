/*
 * Works out a widget's state from its own flag, the canvas groups' effect and the press flag, and
 * picks the tint from that state.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::effectOn(gameObject()).interactable; }

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return gameObject().getComponent<Graphic>();
}

Color Selectable::currentTint() const {
    // Tested before pressed_, which stays set when a widget is disabled while held down.
    if (!isInteractable()) return colors_.disabledColor;
    if (pressed_) return colors_.pressedColor;
    return colors_.normalColor;
}

void Selectable::onPointerDown(PointerEventData&) { pressed_ = isInteractable(); }
void Selectable::onPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine
