/*
 * Enabling the object starts a path tween through one bent middle point to the target, and the
 * tween's end calls the subclass's arrival step. Disabling it stops the tween and puts the object
 * back, so the next enable flies from the same place.
 */
#include "effects/curve_animation.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween.h"

namespace effects {

void CurveAnimation::onEnable() {
    engine::Transform& t = transform();
    // Taken on the first enable only; onDisable returns to this point each time.
    if (!hasStart_) {
        start_ = t.position();
        hasStart_ = true;
    }
    const engine::GameObject* target = finalPosGO.get();
    if (target == nullptr) {
        engine::Log::warning("CurveAnimation on \"" + gameObject().name() + "\": no target to fly to");
        IsPlaying = false;
        return;
    }
    const engine::Vec3 from = t.position();
    const engine::Vec3 to = target->transform().position();
    // The bow bends the middle of the flight across its direction (in the screen's plane).
    const engine::Vec3 along = to - from;
    engine::Vec3 middle = from + along * 0.5f;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (std::isfinite(length) && length > 0.0f) {
        // (-y, x) is the flight direction turned a quarter left. From (0,0) to (4,0) with bow 0.25
        // the middle (2,0) moves to (2,1).
        middle += engine::Vec3(-along.y, along.x, 0.0f) * bow;
    }
    IsPlaying = true;
    engine::Handle<CurveAnimation> self(this);
    engine::Tween::path(t, {middle, to}, duration, engine::PathType::CatmullRom).onComplete([self] {
        if (CurveAnimation* flight = self.get()) flight->arrived();
    });
}

void CurveAnimation::onDisable() {
    engine::Transform& t = transform();
    // Killed before the reset, or the running tween could move the object away from its start
    // again.
    engine::Tween::kill(t);
    if (hasStart_) t.setPosition(start_);
    t.setLocalScale(engine::Vec3(1.0f));
}

}  // namespace effects
