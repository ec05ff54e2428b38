#include "hud/hint.h"

#include "engine/core/game_object.h"

namespace hud {

void Hint::setNewVal(int newId, int newVal) {
    if (m_path.empty()) {
        id = newId;
        value = newVal;
        if (newId == 0) {
            gameObject().setActive(false);
            return;
        }
        m_path = "goal/" + std::to_string(newId);
        return;
    }
    if (newVal < value && gameObject().activeSelf()) value = newVal;
}

}  // namespace hud
