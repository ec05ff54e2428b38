/*
 * Finds a graphic's canvas and drawn colour by climbing its ancestors on each call, caching
 * neither, and reports enabling and disabling to RayOrder.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ray_order.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Graphic::~Graphic() = default;

RectTransform& Graphic::rectTransform() const { return rectTransformOf(gameObject()); }

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) return c;
    }
    return nullptr;
}

Color Graphic::effectiveColor() const {
    Color c = color_;
    // Applied to a copy, so color_ keeps its own alpha: 0.8 under a group at 0.5 is drawn at 0.4.
    c.a *= CanvasGroup::effectOn(gameObject()).alpha;
    return c;
}

bool Graphic::isVisible() const { return isActiveAndEnabled() && canvas() != nullptr; }

void Graphic::onEnable() {
    rectTransformOf(gameObject());
    RayOrder::noteChange();
}
void Graphic::onDisable() { RayOrder::noteChange(); }

}  // namespace engine
