#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off switch: a click flips it. Setting isOn raises onValueChanged when the value
// changes; setIsOnWithoutNotify does not. The `graphic` (the tick) is shown while on.
class Toggle final : public Selectable {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool value);
    void setIsOnWithoutNotify(bool value);
    Event<bool>& onValueChanged() { return onValueChanged_; }
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);

    void onPointerClick(PointerEventData& data) override;

private:
    void showGraphic();
    bool isOn_ = true;
    Event<bool> onValueChanged_;
    Handle<Graphic> graphic_;
};

}  // namespace engine
