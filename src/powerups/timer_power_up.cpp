/*
 * Counts a timed item down in whole seconds on a panel, with one routine that shares cont and
 * exito with runTimer and StopTimer.
 */
#include "powerups/timer_power_up.h"

#include <limits>

#include "engine/core/log.h"

namespace powerups {
namespace {

void twoDigits(std::string& r_out, int value) {
    if (value <= 9) r_out += '0';
    r_out += std::to_string(value);
}

}  // namespace

std::string TimerPowerUp::castToClock(int seconds) {
    if (seconds < 0) seconds = 0;
    const int hours = seconds / 3600;
    std::string text;
    if (hours < 1) {
        twoDigits(text, seconds / 60);
        text += ':';
        twoDigits(text, seconds % 60);
    } else {
        twoDigits(text, hours);
        text += ':';
        // Seconds are dropped from an hour on: 3599 gives 59:59, 3600 gives 01:00 and 5400 gives
        // 01:30.
        twoDigits(text, (seconds / 60) % 60);
    }
    return text;
}

void TimerPowerUp::runTimer(int seconds) {
    counter = gameObject().getComponentInChildren<engine::Text>(true);
    // An earlier count-down has to end first, or two routines would both lower cont. exito is
    // cleared next, because a value left from a stop or a finished run would end the new one at
    // its first check.
    stopAllRoutines();
    exito = false;
    cont = seconds;
    if (!startRoutine(countDown()).valid()) {
        engine::Log::warning("TimerPowerUp \"" + gameObject().name() + "\": the count-down of " + namePU +
                             " could not start");
    }
}

engine::Routine TimerPowerUp::countDown() {
    for (;;) {
        if (exito) co_return;
        // The step comes before the display: a run of 90 first shows 01:29, and a run of 1 is over
        // at once. The bound keeps the decrement from overflowing.
        if (cont > std::numeric_limits<int>::min()) --cont;
        contSegundos = cont;
        if (engine::Text* label = counter.get()) label->setText(castToClock(cont));
        if (cont <= 0) {
            exito = true;
            if (engine::GameObject* buy = BtnBuy.get()) buy->setActive(true);
            gameObject().setActive(false);  // ends this routine with the object
            co_return;
        }
        // The time left is the wall clock's: a paused game does not hold it.
        co_await engine::waitRealSeconds(1.0);
    }
}

}  // namespace powerups
