/*
 * Gathers the shown slots of a goal panel to check for repeated ids at start and for all goals
 * achieved, and owns the event through which enabled slots are lowered together.
 */
#include "hud/hints_manager.h"

#include <stdexcept>

#include "engine/core/game_object.h"

namespace hud {

// Built on the first call, so it exists whichever slot or panel asks first.
engine::Event<int, int>& HintsManager::onDecrease() {
    static engine::Event<int, int> event;
    return event;
}

void HintsManager::start() {
    if (!idHintsDifferent()) throw std::invalid_argument("Existen IDs de Hints repetidos en la escena actual.");
}

std::vector<Hint*> HintsManager::getActiveHints() const {
    std::vector<Hint*> active;
    active.reserve(m_hintsArray.size());
    for (const auto& slot : m_hintsArray) {
        Hint* hint = slot.get();
        // Empty links are skipped too.
        if (hint != nullptr && hint->gameObject().activeInHierarchy()) active.push_back(hint);
    }
    return active;
}

bool HintsManager::idHintsDifferent() const {
    const std::vector<Hint*> active = getActiveHints();
    for (std::size_t i = 0; i < active.size(); ++i) {
        // Compares each pair once: ids 4, 9, 4 fail at i = 0, j = 2.
        for (std::size_t j = i + 1; j < active.size(); ++j) {
            if (active[i]->m_id == active[j]->m_id) return false;
        }
    }
    return true;
}

bool HintsManager::allHintsAchieved() const {
    for (const Hint* hint : getActiveHints()) {
        if (!hint->m_achieved) return false;
    }
    return true;
}

void HintsManager::decreaseHints() { onDecrease().raise(_id, _amount); }

}  // namespace hud
