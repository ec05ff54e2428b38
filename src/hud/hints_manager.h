#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "hud/hint.h"

namespace hud {

// A goal panel: its goal slots in screen order. At start-up it refuses (with an error in
// the log) a scene in which two shown slots carry one id; the level plays on either way.
class HintsManager : public engine::Component {
public:
    // A listener of the broadcast decrease: (goal icon id, amount).
    using DecreaseAction = engine::Event<int, int>::Listener;

    std::vector<engine::Handle<Hint>> m_hintsArray;
    int _id = 0;      // what decreaseHints broadcasts
    int _amount = 0;

    // One event for the whole program: every enabled slot of every panel listens, owned by
    // its slot, so a slot that goes drops out.
    static engine::Event<int, int>& onDecrease();

    // The repeated-id check.
    void start() override;
    bool idHintsDifferent() const;
    // The slots whose object is shown in the scene (with all its parents), in panel order.
    std::vector<Hint*> getActiveHints() const;
    // Whether every shown slot is achieved (true for a panel with none shown).
    bool allHintsAchieved() const;
    // Lowers every enabled slot showing `_id` by `_amount` at once, without the wait and
    // without the mascot's cheer.
    void decreaseHints();

    bool wantsUpdate() const override { return false; }
};

}  // namespace hud
