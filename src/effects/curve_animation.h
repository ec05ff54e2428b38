#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace effects {

// A flight along a curve: made active, the object keeps where it stands as its start and
// flies to `finalPosGO` in `duration` seconds on a bow to one side; made inactive, it is
// back at its start at scale 1. Subclasses say what happens on arrival.
class CurveAnimation : public engine::Component {
public:
    engine::Handle<engine::GameObject> finalPosGO;
    float duration = 0.8f;
    float bow = 0.25f;  // the curve's sideways reach, as a share of the flight's length
    // On its way: set when a flight starts, cleared by the arrival step.
    bool IsPlaying = false;

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

protected:
    virtual void arrived() {}

private:
    engine::Vec3 start_{0.0f};
    bool hasStart_ = false;
};

}  // namespace effects
