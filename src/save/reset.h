#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/game_object.h"

namespace save {

// The developer reset tool (developer scenes only). At its start it takes the first-run
// step; its operations serve the developer buttons.
class Reset : public engine::Component {
public:
    // The object tagged "TimerDirector" found by the last special-event operation.
    engine::Handle<engine::GameObject> timerSE;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // Starting values back, "FirstTime" 0 so the next first-run step runs again.
    void reset();
    // Deletes every preference.
    void resetAll();
    // Restarts the special-event countdown for testing (60 s, or `time` seconds).
    void resetSE();
    void runSE(int time);
    // Hides and stops the special-event countdown.
    void hideSE();
    // Drops the store offers' state.
    void resetPromos();

private:
    // Finds the clock and resets the special-event keys; nullptr (logged, nothing changed)
    // without one.
    class SpecialEventTimerControl* findSpecialEventClock();
};

}  // namespace save
