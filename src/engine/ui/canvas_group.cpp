/*
 * Combines the enabled groups on an object and its ancestors into one Effect, climbing towards the
 * root.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void CanvasGroup::setAlpha(float a) { alpha_ = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 1.0f; }

CanvasGroup::Effect CanvasGroup::effectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            effect.alpha *= g->alpha_;
            effect.interactable = effect.interactable && g->interactable_;
            effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts_;
            // Takes effect after the inner loop, so other groups on this same object still count:
            // two at 0.5 give 0.25.
            if (g->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
