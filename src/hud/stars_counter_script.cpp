/*
 * Shows a star count by switching numbered children: a count of 2 turns "1" and "2" on and "3"
 * off, and a missing child is skipped.
 */
#include "hud/stars_counter_script.h"

#include <string>

#include "engine/core/transform.h"

namespace hud {

void StarsCounterScript::SetStars(int numStars) {
    starsCounter = &gameObject();
    numberStars = numStars;
    const bool counted = numStars >= 1 && numStars <= 3;
    for (int k = 1; k <= 3; ++k) {
        if (engine::Transform* star = transform().find(std::to_string(k))) {
            star->gameObject().setActive(counted && k <= numStars);
        }
    }
}

}  // namespace hud
