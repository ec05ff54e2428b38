/*
 * Snapshots the goal counters and the counts handed to panel slots, then compares them with the
 * live state. begin must run first: it validates the record and empties both panels. told then
 * fills in slots, and holds answers false on the first difference it finds.
 */
#include "game/goal_panel_record.h"

#include "engine/core/game_object.h"
#include "hud/hint.h"
#include "hud/hints_manager.h"

namespace game {
namespace {

engine::ObjectId idOf(const hud::HintsManager* manager) {
    return manager != nullptr ? manager->objectId() : engine::ObjectId{};
}

}  // namespace

void GoalPanelRecord::begin(const CounterTable& goals) {
    valid_ = true;
    goals_.clear();
    for (const auto& entry : goals) goals_.push_back(goalOf(entry));
    for (Panel& panel : panels_) {
        panel.id = {};
        panel.counts.clear();
    }
}

void GoalPanelRecord::told(int panel, const hud::HintsManager* manager, std::size_t s, int count) {
    if (panel < 0 || panel > 1 || manager == nullptr) return;
    Panel& p = panels_[panel];
    p.id = idOf(manager);
    // Slots added here start as Untold, so holds skips them until they get a count.
    if (p.counts.size() < manager->m_hintsArray.size()) p.counts.resize(manager->m_hintsArray.size(), Untold);
    if (s < p.counts.size()) p.counts[s] = count;
}

bool GoalPanelRecord::holds(const Panel& panel, const hud::HintsManager* manager) const {
    // A missing manager has an empty id, which matches a panel never told anything, so an absent
    // panel does not force a refresh.
    if (!(panel.id == idOf(manager))) return false;
    if (manager == nullptr) return true;
    const auto& slots = manager->m_hintsArray;
    if (slots.size() != panel.counts.size()) return panel.counts.empty() && slots.empty();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const int count = panel.counts[s];
        const hud::Hint* hint = slots[s].get();
        if (count == Untold || hint == nullptr) continue;
        // A first setting is still to come, or a drop the slot could take now or later.
        if (hint->m_path.empty()) return false;
        // Widened so the subtraction cannot overflow. Amount 10 against count 7 leaves a drop of
        // 3, pending while the slot is active.
        const long long drop = static_cast<long long>(hint->m_amount) - count;
        if (drop >= 1 && hint->gameObject().activeSelf()) return false;
    }
    return true;
}

bool GoalPanelRecord::holds(const CounterTable& goals, const hud::HintsManager* intro,
                            const hud::HintsManager* main) const {
    if (!valid_ || goals.size() != goals_.size()) return false;
    std::size_t i = 0;
    for (const auto& entry : goals) {
        if (!(goals_[i++] == goalOf(entry))) return false;
    }
    return holds(panels_[0], intro) && holds(panels_[1], main);
}

}  // namespace game
