#include "obstacles/win_condition.h"

namespace obstacles {

bool WinCondition::pinShown(std::size_t index) const {
    if (index >= pins.size()) return false;
    engine::GameObject* pin = pins[index].get();
    return pin != nullptr && pin->activeSelf();
}

void WinCondition::show() { shown = true; }

void WinCondition::hide() { shown = false; }

void WinCondition::showParts() { shown = true; }

void WinCondition::deleteCondition() {
    if (!gameObject().activeInHierarchy()) return;
    engine::GameObject::destroy(&gameObject(), 1.0f);
}

void WinCondition::inmediateDeleteCondition() { engine::GameObject::destroy(&gameObject()); }

}  // namespace obstacles
