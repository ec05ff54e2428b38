#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine { class Transform; }

namespace effects {

// The punch of a goal slot: a punch-scale on a given transform. A request that comes while
// the previous punch still runs is dropped, so quick changes give one punch, not a pile of
// overlapping ones.
class KorvaDTween : public engine::Component {
public:
    // Plays the punch unless one runs; the punch's end reopens the gate (resetAnimation).
    void doPunch(engine::Transform& target, const engine::Vec3& punch, float duration, int vibrato,
                 float elasticity);
    void resetAnimation() { _animateFlag = true; }
    bool animating() const { return !_animateFlag; }
    // Punches played since the slot was made.
    int punchesPlayed() const { return punchesPlayed_; }
    bool wantsUpdate() const override { return false; }

private:
    bool _animateFlag = true;  // no punch of this component runs
    int punchesPlayed_ = 0;
};

}  // namespace effects
