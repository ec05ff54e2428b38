#pragma once

#include "effects/curve_animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace effects {

// The heart a lives display hands out: its panel goes, its title and subtitle travel off
// when it has a text, and then the heart itself flies to its target.
class PickupHeartAnimation final : public engine::Component {
public:
    static constexpr double kTextWait = 1.0;  // seconds the texts travel before the heart

    engine::Handle<engine::GameObject> backgroundPanel;
    bool withText = false;
    engine::Handle<CurveAnimation> titleAnimation;
    engine::Handle<CurveAnimation> subtitleAnimation;
    engine::Handle<CurveAnimation> itemAnimation;  // the heart's flight to its target

    void PutAway();

    bool wantsUpdate() const override { return false; }

private:
    engine::Routine putAwaySequence();
    engine::RoutineHandle sequence_;
};

// Starts a travel from where its object stands (again, when it had flown before).
void startTravel(const engine::Handle<CurveAnimation>& travel);

}  // namespace effects
