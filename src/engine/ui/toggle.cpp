/*
 * Holds an on/off flag and keeps a graphic's enabled state in step with it, whether the flag or
 * the graphic is replaced.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"

namespace engine {

void Toggle::setGraphic(Graphic* g) {
    graphic_ = Handle<Graphic>(g);
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::setIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    // Done before the event, so a listener finds the graphic already matching the new value.
    showGraphic();
    onValueChanged_.raise(value);
}

void Toggle::setIsOnWithoutNotify(bool value) {
    isOn_ = value;
    showGraphic();
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

}  // namespace engine
