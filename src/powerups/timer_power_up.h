#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

namespace powerups {

// The count-down a booster panel shows in place of a booster's buy button while its timed
// item runs. It ticks once a second; at 0 it hides itself and shows the buy button again.
class TimerPowerUp : public engine::Component {
public:
    engine::Handle<engine::Text> counter;           // found among the children at each run
    engine::Handle<engine::GameObject> BtnBuy;      // shown when the time is up
    std::string namePU;
    int cont = 0;
    int contSegundos = 0;
    bool exito = false;  // the count-down is over or stopped

    // Counts `seconds` down, shown at once as the second after the next.
    void runTimer(int seconds);
    void setName(const std::string& namePower) { namePU = namePower; }
    // Ends the count-down at its next tick.
    void StopTimer() { exito = true; }

    // The clock text of a count-down: minutes and seconds under an hour, else total hours
    // and minutes (a day and an hour read 25:00), two digits each; below 0 reads 00:00.
    static std::string castToClock(int seconds);

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine countDown();
};

}  // namespace powerups
