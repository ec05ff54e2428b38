/*
 * Puts stored progress back to its starting state, from a partial reset of lives, coins and event
 * keys to a full wipe. The special-event operations first go through findSpecialEventClock, which
 * clears some of the event's stored keys and returns the clock. runSE and hideSE then drive that
 * clock, and do nothing more when it is null.
 */
#include "save/reset.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "save/first_run.h"
#include "save/pref_keys.h"
#include "save/special_event_timer_control.h"

namespace save {

void Reset::start() { FirstRun::apply(FirstRunWriter::ResetTool); }

void Reset::reset() {
    engine::Log::info("Reseted");
    keys::Lifes.set(5);
    // Zero reopens FirstRun::apply, so the next writer to run sets its starting values again.
    keys::FirstTime.set(0);
    keys::segundospause.set("0");
    keys::segundosReloj.set(0);
    keys::Unlimited.set(0);
    keys::coins.set(0);
    keys::NeedLife.set(0);
    keys::EventEnded.set(0);
    keys::segundospauseSE.set("0");
    keys::segundosRelojSE.set(0);
    keys::EventoActivo.set(0);
    keys::EventoVisto.set(0);
}

void Reset::resetAll() {
    engine::Log::info("Reseted");
    engine::prefs().deleteAll();
}

SpecialEventTimerControl* Reset::findSpecialEventClock() {
    // Look for the clock first: in a scene without one the operation changes nothing.
    engine::GameObject* director = engine::GameObject::findWithTag("TimerDirector");
    SpecialEventTimerControl* clock =
        director != nullptr ? director->getComponent<SpecialEventTimerControl>() : nullptr;
    if (clock == nullptr) {
        engine::Log::warning(director == nullptr
                                 ? "Reset: no object tagged \"TimerDirector\" in the scene; nothing was reset"
                                 : "Reset: the \"TimerDirector\" object has no special-event clock; nothing was reset");
        return nullptr;
    }
    engine::Log::info("Reseted Prefs");
    // Both callers get these keys cleared, hideSE included; EventoActivo and EventoVisto are left
    // alone, unlike in reset().
    keys::EventEnded.set(0);
    keys::segundospauseSE.set("0");
    keys::segundosRelojSE.set(0);
    engine::Log::info("Reseted StartTimer");
    timerSE = engine::Handle<engine::GameObject>(director);
    return clock;
}

void Reset::resetSE() { runSE(60); }

void Reset::runSE(int time) {
    SpecialEventTimerControl* clock = findSpecialEventClock();
    if (clock == nullptr) return;
    clock->showTimer();
    clock->setTime(time);
    clock->stopTIMER();
    clock->startTime();
}

void Reset::hideSE() {
    SpecialEventTimerControl* clock = findSpecialEventClock();
    if (clock == nullptr) return;
    clock->hideTimer();
    clock->stopTIMER();
}

void Reset::resetPromos() {
    // Removing the keys makes exists() false again, which a stored 0 would not.
    keys::promo.remove();
    keys::promo1.remove();
    keys::promo2.remove();
    keys::promo3.remove();
    keys::promo4.remove();
}

}  // namespace save
