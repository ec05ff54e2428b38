/*
 * Runs the send-off as one restartable routine, whose handle lets a new call replace one still
 * waiting on its texts.
 */
#include "effects/pickup_heart_animation.h"

#include "engine/core/log.h"

namespace effects {

void startTravel(const engine::Handle<CurveAnimation>& travel) {
    CurveAnimation* flight = travel.get();
    if (flight == nullptr) return;
    // Off, then active, then on: the last call is a fresh enabling even for a travel that was
    // already enabled.
    flight->setEnabled(false);
    flight->gameObject().setActive(true);
    flight->setEnabled(true);
}

void PickupHeartAnimation::PutAway() {
    // Stopped ahead of the hidden check, so a refused call still cancels an earlier send-off.
    if (sequence_.isRunning()) stopRoutine(sequence_);
    if (!gameObject().activeInHierarchy()) {
        engine::Log::warning("PickupHeartAnimation: '" + gameObject().name() + "' is hidden, the heart stays");
        return;
    }
    sequence_ = startRoutine(putAwaySequence());
}

engine::Routine PickupHeartAnimation::putAwaySequence() {
    if (engine::GameObject* panel = backgroundPanel.get()) panel->setActive(false);
    if (withText) {
        startTravel(titleAnimation);
        startTravel(subtitleAnimation);
        co_await engine::waitSeconds(kTextWait);
    }
    startTravel(itemAnimation);
}

}  // namespace effects
