/*
 * Starts a punch-scale behind a gate that the tween's completion opens again. A request refused at
 * the gate is neither queued nor counted.
 */
#include "effects/korva_d_tween.h"

#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace effects {

void KorvaDTween::doPunch(engine::Transform& target, const engine::Vec3& punch, float duration, int vibrato,
                          float elasticity) {
    if (!_animateFlag) return;
    _animateFlag = false;
    ++punchesPlayed_;
    // A handle instead of `this`, because the component may be gone when the punch ends.
    engine::Handle<KorvaDTween> self(this);
    engine::Tween::punchScale(target, punch, duration, vibrato, elasticity).onComplete([self] {
            if (KorvaDTween* t = self.get()) t->resetAnimation();
        });
}

}  // namespace effects
