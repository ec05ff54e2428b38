/*
 * Finishes a star's flight and reports it, even when the target is gone or has no picture.
 */
#include "effects/pickup_star_animation.h"

#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace effects {

void PickupStarAnimation::GetStarAnimation() {
    // Cleared first, so the callback below already finds the star no longer playing.
    IsPlaying = false;
    if (engine::GameObject* target = finalPosGO.get()) {
        if (auto* picture = target->getComponent<engine::Image>()) picture->setSprite(activatedStarMaterial);
        transform().setPosition(target->transform().position());
    }
    if (animationEnded) animationEnded();
}

}  // namespace effects
