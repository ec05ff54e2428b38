/*
 * Carries out the single steps of the orientation layouts on HUD elements and holds no state of
 * its own. Each step on an element looks its handles up at the call and does nothing if one is
 * empty, so a layout can run with blocks absent. Anchor positions are read as they stand, so
 * layOutScreen has to run first after a screen change.
 */
#include "hud/hud_layout.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace hud::layout {

void layOutScreen() { engine::UiSystem::current().layOutNow(); }

void moveTo(const Element& element, const Element& anchor) {
    engine::GameObject* object = element.get();
    const engine::GameObject* target = anchor.get();
    if (object == nullptr || target == nullptr) return;
    engine::Transform& t = object->transform();
    const engine::RectTransform* from = target->getComponent<engine::RectTransform>();
    // Anchors are fractions of the parent's rectangle, so copying them only makes sense between
    // siblings.
    if (from != nullptr && t.parent() == target->transform().parent()) {
        engine::rectTransformOf(*object).setAnchors(from->anchorMin(), from->anchorMax());
    }
    // Set after the anchors, so the element ends on the target whatever the anchor change did to
    // its position.
    t.setPosition(target->transform().position());
}

void moveTo(const Element& element, const engine::Vec3& world) {
    if (engine::GameObject* object = element.get()) object->transform().setPosition(world);
}

void attach(const Element& element, const Element& parent) {
    engine::GameObject* object = element.get();
    engine::GameObject* to = parent.get();
    if (object == nullptr || to == nullptr) return;
    object->transform().setParent(&to->transform(), true);
}

void setScale(const Element& element, float uniform) {
    if (engine::GameObject* object = element.get()) object->transform().setLocalScale(engine::Vec3(uniform));
}

void setShown(const Element& element, bool shown) {
    if (engine::GameObject* object = element.get()) object->setActive(shown);
}

void swapPlaces(const Element& a, const Element& b) {
    engine::GameObject* first = a.get();
    engine::GameObject* second = b.get();
    if (first == nullptr || second == nullptr) return;
    // Kept aside because the next line overwrites it.
    const engine::Vec3 p = first->transform().position();
    first->transform().setPosition(second->transform().position());
    second->transform().setPosition(p);
}

}  // namespace hud::layout
