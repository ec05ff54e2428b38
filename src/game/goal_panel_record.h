#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/object.h"
#include "game/data_base.h"

namespace hud {
class HintsManager;
}

namespace game {

// What the rig's goal refresh last told the two goal panels: the goal counters it read and
// the count each slot was given. While the counters are the same and every slot already
// shows its count (or cannot take it for good: hidden by its own flag), telling them again
// would change nothing, so the per-frame refresh can be left out. A slot that is busy or
// on a hidden panel is still waiting for its count, and keeps the refresh going.
class GoalPanelRecord final {
public:
    // Marks a slot the refresh did not tell anything.
    static constexpr int Untold = -1;

    // Starts a refresh's record from the counters it reads.
    void begin(const CounterTable& goals);
    // Notes what the refresh told slot `s` of `panel` (the intro panel is 0, the HUD's 1).
    void told(int panel, const hud::HintsManager* manager, std::size_t s, int count);
    // Whether a refresh now would change nothing.
    bool holds(const CounterTable& goals, const hud::HintsManager* intro, const hud::HintsManager* main) const;
    void clear() { valid_ = false; }

private:
    struct Panel {
        engine::ObjectId id;
        std::vector<int> counts;  // by slot; Untold where nothing was given
    };
    bool holds(const Panel& panel, const hud::HintsManager* manager) const;

    // A counter as read: its entry in the table (entries stay put until erased), its key's
    // length and its value. Comparing these is enough to see a counter set, added or erased
    // without comparing every key's text each frame.
    struct Goal {
        const void* entry = nullptr;
        std::size_t keySize = 0;
        int value = 0;
        friend bool operator==(const Goal&, const Goal&) = default;
    };
    static Goal goalOf(const CounterTable::value_type& entry) { return {&entry, entry.first.size(), entry.second}; }

    bool valid_ = false;
    std::vector<Goal> goals_;  // in the table's order
    Panel panels_[2];
};

}  // namespace game
