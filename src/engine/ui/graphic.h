#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

// Something the UI draws inside its object's rectangle. A graphic with raycastTarget
// set is what pointers hit; the widget that handles the pointer is found from it
// upwards (a button's image hits, the button clicks).
class Graphic : public Component {
public:
    ~Graphic() override;

    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }
    // A material by name, for looks the front end knows (empty: the plain UI look).
    const std::string& material() const { return material_; }
    void setMaterial(std::string name) { material_ = std::move(name); }

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;
    // The colour as drawn: alpha times the canvas groups above.
    Color effectiveColor() const;
    bool isVisible() const;

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::string material_;
};

}  // namespace engine
