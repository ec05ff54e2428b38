#pragma once

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"

namespace engine {

// Tints a widget's target graphic takes in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

// Base of the widgets a player operates. Interactable when its own flag is set and no
// canvas group above says otherwise.
class Selectable : public PointerTarget {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }

    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c) { colors_ = c; }
    Graphic* targetGraphic() const;  // set, else the graphic on this object
    void setTargetGraphic(Graphic* g) { target_ = Handle<Graphic>(g); }
    // The tint for the current state (the front end multiplies the target's colour by it).
    Color currentTint() const;

    bool handlesPress() const override { return true; }
    bool acceptsPointer() const override { return isActiveAndEnabled() && isInteractable(); }
    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    bool wantsUpdate() const override { return false; }

protected:
    bool interactable_ = true;
    bool pressed_ = false;
    ColorBlock colors_;
    Handle<Graphic> target_;
};

}  // namespace engine
